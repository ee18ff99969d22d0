// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inputrouter.h"
#include "mainwindowfixture.h"
#include "playfieldview.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <map>

// What a screen reader finds in both windows, and what it hears while the
// game goes on, read through Qt's accessibility interfaces and events.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void controls_data();
    void controls();
    void everyControlIsDescribed();
    void changesAreHeard_data();
    void changesAreHeard();

private:
    // Static because Qt takes a plain function pointer as its update handler; what it reads and
    // writes is static for the same reason.
    static void Hear(QAccessibleEvent* event);
    static std::map<QObject*, QString> Controls(const MainWindowFixture& f);

    // Filled by changesAreHeard for the window under test and emptied before that window goes,
    // since the keys are bare pointers to its controls.
    static inline std::map<QObject*, QString> names_;
    // One string per event: the control, what changed, and the new text or state, as in "LLoop
    // checked".
    static inline QStringList heard_;
};

// As with a screen reader listening; Qt's public API can only ask whether one
// listens, so the switch goes through the platform, as in Qt's own tests.
void TestAccessibility::initTestCase()
{
    QAccessible::installUpdateHandler(Hear);
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
}

// Keeps the events that screen readers speak: a new name or description,
// and a toggle's new state, each with the text the reader would then read.
void TestAccessibility::Hear(QAccessibleEvent* event)
{
    // An event from an object outside the map is kept under "?", so it still shows up in the text
    // of a failed check.
    const auto known = names_.find(event->object());
    const QString who = known == names_.end() ? QStringLiteral("?") : known->second;
    QAccessibleInterface* iface = event->accessibleInterface();
    switch (event->type()) {
    case QAccessible::NameChanged:
        heard_.append(who + QStringLiteral(" name ") + iface->text(QAccessible::Name));
        break;
    case QAccessible::DescriptionChanged:
        heard_.append(who + QStringLiteral(" description ") + iface->text(QAccessible::Description));
        break;
    case QAccessible::StateChanged:
        // The event only tells which states changed, not to what: its checked flag is set for
        // switching on and for switching off alike. The new value comes from the interface.
        if (static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked)
            heard_.append(who + (iface->state().checked ? QStringLiteral(" checked") : QStringLiteral(" unchecked")));
        break;
    default:
        break;
    }
}

// The twenty names are the main window's fourteen controls, then the dialog's six. All are
// searched for from form1, which reaches the dialog's because form2 is found beneath it; a missing
// name ends the program in Find.
std::map<QObject*, QString> TestAccessibility::Controls(const MainWindowFixture& f)
{
    std::map<QObject*, QString> controls{{f.form1.get(), "Form1"}, {f.form2, "Form2"}};
    for (const char* name : {"IH", "LZeit", "LSong", "LLoop", "LLevel", "BBNeu", "BBAbbruch", "LBAnzeige", "BStart",
                             "BZurueck", "BVor", "BPause", "BHilfeMP", "BHilfeSpiel", "Label2", "Label1", "LScore",
                             "EName", "BBSpeichern", "BitBtn1"})
        controls.emplace(f.Find(name), name);
    return controls;
}

namespace {

// The states that tell a player something, as a short word list.
QString StateWords(const QAccessible::State& s)
{
    // The words come in this fixed order, and the table has to spell its states the same way. No
    // state at all gives an empty string.
    QStringList words;
    if (s.disabled)
        words << "disabled";
    if (s.checkable)
        words << "checkable";
    if (s.checked)
        words << "checked";
    if (s.invisible)
        words << "invisible";
    return words.join(' ');
}

// Returns null for an unknown name. Qt has no interface for a null object, so the test's validity
// check then fails instead of crashing.
QObject* Find(const std::map<QObject*, QString>& controls, const QString& name)
{
    for (const auto& [object, known] : controls)
        if (known == name)
            return object;
    return nullptr;
}

} // namespace

