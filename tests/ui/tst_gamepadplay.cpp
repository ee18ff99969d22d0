// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inputrouter.h"
#include "mainwindowfixture.h"
#include "padsfixture.h"

#include <qpa/qwindowsysteminterface.h>

#include <memory>

// The game played from a pad inside SDL, through the pad thread, on the real
// window and virtual time. A pad's button arrives on real time, so each step
// waits until the game has it before virtual time moves on.
class TestGamepadPlay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void heldDpadMovesAtTheArrowKeysPace();
    void stickBeyondItsDeadZoneOnly();
    void startAndMoreFun();
    void afterACrashASavesAndBCancels_data();
    void afterACrashASavesAndBCancels();
    void songButtonsFollowTheLoopRules_data();
    void songButtonsFollowTheLoopRules();
    void startPausesAndResumes();
    void padPulledOutStopsTheSquare();
    void noInputWhileAnotherApplicationIsActive();

private:
    // Presses and releases, and waits until the game had both.
    void Click(SDL_GameControllerButton button);
    Game& GameModel() { return f_->form1->GameModel(); }

    PadsFixture pads_;
    std::unique_ptr<MainWindowFixture> f_;
};

// The pads outlive each test's window: what they did goes to the window of
// the moment.
void TestGamepadPlay::initTestCase()
{
    pads_.SetUp([this](const PadEvent& event) {
        if (f_)
            f_->form1->Input().HandlePadEvent(event);
    });
}

void TestGamepadPlay::init()
{
    f_ = std::make_unique<MainWindowFixture>();
}

void TestGamepadPlay::cleanup()
{
    f_.reset();
}

void TestGamepadPlay::cleanupTestCase()
{
    pads_.TearDown();
}

// The pad thread hands every button over in order, so a release that has
// arrived brings its press with it.
void TestGamepadPlay::Click(SDL_GameControllerButton button)
{
    pads_.pad->Press(button);
    QTRY_VERIFY(pads_.pad->Shows(button));
    pads_.pad->Release(button);
    QTRY_VERIFY(!pads_.pad->Shows(button));
    QTest::qWait(50);
}

