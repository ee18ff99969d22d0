// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "errorbox.h"
#include "failure.h"
#include "failurerecorder.h"
#include "inputrouter.h"
#include "mainwindowfixture.h"

#include "recordedpadactions.h"

#include <QMessageBox>
#include <QTimer>
#include <QtGui/qpa/qwindowsysteminterface.h>

// The keys and the pad's calls as the input router turns them into the
// game's actions: the pause key, the pause on leaving the game, what is held
// when the player leaves, and the confirm and cancel of the pad's buttons.
class TestInputRouter : public QObject {
    Q_OBJECT
private slots:
    void pauseKeyPausesAndResumesARunningGame_data();
    void pauseKeyPausesAndResumesARunningGame();
    void heldPauseKeyPausesOnce();
    void pauseKeyDoesNothingOutsideAGame_data();
    void pauseKeyDoesNothingOutsideAGame();
    void shortcutsAndRestartInAPause();
    void leavingTheGamePauses_data();
    void leavingTheGamePauses();
    void leavingLetsGoOfHeldArrows_data();
    void leavingLetsGoOfHeldArrows();
    void confirmAndCancel_data();
    void confirmAndCancel();
    void settingsKeys_data();
    void settingsKeys();

private:
    static void LeaveForAnotherApplication();
    static void CloseEachBoxWith(const std::function<void(QMessageBox&)>& close, const std::function<void()>& open);
};

// Another program takes the activation, as the window system tells Qt.
void TestInputRouter::LeaveForAnotherApplication()
{
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(nullptr);
    QCOMPARE(QGuiApplication::applicationState(), Qt::ApplicationInactive);
}

// Runs `open`, which shows modal boxes one after the other, and closes each
// box with `close` as soon as it is up.
void TestInputRouter::CloseEachBoxWith(const std::function<void(QMessageBox&)>& close,
                                       const std::function<void()>& open)
{
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            close(*box);
    });
    closer.start(5);
    open();
}

void TestInputRouter::pauseKeyPausesAndResumesARunningGame_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::newRow("P") << 0;
    QTest::newRow("Shift+P") << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+P") << int(Qt::ControlModifier);
}

void TestInputRouter::pauseKeyPausesAndResumesARunningGame()
{
    QFETCH(int, modifiers);
    MainWindowFixture f;
    f.Press(Qt::Key_Space);
    f.time.Advance(2500);
    QWidget* cover = f.Find("PauseCover");
    QVERIFY(!cover->isVisible());

    f.Press(Qt::Key_P, Qt::KeyboardModifiers(modifiers));
    f.Release(Qt::Key_P);
    QVERIFY(f.form1->GameModel().Paused());
    QVERIFY(cover->isVisible());
    QCOMPARE(cover->geometry(), f.Find("IH")->rect());
    QCOMPARE(f.form1->accessibleDescription(), QStringLiteral("Pause"));
    f.time.Advance(5000);
    QCOMPARE(f.Label("LZeit")->text(), QStringLiteral("00:02"));

    f.Press(Qt::Key_P, Qt::KeyboardModifiers(modifiers));
    f.Release(Qt::Key_P);
    QVERIFY(!f.form1->GameModel().Paused());
    QVERIFY(!cover->isVisible());
    QCOMPARE(f.form1->accessibleDescription(), QStringLiteral("Weiter"));
    f.time.Advance(500);
    QCOMPARE(f.Label("LZeit")->text(), QStringLiteral("00:03"));
}

// The window system repeats a held key's presses; the pause must not flicker.
void TestInputRouter::heldPauseKeyPausesOnce()
{
    MainWindowFixture f;
    f.Press(Qt::Key_Space);
    for (int repeat = 0; repeat < 5; ++repeat) {
        f.Press(Qt::Key_P);
        f.Key(QEvent::KeyRelease, Qt::Key_P, {}, true); // a repeat's release (Wayland)
        f.Key(QEvent::KeyPress, Qt::Key_P, {}, true);
    }
    QVERIFY(f.form1->GameModel().Paused());
    f.Release(Qt::Key_P);
    f.Press(Qt::Key_P);
    QVERIFY(!f.form1->GameModel().Paused());
}