void TestAccessibility::controls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("states");
    const auto row = [](const char* control, QAccessible::Role role, const QString& name,
                        const QString& description = {}, const QString& states = {}) {
        // The values must follow the columns in order and type, hence the role as an int. The
        // control's name also serves as the row's name, which lets one control be run alone.
        QTest::newRow(control) << control << int(role) << name << description << states;
    };
    row("Form1", QAccessible::Window, "Brambleknot");
    row("IH", QAccessible::Graphic, "Spielfeld",
        "Graue Hindernisse ziehen zwischen den grauen Wänden umher. Dein Quadrat erscheint, sobald das Spiel beginnt.");
    row("LZeit", QAccessible::StaticText, "00:00");
    row("LSong", QAccessible::StaticText, "Song wählen");
    // LLoop is a QLabel, but has to present itself as a check box that is not yet checked.
    row("LLoop", QAccessible::CheckBox, "Loop", {}, "checkable");
    row("LLevel", QAccessible::StaticText, "Stufe");
    row("BBNeu", QAccessible::Button, "Mehr Spass", {}, "disabled");
    row("BBAbbruch", QAccessible::Button, "Abbrechen");
    row("LBAnzeige", QAccessible::List, "Highscores");
    row("BStart", QAccessible::Button, "STARTE DEN SPASS");
    // The face of this button says little when read aloud, so the description carries the meaning;
    // the same goes for BVor and the two "?" buttons.
    row("BZurueck", QAccessible::Button, "<", "vorheriger Song");
    row("BVor", QAccessible::Button, ">", "nächster Song");
    row("BPause", QAccessible::Button, "Musik Pause");
    row("BHilfeMP", QAccessible::Button, "?", "Hilfe zur Musik");
    row("BHilfeSpiel", QAccessible::Button, "?", "Hilfe zum Spiel");
    // The fixture shows only the main window, so the dialog and its controls are expected to be
    // invisible, though a reader can already query them.
    row("Form2", QAccessible::Dialog, "Highscore?", {}, "invisible");
    row("Label2", QAccessible::StaticText, "Der Score = Die überlebten Sekunden", {}, "invisible");
    row("Label1", QAccessible::StaticText, "Du Hast einen Score von:", {}, "invisible");
    row("LScore", QAccessible::StaticText, {}, {}, "invisible"); // empty until the first crash
    row("EName", QAccessible::EditableText, "Name", {}, "invisible");
    row("BBSpeichern", QAccessible::Button, "Speichern", {}, "invisible");
    row("BitBtn1", QAccessible::Button, "Abbrechen", {}, "invisible");
}

void TestAccessibility::controls()
{
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, states);
    // A new window for each row, so the table describes the state before any key is pressed.
    MainWindowFixture f;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Find(Controls(f), control));
    QVERIFY(iface && iface->isValid());
    QCOMPARE(iface->role(), QAccessible::Role(role));
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    QCOMPARE(StateWords(iface->state()), states);
}

// Walking down from each window reaches only controls of the table above,
// so no control is left without its name, and each has the right window.
void TestAccessibility::everyControlIsDescribed()
{
    MainWindowFixture f;
    const auto controls = Controls(f);
    for (QWidget* window : {static_cast<QWidget*>(f.form1.get()), static_cast<QWidget*>(f.form2)}) {
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
        // Without this, a window with no children would pass the loop below unchecked.
        QVERIFY(root->childCount() > 0);
        for (int i = 0; i < root->childCount(); ++i) {
            QAccessibleInterface* child = root->child(i);
            // Fails for a child that is missing from the map, and also for one with no object
            // behind it, whose pointer is null.
            QVERIFY2(controls.count(child->object()), qPrintable(child->text(QAccessible::Name)));
            QCOMPARE(child->parent()->object(), window);
        }
    }
    // The loop proves that nothing unknown is there, the two counts that nothing is missing: 14
    // and 6 make the twenty controls listed in Controls. A new control needs its name there, a row
    // in the table and a higher count here.
    QCOMPARE(QAccessible::queryAccessibleInterface(f.form1.get())->childCount(), 14);
    QCOMPARE(QAccessible::queryAccessibleInterface(f.form2)->childCount(), 6);
}