void TestGamepadPlay::heldDpadMovesAtTheArrowKeysPace()
{
    f_->Button("BStart")->click();
    pads_.pad->Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    QTRY_VERIFY(GameModel().TickerAt(Game::TLi).Enabled());
    f_->time.Advance(500);
    QCOMPARE(f_->form1->State().PlayerX, 100 - 10 * 5);
    pads_.pad->Release(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    QTRY_VERIFY(!GameModel().TickerAt(Game::TLi).Enabled());
    f_->time.Advance(200);
    QCOMPARE(f_->form1->State().PlayerX, 50);
}

void TestGamepadPlay::stickBeyondItsDeadZoneOnly()
{
    f_->Button("BStart")->click();
    const Ticker& down = GameModel().TickerAt(Game::TUn);
    pads_.pad->Tilt(SDL_CONTROLLER_AXIS_LEFTY, PadMapping::StickDeadZone);
    QTest::qWait(100);
    QVERIFY(!down.Enabled());
    pads_.pad->Tilt(SDL_CONTROLLER_AXIS_LEFTY, 32767);
    QTRY_VERIFY(down.Enabled());
    f_->time.Advance(100);
    QCOMPARE(f_->form1->State().PlayerY, 200 + 2 * 5);
    pads_.pad->Tilt(SDL_CONTROLLER_AXIS_LEFTY, 0);
    QTRY_VERIFY(!down.Enabled());
}

// After a crash the A belongs to the score dialog; once that is closed, it
// is "Mehr Spass".
void TestGamepadPlay::startAndMoreFun()
{
    Click(SDL_CONTROLLER_BUTTON_A);
    QVERIFY(f_->form1->State().Running);
    QVERIFY(!f_->Button("BStart")->isVisible());
    f_->time.Advance(3000);
    GameModel().GameOver();
    QTRY_VERIFY(f_->form2->isActiveWindow());
    Click(SDL_CONTROLLER_BUTTON_B);
    QVERIFY(!f_->form2->isVisible());
    QVERIFY(!f_->form1->State().Running);

    Click(SDL_CONTROLLER_BUTTON_A);
    QVERIFY(f_->form1->State().Running);
    QCOMPARE(f_->Label("LZeit")->text(), QStringLiteral("00:00"));
}

void TestGamepadPlay::afterACrashASavesAndBCancels_data()
{
    QTest::addColumn<SDL_GameControllerButton>("button");
    QTest::addColumn<int>("lines");
    QTest::newRow("A saves") << SDL_CONTROLLER_BUTTON_A << 4;
    QTest::newRow("B cancels") << SDL_CONTROLLER_BUTTON_B << 3;
}

void TestGamepadPlay::afterACrashASavesAndBCancels()
{
    QFETCH(SDL_GameControllerButton, button);
    QFETCH(int, lines);
    f_->Button("BStart")->click();
    Game::ForTests(GameModel()).State().Elapsed = 57;
    GameModel().GameOver();
    QTRY_VERIFY(f_->form2->isActiveWindow());
    QTest::keyClicks(f_->NameField(), QStringLiteral("Pad"));
    Click(button);
    QVERIFY(!f_->form2->isVisible());
    QTRY_COMPARE(f_->ListCount(), lines);
    QCOMPARE(f_->ListRow(1) == QStringLiteral("00057     Pad"), lines == 4);
    QVERIFY(!f_->form1->State().Running); // the dialog took the A, "Mehr Spass" did not
}

void TestGamepadPlay::songButtonsFollowTheLoopRules_data()
{
    QTest::addColumn<SDL_GameControllerButton>("button");
    QTest::addColumn<QString>("command");
    QTest::newRow("RB: next") << SDL_CONTROLLER_BUTTON_RIGHTSHOULDER << "open Musik/Quillomere - Adventures in Pixels.mp3";
    QTest::newRow("LB: previous") << SDL_CONTROLLER_BUTTON_LEFTSHOULDER << "open Musik/Tobrek and Marzo Theme.mp3";
    QTest::newRow("X: pause") << SDL_CONTROLLER_BUTTON_X << "pause";
}

// Y switches the loop; while it is on, the song buttons change nothing.
void TestGamepadPlay::songButtonsFollowTheLoopRules()
{
    QFETCH(SDL_GameControllerButton, button);
    QFETCH(QString, command);
    Click(SDL_CONTROLLER_BUTTON_Y);
    QVERIFY(f_->music.Notify());
    f_->music.commands.clear();
    Click(button);
    QVERIFY2(f_->music.commands.isEmpty(), qPrintable(f_->music.commands.join(", ")));

    Click(SDL_CONTROLLER_BUTTON_Y);
    QVERIFY(!f_->music.Notify());
    Click(button);
    QVERIFY2(f_->music.commands.contains(command), qPrintable(f_->music.commands.join(", ")));
}

void TestGamepadPlay::startPausesAndResumes()
{
    f_->Button("BStart")->click();
    f_->time.Advance(1500);
    Click(SDL_CONTROLLER_BUTTON_START);
    QVERIFY(GameModel().Paused());
    f_->time.Advance(5000);
    QCOMPARE(f_->Label("LZeit")->text(), QStringLiteral("00:01"));
    Click(SDL_CONTROLLER_BUTTON_START);
    QVERIFY(!GameModel().Paused());
    f_->time.Advance(500);
    QCOMPARE(f_->Label("LZeit")->text(), QStringLiteral("00:02"));
}

void TestGamepadPlay::padPulledOutStopsTheSquare()
{
    f_->Button("BStart")->click();
    pads_.pad->Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    QTRY_VERIFY(GameModel().TickerAt(Game::TRe).Enabled());
    pads_.pad->Detach();
    QTRY_VERIFY(!GameModel().TickerAt(Game::TRe).Enabled());
    const int x = f_->form1->State().PlayerX;
    f_->time.Advance(200);
    QCOMPARE(f_->form1->State().PlayerX, x);

    pads_.pad = std::make_unique<VirtualPad>(); // a pad plugged in plays at once
    QTRY_VERIFY(pads_.pad->Taken());
    pads_.pad->Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    QTRY_VERIFY(GameModel().TickerAt(Game::TRe).Enabled());
    pads_.pad->Release(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    QTRY_VERIFY(!GameModel().TickerAt(Game::TRe).Enabled());
}

// SDL reports pads to programs in the background too: away, the pad's
// direction is let go and its buttons count for nothing; back, the direction
// it holds then goes down. (The game would pause on leaving; here it does
// not, so that a press that got through would show.)
void TestGamepadPlay::noInputWhileAnotherApplicationIsActive()
{
    f_->form1->Input().SetAutoPause(false);
    f_->Button("BStart")->click();
    Game::ForTests(GameModel()).State().Elapsed = 57; // a restart would clear it
    const Ticker& left = GameModel().TickerAt(Game::TLi);
    const Ticker& right = GameModel().TickerAt(Game::TRe);
    pads_.pad->Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    QTRY_VERIFY(left.Enabled());
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(nullptr);
    QCOMPARE(QGuiApplication::applicationState(), Qt::ApplicationInactive);
    QTRY_VERIFY(!left.Enabled());

    pads_.pad->Press(SDL_CONTROLLER_BUTTON_A);
    pads_.pad->Press(SDL_CONTROLLER_BUTTON_START);
    pads_.pad->Release(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    pads_.pad->Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    QTRY_VERIFY(pads_.pad->Shows(SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
    QTest::qWait(100);
    QVERIFY(!left.Enabled() && !right.Enabled());
    QVERIFY(!GameModel().Paused());
    QCOMPARE(f_->form1->State().Elapsed, 57);

    f_->form1->activateWindow();
    QTRY_VERIFY(right.Enabled());
    for (auto button : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_DPAD_RIGHT})
        pads_.pad->Release(button);
    QTRY_VERIFY(!right.Enabled());
    QVERIFY(!GameModel().Paused());
    QCOMPARE(f_->form1->State().Elapsed, 57);
}

QTEST_MAIN(TestGamepadPlay)
#include "tst_gamepadplay.moc"