void TestInputRouter::pauseKeyDoesNothingOutsideAGame_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("before the first game") << "before";
    QTest::newRow("after a crash") << "crashed";
}

void TestInputRouter::pauseKeyDoesNothingOutsideAGame()
{
    QFETCH(QString, when);
    MainWindowFixture f;
    if (when == "crashed") {
        f.Press(Qt::Key_Space);
        f.form1->GameModel().GameOver();
        f.form1->activateWindow();
        f.form1->setFocus();
    }
    f.Press(Qt::Key_P);
    f.Release(Qt::Key_P);
    QVERIFY(!f.form1->GameModel().Paused());
    QVERIFY(!f.Find("PauseCover")->isVisible());
}

namespace {
// The clock after a restart and its one-second wait. The movers keep the
// random ways of the last game, and one may meet the square where it stood
// within that second (about one run in twenty): that new game ends early.
QString RestartedClock(const TForm1& form1)
{
    const bool fullSecond = form1.State().Running || form1.State().Elapsed == 1;
    return fullSecond ? QStringLiteral("00:01") : QStringLiteral("00:00");
}
} // namespace

// The music keys act as always; Space starts nothing; "Mehr Spass" ends the
// pause and starts the next game.
void TestInputRouter::shortcutsAndRestartInAPause()
{
    MainWindowFixture f;
    f.Press(Qt::Key_Space);
    f.time.Advance(3000);
    f.Press(Qt::Key_P);
    f.music.commands.clear();
    f.Press(Qt::Key_D);
    QVERIFY2(f.music.commands.contains("open Musik/Quillomere - Adventures in Pixels.mp3"),
             qPrintable(f.music.commands.join(", ")));
    f.Press(Qt::Key_S);
    QVERIFY(f.music.Notify());
    f.Press(Qt::Key_Space);
    QCOMPARE(f.sounds.prepared, 1);
    QVERIFY(f.form1->GameModel().Paused());

    f.Button("BBNeu")->click();
    QVERIFY(!f.form1->GameModel().Paused());
    QVERIFY(!f.Find("PauseCover")->isVisible());
    QCOMPARE(f.Label("LLevel")->text(), QStringLiteral("Stufe 1"));
    QCOMPARE(f.Label("LZeit")->text(), RestartedClock(*f.form1)); // the clock went on through the wait
}

// Focus that goes to the game's own windows never pauses; leaving for
// another program does, unless the automatic pause is off.
void TestInputRouter::leavingTheGamePauses_data()
{
    QTest::addColumn<QString>("whereTo");
    QTest::addColumn<bool>("autoPause");
    QTest::addColumn<bool>("pauses");
    QTest::newRow("another application") << "away" << true << true;
    QTest::newRow("another application, --no-auto-pause") << "away" << false << false;
    QTest::newRow("help boxes") << "help" << true << false;
    QTest::newRow("error box") << "error" << true << false;
    QTest::newRow("score dialog of the last game") << "dialog" << true << false;
}

void TestInputRouter::leavingTheGamePauses()
{
    QFETCH(QString, whereTo);
    QFETCH(bool, autoPause);
    QFETCH(bool, pauses);
    MainWindowFixture f;
    f.form1->Input().SetAutoPause(autoPause);
    if (whereTo == "dialog") { // a game restarted while the dialog still shows
        f.Press(Qt::Key_Space);
        f.form1->GameModel().GameOver();
        QTRY_VERIFY(f.form2->isActiveWindow());
        f.Button("BBNeu")->click();
        f.form1->activateWindow();
        QTRY_VERIFY(f.form1->isActiveWindow());
    } else {
        f.Press(Qt::Key_Space);
    }
    QVERIFY(f.form1->State().Running);

    if (whereTo == "away") {
        LeaveForAnotherApplication();
    } else if (whereTo == "help") {
        CloseEachBoxWith([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); },
                         [&] { QTest::mouseClick(f.Button("BHilfeMP"), Qt::LeftButton); });
    } else if (whereTo == "error") {
        CloseEachBoxWith([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); },
                         [] {
                             const FailureRecorder boxes(
                                 [](const QString& text) { ShowErrorBox(QStringLiteral("tst"), text); });
                             RunReportingFailures([] { throw Failure(QStringLiteral("Stream-Lesefehler")); });
                         });
    } else {
        f.form2->activateWindow();
        QTRY_VERIFY(f.form2->isActiveWindow());
    }
    QCoreApplication::processEvents();
    f.time.Advance(100);
    QCOMPARE(f.form1->GameModel().Paused(), pauses);
    QCOMPARE(f.Find("PauseCover")->isVisible(), pauses);

    // Coming back does not resume: the player does, ready.
    f.form1->activateWindow();
    QTRY_VERIFY(f.form1->isActiveWindow());
    f.time.Advance(100);
    QCOMPARE(f.form1->GameModel().Paused(), pauses);
}

