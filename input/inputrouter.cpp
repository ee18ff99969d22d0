// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inputrouter.h"

#include "failure.h"
#include "game.h"
#include "jukebox.h"
#include "unit2.h"
#include "virtualkey.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace {

// The modal box in front, a help text or an error report.
QMessageBox* ActiveMessageBox()
{
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

void ClickOk(QMessageBox& box)
{
    if (QAbstractButton* ok = box.button(QMessageBox::Ok))
        ok->click();
}

} // namespace

InputRouter::InputRouter(Game& game, Jukebox& music, Controls controls)
    : game_(game), music_(music), controls_(std::move(controls))
{
    controls_.window.installEventFilter(this);
    for (QWidget* control : controls_.focusRing)
        control->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &InputRouter::ApplicationStateChanged);
}

// The shortcuts ignore Shift, Ctrl and Caps Lock, count every repeat, and
// run the handlers directly, whatever the buttons' enabled state.
void InputRouter::KeyDown(KeyCode key, bool)
{
    RunReportingFailures([this, key] {
        game_.ArrowKeyDown(key);
        if (key == KeyS)
            music_.LLoopClick();
        if (!music_.LoopOn()) {
            if (key == KeyD)
                music_.BVorClick();
            if (key == KeyA)
                music_.BZurueckClick();
            if (key == KeyW)
                music_.BPauseClick();
        }
        if (!game_.FirstGameStarted() && key == KeySpace)
            game_.BStartClick();
        if (key == KeyP && !std::exchange(pauseKeyDown_, true))
            game_.TogglePause();
    });
}

void InputRouter::KeyUp(KeyCode key)
{
    if (key == KeyP)
        pauseKeyDown_ = false;
    RunReportingFailures([this, key] { game_.ArrowKeyUp(key); });
}

void InputRouter::Confirm()
{
    RunReportingFailures([this] {
        if (QMessageBox* box = ActiveMessageBox())
            ClickOk(*box);
        else if (controls_.scoreDialog.isVisible())
            controls_.scoreDialog.Save();
        else if (!game_.FirstGameStarted())
            game_.BStartClick();
        else if (controls_.restart.isEnabled())
            controls_.restart.click();
    });
}

void InputRouter::Cancel()
{
    RunReportingFailures([this] {
        if (QMessageBox* box = ActiveMessageBox())
            ClickOk(*box);
        else if (controls_.scoreDialog.isVisible())
            controls_.scoreDialog.Cancel();
    });
}

void InputRouter::TogglePause()
{
    RunReportingFailures([this] { game_.TogglePause(); });
}

// The window's own keys end here, taken (accepted), as a key handler of the
// window takes them; only Tab and Shift+Tab go on, for Qt to move the focus.
bool InputRouter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (event->type() == QEvent::KeyPress && key.key() == Qt::Key_Escape && WithoutShiftCtrlAlt(key)) {
        controls_.quit.click();
        return true;
    }
    if (watched != &controls_.window)
        return event->type() == QEvent::KeyPress && HandleControlKey(static_cast<QWidget*>(watched), key);
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
        return false;
    event->type() == QEvent::KeyPress ? WindowKeyPressed(key) : WindowKeyReleased(key);
    event->accept();
    return true;
}

// The game hears keys only while the window itself holds the focus, not
// those that a focused control passes on.
void InputRouter::WindowKeyPressed(const QKeyEvent& key)
{
    if (WindowHoldsFocus())
        KeyDown(VirtualKeyCode(key), key.modifiers().testFlag(Qt::ShiftModifier));
}

// A held key repeats its presses, which the game hears, and ends with one real
// release. Repeats that still come as release and press pairs are marked as
// repeats (Wayland), so their releases are passed over.
void InputRouter::WindowKeyReleased(const QKeyEvent& key)
{
    if (!key.isAutoRepeat() && WindowHoldsFocus())
        KeyUp(VirtualKeyCode(key));
}

bool InputRouter::WindowHoldsFocus() const
{
    const QWidget* focused = controls_.window.focusWidget();
    return !focused || focused == &controls_.window;
}

// A focused button is clicked by Enter or Space; arrows move the focus on.
bool InputRouter::HandleControlKey(QWidget* control, const QKeyEvent& key)
{
    auto* button = qobject_cast<QPushButton*>(control);
    if (!button)
        return false;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        button->click();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
        MoveFocusInTabOrder(control, false);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
        MoveFocusInTabOrder(control, true);
        return true;
    default:
        return false;
    }
}

void InputRouter::MoveFocusInTabOrder(QWidget* from, bool forward)
{
    const std::vector<QWidget*>& ring = controls_.focusRing;
    const auto count = static_cast<int>(ring.size());
    const auto at = static_cast<int>(std::find(ring.begin(), ring.end(), from) - ring.begin());
    for (int i = 1; i < count; ++i) {
        QWidget* next = ring[(at + (forward ? i : count - i)) % count];
        if (next->isVisible() && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// Focus that moves between the game's own windows (a help box, an error
// box, the score dialog) leaves the application active. The look comes a
// turn of the event loop later, past a window system that reports the old
// window's loss before the new one's gain. The P that may have been held
// when the player left is let go there, out of the game's hearing.
void InputRouter::ApplicationStateChanged()
{
    if (QGuiApplication::applicationState() == Qt::ApplicationActive)
        return;
    pauseKeyDown_ = false;
    QMetaObject::invokeMethod(this, &InputRouter::PauseIfLeft, Qt::QueuedConnection);
}

void InputRouter::PauseIfLeft()
{
    if (autoPause_ && QGuiApplication::applicationState() != Qt::ApplicationActive)
        RunReportingFailures([this] { game_.PauseOnLeaving(); });
}