void TestAccessibility::changesAreHeard_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("heard");
    // The strings have to match what Hear writes, letter for letter: control, kind of change,
    // text. A level change is expected in three places: its label, the field's description and the
    // window's.
    QTest::newRow("level") << "level"
                           << QStringList{"LLevel name Stufe 3",
                                          "IH description Stufe 3: dein grünes Quadrat und die grauen Hindernisse "
                                          "zwischen den grauen Wänden.",
                                          "Form1 description Stufe 3"};
    QTest::newRow("crash, reported twice in one step")
        << "crash"
        << QStringList{"LScore name 57", "IH description Stufe 1: Zusammenstoß, dein Quadrat ist rot. Score: 57.",
                       "Form1 description Zusammenstoß! Score: 57"};
    QTest::newRow("loop on") << "loop on" << QStringList{"LLoop checked", "Form1 description Loop an"};
    QTest::newRow("loop off") << "loop off" << QStringList{"LLoop unchecked", "Form1 description Loop aus"};
    // Expects the same as the key does, so a reader's toggle and the keyboard must end in the same
    // announcements.
    QTest::newRow("loop by its action") << "loop action" << QStringList{"LLoop checked", "Form1 description Loop an"};
    QTest::newRow("song") << "song"
                          << QStringList{"LSong name Quillomere - Adventures in Pixels",
                                         "Form1 description Song: Quillomere - Adventures in Pixels"};
    QTest::newRow("pause") << "pause"
                           << QStringList{"IH description Pause: das Spielfeld ist verdeckt. Weiter mit P.",
                                          "Form1 description Pause"};
    QTest::newRow("resume") << "resume"
                            << QStringList{"IH description Stufe 1: dein grünes Quadrat und die grauen Hindernisse "
                                           "zwischen den grauen Wänden.",
                                           "Form1 description Weiter"};
}

// Each change is heard once, through the events named in the table.
void TestAccessibility::changesAreHeard()
{
    QFETCH(QString, change);
    QFETCH(QStringList, heard);
    MainWindowFixture f;
    names_ = Controls(f);
    // These four changes happen to a game in progress, so Space comes first.
    if (change == "level" || change == "crash" || change == "pause" || change == "resume")
        f.Press(Qt::Key_Space);
    // The S pressed here turns the loop on; the one in the last branch below turns it off again.
    if (change == "loop off")
        f.Press(Qt::Key_S);
    // Pauses first, so that the same TogglePause call below resumes.
    if (change == "resume")
        f.form1->Input().TogglePause();
    // Drops what the preparation announced; from here on only the change itself is heard.
    heard_.clear();

    GameState& state = Game::ForTests(f.form1->GameModel()).State();
    if (change == "level") {
        // One tick from 19 is enough for the level the row names, which spares the test from
        // playing up to it.
        state.Elapsed = state.ClockSec = 19;
        Game::ForTests(f.form1->GameModel()).Tick(Game::TZeit);
    } else if (change == "crash") {
        state.Elapsed = 57;
        // Called twice on purpose: the count of exactly one at the end would catch a second
        // announcement.
        f.form1->GameModel().GameOver();
        f.form1->GameModel().GameOver();
    } else if (change == "pause" || change == "resume") {
        f.form1->Input().TogglePause();
    } else if (change == "loop action") {
        QAccessibleInterface* loop = QAccessible::queryAccessibleInterface(f.Label("LLoop"));
        // Checked before use: toggling must be the one action offered.
        QCOMPARE(loop->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});
        loop->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(f.music.Notify());
    } else {
        // Takes the three rows left over: "song" presses D, "loop on" and "loop off" press S.
        f.Press(change == "song" ? Qt::Key_D : Qt::Key_S);
    }

    // The window is still alive here. Events sent while it is torn down must not be looked up by
    // the addresses of controls already gone.
    names_.clear();
    // Each expected string must occur exactly once, in any order. Further events are let through,
    // and a failure lists everything heard.
    for (const QString& expected : heard)
        QVERIFY2(heard_.count(expected) == 1, qPrintable(expected + QStringLiteral("\nheard:\n") + heard_.join('\n')));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