// An arrow held, by key or pad, when the player leaves for another program
// and let go there: the game never hears that release, and the square must
// not run on by itself when the player comes back, whether the game paused
// on leaving or not.
void TestInputRouter::leavingLetsGoOfHeldArrows_data()
{
    QTest::addColumn<bool>("pad");
    QTest::addColumn<bool>("autoPause");
    QTest::newRow("key") << false << true;
    QTest::newRow("key, --no-auto-pause") << false << false;
    QTest::newRow("pad") << true << true;
    QTest::newRow("pad, --no-auto-pause") << true << false;
}

void TestInputRouter::leavingLetsGoOfHeldArrows()
{
    QFETCH(bool, pad);
    QFETCH(bool, autoPause);
    MainWindowFixture f;
    InputRouter& input = f.form1->Input();
    input.SetAutoPause(autoPause);
    const Ticker& right = f.form1->GameModel().TickerAt(Game::TRe);
    f.Press(Qt::Key_Space);
    if (pad)
        input.HandlePadEvent({PadEvent::ButtonDown, 0, PadButton::DpadRight});
    else
        f.Press(Qt::Key_Right);
    f.time.Advance(200);
    QCOMPARE(f.form1->State().PlayerX, 120);

    LeaveForAnotherApplication();
    QCoreApplication::processEvents();
    QVERIFY(!right.Enabled());
    // The key's release goes to the other program; the pad's reaches a game
    // that no longer listens.
    if (pad)
        input.HandlePadEvent({PadEvent::ButtonUp, 0, PadButton::DpadRight});
    f.time.Advance(100);
    QCOMPARE(f.form1->GameModel().Paused(), autoPause);

    f.form1->activateWindow();
    QTRY_VERIFY(f.form1->isActiveWindow());
    if (autoPause) {
        f.Press(Qt::Key_P);
        f.Release(Qt::Key_P);
    }
    QVERIFY(!f.form1->GameModel().Paused());
    f.time.Advance(500);
    QVERIFY(!right.Enabled());
    QCOMPARE(f.form1->State().PlayerX, 120);
    QVERIFY(f.form1->State().Running);
}

// The pad's A and B in every place where they mean something.
void TestInputRouter::confirmAndCancel_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("A before the first game") << "before" << true << "started";
    QTest::newRow("B before the first game") << "before" << false << "nothing";
    QTest::newRow("A in a game") << "playing" << true << "restarted";
    QTest::newRow("B in a game") << "playing" << false << "nothing";
    QTest::newRow("A in the score dialog") << "dialog" << true << "saved";
    QTest::newRow("B in the score dialog") << "dialog" << false << "cancelled";
    QTest::newRow("A in a help box") << "help" << true << "box closed";
    QTest::newRow("B in a help box") << "help" << false << "box closed";
}

