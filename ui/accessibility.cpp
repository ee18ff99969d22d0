// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

namespace {

// Qt asks the factory for an interface the first time a tool looks at a
// widget; the marks left on the widget say which one to make.
const char* const RoleMark = "bkAccessibleRole";
// The factory looks only at whether this property exists; its value is the checked state, so an
// unchecked toggle still carries the mark.
const char* const CheckedMark = "bkAccessibleChecked";

// The context of the descriptions and announcements in the translations.
struct Accessibility {
    Q_DECLARE_TR_FUNCTIONS(Accessibility)
};

// Keeps no copy of the label's state: caption and checked state are read from the widget at each
// query, so later changes need no new interface.
class ToggleLabel : public QAccessibleWidget {
public:
    explicit ToggleLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::CheckBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = widget()->property(CheckedMark).toBool();
        return s;
    }

    // doAction compares against this same toggleAction() name, so the two must stay in step.
    QStringList actionNames() const override { return {toggleAction()}; }

    // The label toggles where the mouse lets go of it.
    void doAction(const QString& name) override
    {
        if (name != toggleAction())
            return;
        // The event needs the point both in the label's own coordinates and on the screen: a label
        // 40 by 20 pixels gives (20, 10), which mapToGlobal then shifts.
        const QPointF centre = QRectF(widget()->rect()).center();
        QMouseEvent release(QEvent::MouseButtonRelease, centre, widget()->mapToGlobal(centre), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers before it returns and takes no ownership, so the event can live on
        // the stack.
        QCoreApplication::sendEvent(widget(), &release);
    }
};

// Returning null passes the object on to Qt's other factories. The toggle mark is tested before
// the role mark, so a label with both becomes a ToggleLabel.
QAccessibleInterface* MarkedInterface(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->property(CheckedMark).isValid())
        return new ToggleLabel(label);
    const QVariant role = widget->property(RoleMark);
    return role.isValid() ? new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt())) : nullptr;
}

// An interface that Qt made before the mark was set keeps the old role;
// dropping it lets the factory make the right one at the next look.
void Remark(QWidget* widget, QAccessible::Role role)
{
    // Qt skips a factory that it already holds, so calling this for each widget adds it once.
    QAccessible::installFactory(MarkedInterface);
    // This query makes an interface if there is none yet. The caller must therefore have set the
    // mark already, or the new interface would get the unmarked role.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (made && made->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

void SetAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    widget->setProperty(RoleMark, static_cast<int>(role));
    Remark(widget, role);
}

void MakeAccessibleToggle(QLabel* label)
{
    // Setting the property to false is what makes it valid, and so turns the label into a toggle
    // that starts unchecked.
    label->setProperty(CheckedMark, false);
    Remark(label, QAccessible::CheckBox);
}

void SetAccessibleChecked(QLabel* label, bool checked)
{
    // The new value is stored before the event goes out, because a tool may ask for the state
    // while handling it.
    label->setProperty(CheckedMark, checked);
    QAccessible::State changed;
    // In a state change event a set bit says which state changed, not its new value, so it is true
    // for unchecking as well.
    changed.checked = true;
    QAccessibleStateChangeEvent event(label, changed);
    QAccessible::updateAccessibility(&event);
}

void Describe(QWidget* widget, const QString& description)
{
    // Only the current description is compared: "A", "A" raises one change, while "A", "B", "A"
    // raises three.
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

void Announce(QWidget* window, const QString& message)
{
    // A message for a hidden window is dropped, not kept for when it is shown.
    if (window->isVisible())
        Describe(window, message);
}

QString ArenaBeforeFirstGame()
{
    return Accessibility::tr("Graue Hindernisse ziehen zwischen den grauen Wänden umher. "
                             "Dein Quadrat erscheint, sobald das Spiel beginnt.");
}

QString ArenaInPlay(const QString& level)
{
    return Accessibility::tr("%1: dein grünes Quadrat und die grauen Hindernisse zwischen den grauen Wänden.")
        .arg(level);
}

QString ArenaAfterCrash(const QString& level, const QString& score)
{
    // One arg call fills both places in a single pass, so a "%2" inside the level's name would not
    // be taken for the score's place.
    return Accessibility::tr("%1: Zusammenstoß, dein Quadrat ist rot. Score: %2.").arg(level, score);
}

QString CrashMessage(const QString& score)
{
    return Accessibility::tr("Zusammenstoß! Score: %1").arg(score);
}

QString SongMessage(const QString& title)
{
    return Accessibility::tr("Song: %1").arg(title);
}

QString LoopMessage(bool on)
{
    return on ? Accessibility::tr("Loop an") : Accessibility::tr("Loop aus");
}

QString ArenaPaused()
{
    // The context is named by hand here and matches the one Accessibility::tr uses.
    return QCoreApplication::translate("Accessibility", "Pause: das Spielfeld ist verdeckt. Weiter mit P.");
}

QString PauseMessage(bool paused)
{
    return paused ? QCoreApplication::translate("Accessibility", "Pause")
                  : QCoreApplication::translate("Accessibility", "Weiter");
}