void TestInputRouter::confirmAndCancel()
{
    QFETCH(QString, where);
    QFETCH(bool, confirm);
    QFETCH(QString, outcome);
    MainWindowFixture f;
    InputRouter& input = f.form1->Input();
    const auto press = [&] { confirm ? input.Confirm() : input.Cancel(); };
    if (where != "before")
        f.Press(Qt::Key_Space);
    f.time.Advance(3000);
    if (where == "dialog") {
        f.form1->GameModel().GameOver();
        QTRY_VERIFY(f.form2->isActiveWindow());
        QTest::keyClicks(f.NameField(), QStringLiteral("Ada"));
    }

    if (where == "help") {
        int boxes = 0;
        CloseEachBoxWith([&](QMessageBox&) { ++boxes, press(); },
                         [&] { QTest::mouseClick(f.Button("BHilfeSpiel"), Qt::LeftButton); });
        QCOMPARE(boxes, 4);
        QVERIFY(f.form1->State().Running); // neither button did more than close the box
    } else {
        QCOMPARE(f.Label("LZeit")->text(), where == "before" ? QStringLiteral("00:00") : QStringLiteral("00:03"));
        press();
    }

    if (outcome == "started")
        QVERIFY(f.form1->State().Running && !f.Button("BStart")->isVisible());
    if (outcome == "restarted")
        QCOMPARE(f.Label("LZeit")->text(), RestartedClock(*f.form1));
    if (outcome == "nothing")
        QCOMPARE(f.form1->State().Running, where == "playing");
    if (outcome == "saved" || outcome == "cancelled") {
        QVERIFY(!f.form2->isVisible());
        const QAbstractItemModel& list = *f.List()->model();
        QTRY_COMPARE(list.match(list.index(0, 0), Qt::DisplayRole, QStringLiteral("Ada"), -1, Qt::MatchEndsWith).size(),
                     outcome == "saved" ? 1 : 0);
        QTRY_COMPARE(QApplication::focusWidget(), f.Button("BBNeu"));
    }
}

Q_DECLARE_METATYPE(Qt::Key)

void TestInputRouter::settingsKeys_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("said");
    QTest::newRow("F11") << Qt::Key_F11 << Qt::KeyboardModifiers() << "fullscreen";
    QTest::newRow("Alt+Enter") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::AltModifier) << "fullscreen";
    QTest::newRow("Alt+Enter on the keypad") << Qt::Key_Enter
                                             << Qt::KeyboardModifiers(Qt::AltModifier | Qt::KeypadModifier)
                                             << "fullscreen";
    QTest::newRow("F5") << Qt::Key_F5 << Qt::KeyboardModifiers() << "music -1";
    QTest::newRow("F6") << Qt::Key_F6 << Qt::KeyboardModifiers() << "music 1";
    QTest::newRow("F7") << Qt::Key_F7 << Qt::KeyboardModifiers() << "sounds -1";
    QTest::newRow("F8 with Shift") << Qt::Key_F8 << Qt::KeyboardModifiers(Qt::ShiftModifier) << "sounds 1";
    QTest::newRow("F9") << Qt::Key_F9 << Qt::KeyboardModifiers() << "mute";
}

// The keys act wherever the focus is in the game's windows: on the window,
// on a clicked button and in the score dialog's name field, which stays as
// it was typed. None of them is a game key.
void TestInputRouter::settingsKeys()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, said);
    MainWindowFixture f;
    RecordedPadActions player;
    f.form1->Input().SetPlayerControls(player);

    f.Press(key, modifiers);
    f.Key(QEvent::KeyPress, key, modifiers, true);
    const bool repeats = said.startsWith("music") || said.startsWith("sounds");
    QCOMPARE(player.Take(), repeats ? (QStringList{said, said}) : (QStringList{said}));
    QVERIFY(!f.form1->State().Running);
    QVERIFY(!f.form1->Music().LoopOn());

    QTest::mouseClick(f.Button("BPause"), Qt::LeftButton);
    f.Button("BBAbbruch")->setFocus();
    f.Press(key, modifiers);
    QCOMPARE(player.Take(), QStringList{said});
    QVERIFY(f.form1->isVisible());

    f.form1->setFocus();
    f.Press(Qt::Key_Space);
    f.form1->GameModel().GameOver();
    QTRY_VERIFY(f.form2->isActiveWindow());
    QTest::keyClicks(f.NameField(), QStringLiteral("Ada"));
    f.Press(key, modifiers);
    QCOMPARE(player.Take(), QStringList{said});
    QVERIFY(f.form2->isVisible());
    QCOMPARE(f.NameField()->text(), QStringLiteral("Ada"));
}

QTEST_MAIN(TestInputRouter)
#include "tst_inputrouter.moc"
