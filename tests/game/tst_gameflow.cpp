// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "alltickers.h"
#include "failure.h"
#include "failurerecorder.h"
#include "fakescreen.h"
#include "fieldchecks.h"
#include "game.h"
#include "keycodes.h"
#include "virtualtime.h"

#include <QPoint>
#include <QTest>

#include <cstring>
#include <utility>

namespace {

// Lets a test look at the game at the moment the restart sets the level
// caption, which is just before its one-second wait.
class ProbeScreen : public FakeScreen {
public:
    // Empty unless a test sets it. The lambdas the tests put here capture locals by reference, so
    // they are cleared again once the restart under test has returned.
    std::function<void()> onLevelCaption;

    void SetLevelCaption(const QString& caption) override
    {
        // The base class records the caption first, so a hook that looks at the screen already
        // finds the new one.
        FakeScreen::SetLevelCaption(caption);
        if (onLevelCaption)
            onLevelCaption();
    }
};

// One game on virtual time with fake screen and sounds. The members are initialised in declaration
// order, and the game is built from those above it, so it has to stay last. Its seed function
// captures this, so a Match must stay where it was built and not be copied or moved.
struct Match {
    VirtualTime time;
    ProbeScreen screen;
    FakeCrashSounds sounds;
    std::uint32_t seed = 1;
    // The seeds run 1, 2, 3 and so on, by the number of calls. Two matches that are driven alike
    // draw the same seeds, which is what lets the tests compare their snapshots for equality.
    Game game{time, screen, sounds, [this] { return seed++; }};

    Match()
    {
        game.DrawWalls();
        game.PlaceMovers();
    }

    // Writable access by way of ForTests; At() below reads through the game's public const state.
    GameState& State() { return Game::ForTests(game).State(); }
    const Mover& At(MoverIndex index) { return game.State().Movers[index]; }

    QList<Ticker*> Tickers() { return AllTickers(game); }

    // The level tickers in the order the levels switch them on.
    QList<bool> LevelTickers()
    {
        // In this order the tickers that are on form a prefix of the list: after i level changes a
        // test can expect i times true and then 6 - i times false.
        return {game.TickerAt(Game::THV1).Enabled(), game.TickerAt(Game::TH3).Enabled(), game.TickerAt(Game::THV2).Enabled(),
                game.TickerAt(Game::TH4).Enabled(), game.TickerAt(Game::TH5).Enabled(), game.TickerAt(Game::TH6).Enabled()};
    }

    // The first game, the square fenced in (FenceTheStartPlace).
    void StartFenced()
    {
        game.BStartClick();
        FenceTheStartPlace(Game::ForTests(game).Field());
    }

    // The first game with every mover standing still.
    void StartAlone()
    {
        // H1, H2 and TRi are the movers that run from the first level on. The clock stays on, so
        // if virtual time reaches ten seconds a level will still start another mover; tests that
        // advance time after this stay below that.
        game.BStartClick();
        for (Game::TickerId id : {Game::TH1, Game::TH2, Game::TRi})
            Game::ForTests(game).TickerAt(id).SetEnabled(false);
    }

    // Three ticks of the 50 ms move ticker: the first two take the square from 100 to 95 and 90,
    // the third meets the fence and ends the game with the square still at 90. It needs the square
    // at its start place and the fence drawn.
    void CrashIntoTheFence()
    {
        game.ArrowKeyDown(KeyLeft);
        time.Advance(150);
        game.ArrowKeyUp(KeyLeft);
    }
};

// Tells whether a square is drawn anywhere: its outline is what the tests expect in black, and a
// crash turns that outline white.
bool HasBlack(const Playfield& field)
{
    for (int y = 0; y < Playfield::Height; ++y)
        for (int x = 0; x < Playfield::Width; ++x)
            if (field.PixelAt(x, y) == clBlack)
                return true;
    return false;
}

int SideOf(MoverIndex index)
{
    // Indexed by MoverIndex, so the numbers have to follow the order of that enum. An entry left
    // out at the end would compile and count as a side of 0.
    static constexpr int Sides[MoverCount] = {40, 40, 20, 20, 10, 10, 20, 30};
    return Sides[index];
}

QList<QPoint> Places(const GameState& state)
{
    QList<QPoint> places;
    for (const Mover& m : state.Movers)
        places.append({m.X, m.Y});
    return places;
}

// Everything a crash can change, to compare one game with another.
struct Snapshot {
    QList<int> state;
    QList<bool> tickers;
    QByteArray raster;
    QStringList captions;
    QList<int> flags;

    // Flattens the match into plain lists, so that the defaulted comparison compares values.
    // Virtual time and a ticker's Held() are not taken in: a paused game can equal its own
    // snapshot from before the pause, and two games can be equal at different times.
    explicit Snapshot(Match& m)
    {
        const GameState& s = m.State();
        state = {s.Running, s.Elapsed, s.ClockMin, s.ClockSec, s.PlayerX, s.PlayerY};
        for (const Mover& mover : s.Movers)
            state << mover.X << mover.Y << mover.Dir;
        for (Ticker* t : m.Tickers())
            tickers.append(t->Enabled());
        // The byte array copies the raster, four bytes a pixel. A mere view of Bits() would follow
        // the later drawing and make each comparison of a game with its own past succeed.
        raster = QByteArray(reinterpret_cast<const char*>(m.game.Field().Bits()),
                            Playfield::Width * Playfield::Height * 4);
        captions = {m.screen.clock, m.screen.level, m.screen.score};
        // Only the last sound counts, not how many were played, since ending a game twice may play
        // the same sound twice. With none played the entry is -1.
        flags = {int(m.screen.levelColour), m.screen.dialogVisible, m.screen.startVisible, m.screen.restartEnabled,
                 m.sounds.played.isEmpty() ? -1 : m.sounds.played.last()};
    }
    bool operator==(const Snapshot&) const = default;
};

} // namespace

// Each test builds its own Match, so the tests share no state and can run alone or in any order.
// Time passes only when a test advances it or when a restart waits its second, so every expected
// moment is exact to the millisecond. A slot ending in _data fills the table for the test of the
// same name.
class TestGameFlow : public QObject {
    Q_OBJECT
private slots:
    void firstStartSetsTheStage();
    void levelsComeEveryTenSecondsUpToSixty();
    void clockLabel_data();
    void clockLabel();
    void wallCrashFromTheStartPlace_data();
    void wallCrashFromTheStartPlace();
    void arrowKeysDoNothingOutsideAGame_data();
    void arrowKeysDoNothingOutsideAGame();
    void twoKeysMoveDiagonallyAtTheTickersPace();
    void gameOverTwiceEqualsOnce();
    void firstStartWhoseSoundsFailToOpen();
    void crashWhoseSoundFailsToPlay();
    void restartAfterACrash();
    void restartDuringAGame();
    void crashDuringTheRestartWait();
    void arrowKeyInTheRestartWaitSteers();
    void restartNestedInTheRestartWait();
    void pauseHoldsTheGameAndResumesExactly();
    void pauseDoesNothingOutsideARunningGame_data();
    void pauseDoesNothingOutsideARunningGame();
    void restartEndsThePause();
    void arrowKeysDuringAPause();
    void leavingPausesOnlyARunningGame_data();
    void leavingPausesOnlyARunningGame();
};

void TestGameFlow::firstStartSetsTheStage()
{
    Match m;
    // The movers already wander before the first game. Letting them do so for a while puts them
    // away from where they began, and their places must be noted before the click, which moves
    // them to new ones; the old boxes are then checked to be wiped.
    m.time.Advance(2500);
    const QList<QPoint> wandered = Places(m.State());
    m.game.BStartClick();

    QVERIFY(m.State().Running);
    QCOMPARE(QPoint(m.State().PlayerX, m.State().PlayerY), QPoint(100, 200));
    QCOMPARE(m.game.Field().PixelAt(100, 200), clBlack);
    QCOMPARE(m.game.Field().PixelAt(110, 210), clGreen);
    for (MoverIndex index : {H1, H2, H3, H4})
        QVERIFY(BoxIs(m.game.Field(), wandered[index].x(), wandered[index].y(), SideOf(index), clWhite));
    QCOMPARE(Places(m.State()), (QList<QPoint>{{500, 250}, {400, 250}, {300, 250}, {360, 250},
                                               {340, 280}, {340, 280}, {600, 150}, {60, 300}}));
    QList<int> dirs;
    for (MoverIndex index : {H1, H2, H3, H4, H5, H6})
        dirs.append(m.At(index).Dir);
    QCOMPARE(dirs, (QList<int>{DirDown, DirUp, DirRight, DirRight, DirDown, DirUp}));
    QVERIFY(m.game.TickerAt(Game::TZeit).Enabled() && m.game.TickerAt(Game::TH1).Enabled() && m.game.TickerAt(Game::TH2).Enabled() && m.game.TickerAt(Game::TRi).Enabled());
    QCOMPARE(m.LevelTickers(), QList<bool>(6, false));
    QCOMPARE(m.sounds.prepared, 1);
    QVERIFY(!m.screen.startVisible);
    QVERIFY(m.screen.restartEnabled);
    QCOMPARE(m.screen.level, QStringLiteral("Stufe 1"));
    QCOMPARE(m.screen.levelColour, clWindowText);

    // H1 and H2 appear one step on from their new places at their next ticks.
    m.time.Advance(30);
    // One step is 5 pixels: H1 heads down from 250 to 255, H2 heads up from 250 to 245.
    QVERIFY(BoxIs(m.game.Field(), 500, 255, 40, clGray));
    QVERIFY(BoxIs(m.game.Field(), 400, 245, 40, clGray));
}

void TestGameFlow::levelsComeEveryTenSecondsUpToSixty()
{
    // What the screen shows one millisecond before a level change and exactly at it.
    struct Stage {
        int second;
        const char* clockBefore;
        const char* clockAt;
        const char* level;
        Colour colour;
    };
    const Stage stages[] = {
        {10, "00:09", "00:10", "Stufe 2", clWindowText}, {20, "00:19", "00:20", "Stufe 3", clWindowText},
        {30, "00:29", "00:30", "Stufe 4", clYellow},     {40, "00:39", "00:40", "Stufe 5", clYellow},
        {50, "00:49", "00:50", "Stufe 6", clYellow},     {60, "00:59", "01:00", "Stufe 7", clRed},
    };
    Match m;
    m.StartFenced();
    QString level = QStringLiteral("Stufe 1");
    Colour colour = clWindowText;
    for (int i = 0; i < 6; ++i) {
        const Stage& stage = stages[i];
        // Turns a moment counted from the start of the match into the time still to go. For the
        // first stage that is 10000 - 1 - 0 = 9999 ms, for the second 20000 - 1 - 10000 = 9999 ms.
        m.time.Advance(stage.second * 1000 - 1 - m.time.Now());
        QCOMPARE(m.screen.clock, QString::fromLatin1(stage.clockBefore));
        QCOMPARE(m.screen.level, level);
        QCOMPARE(m.screen.levelColour, colour);
        // Before the change at stage i, just i level tickers run: none before second 10, and THV1
        // and TH3 before second 30.
        QCOMPARE(m.LevelTickers(), QList<bool>(i, true) + QList<bool>(6 - i, false));

        m.time.Advance(1);
        level = QString::fromLatin1(stage.level);
        colour = stage.colour;
        QCOMPARE(m.screen.clock, QString::fromLatin1(stage.clockAt));
        QCOMPARE(m.screen.level, level);
        QCOMPARE(m.screen.levelColour, colour);
        QCOMPARE(m.LevelTickers(), QList<bool>(i + 1, true) + QList<bool>(5 - i, false));
        QVERIFY(m.game.TickerAt(Game::TH1).Enabled() && m.game.TickerAt(Game::TH2).Enabled() && m.game.TickerAt(Game::TRi).Enabled() && m.game.TickerAt(Game::TZeit).Enabled());
    }
    // Goes past second 70, where another level would be due if the levels did not end at the
    // seventh.
    m.time.Advance(15000);
    QCOMPARE(m.screen.clock, QStringLiteral("01:15"));
    QCOMPARE(m.screen.level, QStringLiteral("Stufe 7"));
    QCOMPARE(m.screen.levelColour, clRed);
    QVERIFY(m.State().Running);
    QVERIFY(m.sounds.played.isEmpty());
}

// The rows sit on both sides of each place where a digit carries over. The last one shows that
// minutes go on past 59 without hours: 7507 = 125 * 60 + 7.
void TestGameFlow::clockLabel_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("label");
    QTest::newRow("9 s") << 9 << "00:09";
    QTest::newRow("10 s") << 10 << "00:10";
    QTest::newRow("59 s") << 59 << "00:59";
    QTest::newRow("60 s") << 60 << "01:00";
    QTest::newRow("599 s") << 599 << "09:59";
    QTest::newRow("600 s") << 600 << "10:00";
    QTest::newRow("660 s") << 660 << "11:00";
    QTest::newRow("7507 s") << 7507 << "125:07";
}

void TestGameFlow::clockLabel()
{
    QFETCH(int, seconds);
    QFETCH(QString, label);
    Match m;
    m.StartAlone();
    // Calls the clock's tick directly instead of advancing time. Movers that a level switches on
    // meanwhile get no time to step, so nothing can run into the square however many seconds are
    // counted.
    for (int tick = 0; tick < seconds; ++tick)
        Game::ForTests(m.game).Tick(Game::TZeit);
    QCOMPARE(m.screen.clock, label);
    QCOMPARE(m.State().Elapsed, seconds);
    QCOMPARE(m.State().ClockMin * 60 + m.State().ClockSec, seconds);
}

void TestGameFlow::wallCrashFromTheStartPlace_data()
{
    // The column is an int because test data must be streamed in with exactly the column's type;
    // hence the casts in the rows and the cast back to KeyCode in the test.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QPoint>("last");
    QTest::addColumn<int>("score");
    // Steps are the distance over 5 pixels, here (100 - 20) / 5 = 16. The score is the whole
    // seconds up to the crashing step, which comes one pace after the last good one: 17 * 50 = 850
    // ms gives 0 here, and 113 * 50 = 5650 ms gives 5 for the way right.
    QTest::newRow("left") << int(KeyLeft) << 16 << QPoint(20, 200) << 0;
    QTest::newRow("down") << int(KeyDown) << 26 << QPoint(100, 330) << 1;
    QTest::newRow("up") << int(KeyUp) << 30 << QPoint(100, 50) << 1;
    QTest::newRow("right") << int(KeyRight) << 112 << QPoint(660, 200) << 5;
}

// The probe beside a wall holds 20 gray pixels; each asks for the same
// crash again, so the game still ends once in effect.
void TestGameFlow::wallCrashFromTheStartPlace()
{
    QFETCH(int, key);
    QFETCH(int, steps);
    QFETCH(QPoint, last);
    QFETCH(int, score);
    Match m;
    m.StartAlone();
    m.game.ArrowKeyDown(KeyCode(key));
    const QPoint start(100, 200);
    // Divides without remainder for every row, e.g. (-80, 0) / 16 = (-5, 0), so the expected place
    // can be checked after each single step.
    const QPoint step = (last - start) / steps;
    for (int i = 1; i <= steps; ++i) {
        m.time.Advance(50);
        QCOMPARE(QPoint(m.State().PlayerX, m.State().PlayerY), start + step * i);
    }
    QVERIFY(m.State().Running);
    // The next step finds the wall ahead and ends the game without moving the square.
    m.time.Advance(50);
    QVERIFY(!m.State().Running);
    QCOMPARE(QPoint(m.State().PlayerX, m.State().PlayerY), last);
    // The 20 pixel square has become a white outline around 18 by 18 red pixels, so two opposite
    // corners and the inside are looked at.
    QCOMPARE(m.game.Field().PixelAt(last.x(), last.y()), clWhite);
    QCOMPARE(m.game.Field().PixelAt(last.x() + 19, last.y() + 19), clWhite);
    QVERIFY(BoxIs(m.game.Field(), last.x() + 1, last.y() + 1, 18, clRed));
    QVERIFY(!HasBlack(m.game.Field()));
    QVERIFY(m.screen.dialogVisible);
    QCOMPARE(m.screen.score, QString::number(score));
    // One play for each gray pixel of the probe, and the number recorded with each play equals the
    // score for these short games.
    QCOMPARE(m.sounds.played, QList<int>(20, score));

    // The crashing step switched the clock on once more; its tick stops it.
    QVERIFY(m.game.TickerAt(Game::TZeit).Enabled());
    m.time.Advance(1000);
    QVERIFY(!m.game.TickerAt(Game::TZeit).Enabled());
    // The tick that stops the clock must not count as a second, so the elapsed time still equals
    // the score shown.
    QCOMPARE(m.State().Elapsed, score);
    for (Ticker* t : m.Tickers())
        QVERIFY(!t->Enabled());
}

void TestGameFlow::arrowKeysDoNothingOutsideAGame_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("crashedFirst");
    // Relies on the arrow key codes lying in one unbroken run from KeyLeft to KeyDown.
    for (int key = KeyLeft; key <= KeyDown; ++key) {
        QTest::addRow("before the first start, key %d", key) << key << false;
        QTest::addRow("after a crash, key %d", key) << key << true;
    }
}

void TestGameFlow::arrowKeysDoNothingOutsideAGame()
{
    QFETCH(int, key);
    QFETCH(bool, crashedFirst);
    Match m;
    if (crashedFirst) {
        m.StartAlone();
        m.game.GameOver();
    }
    const QPoint place(m.State().PlayerX, m.State().PlayerY);
    m.game.ArrowKeyDown(KeyCode(key));
    m.time.Advance(500);
    m.game.ArrowKeyUp(KeyCode(key));
    // The clock is in the list because a step of the square switches it on; if it is still off, no
    // step was tried.
    for (Game::TickerId id : {Game::TLi, Game::TOb, Game::TRe, Game::TUn, Game::TZeit})
        QVERIFY(!m.game.TickerAt(id).Enabled());
    QCOMPARE(QPoint(m.State().PlayerX, m.State().PlayerY), place);
    QVERIFY(!HasBlack(m.game.Field()));
    QCOMPARE(m.sounds.played.size(), crashedFirst ? 1 : 0);
    QCOMPARE(m.screen.clock, QStringLiteral("00:00"));
}

// Each held key's ticker steps on its own every 50 ms; the keyboard's
// auto-repeat switching it on again does not disturb the pace.
void TestGameFlow::twoKeysMoveDiagonallyAtTheTickersPace()
{
    Match m;
    m.StartAlone();
    m.game.ArrowKeyDown(KeyLeft);
    m.game.ArrowKeyDown(KeyUp);
    for (int ms = 1; ms <= 250; ++ms) {
        // Seven does not divide 50, so the repeated presses fall at ever different points of the
        // countdown. If a press restarted it, the 50 ms would never run out and the square would
        // not move at all.
        if (ms % 7 == 0) {
            m.game.ArrowKeyDown(KeyLeft);
            m.game.ArrowKeyDown(KeyUp);
        }
        m.time.Advance(1);
        // Whole paces only: at 99 ms one step is expected, at 100 ms two, which puts the square at
        // (90, 190).
        const int steps = ms / 50;
        QCOMPARE(QPoint(m.State().PlayerX, m.State().PlayerY), QPoint(100 - 5 * steps, 200 - 5 * steps));
    }
    m.game.ArrowKeyUp(KeyLeft);
    m.game.ArrowKeyUp(KeyUp);
    m.time.Advance(500);
    QCOMPARE(QPoint(m.State().PlayerX, m.State().PlayerY), QPoint(75, 175));
    QVERIFY(BoxIs(m.game.Field(), 76, 176, 18, clGreen));
    QVERIFY(m.State().Running);
}

void TestGameFlow::gameOverTwiceEqualsOnce()
{
    Match once;
    Match twice;
    for (Match* m : {&once, &twice}) {
        m->StartFenced();
        m->time.Advance(12345);
    }
    // Makes sure the two games are equal before they end, so that a difference afterwards can only
    // come from ending one of them twice.
    QVERIFY(Snapshot(once) == Snapshot(twice));
    once.game.GameOver();
    twice.game.GameOver();
    twice.game.GameOver();
    QVERIFY(!once.State().Running);
    QVERIFY(Snapshot(once) == Snapshot(twice));
}

// The sounds fail to open: the steps before stay done, the later ones do
// not run, and a second click runs the whole start again.
void TestGameFlow::firstStartWhoseSoundsFailToOpen()
{
    Match m;
    const FailureRecorder failures;
    m.sounds.failPrepare = [] { throw Failure(QStringLiteral("Datei nicht gefunden")); };
    RunReportingFailures([&] { m.game.BStartClick(); });

    QCOMPARE(failures.Reports(), QStringList{QStringLiteral("Datei nicht gefunden")});
    QVERIFY(m.State().Running);
    QVERIFY(m.game.TickerAt(Game::TZeit).Enabled());
    QCOMPARE(m.game.Field().PixelAt(100, 200), clBlack);
    // A finished start leaves these two tickers off. That they still run shows that switching them
    // off belongs to the steps after the sounds, like the buttons and the level caption below.
    QVERIFY(m.game.TickerAt(Game::TH3).Enabled() && m.game.TickerAt(Game::TH4).Enabled());
    QVERIFY(m.screen.startVisible);
    QVERIFY(!m.screen.restartEnabled);
    QCOMPARE(m.screen.level, QStringLiteral("Stufe"));
    QCOMPARE(QPoint(m.At(HV2).X, m.At(HV2).Y), QPoint(60, 300));

    m.sounds.failPrepare = nullptr;
    RunReportingFailures([&] { m.game.BStartClick(); });
    // Still the one report from the first click. The failed attempt is not counted in prepared
    // either, so the 1 below is the second click's.
    QCOMPARE(failures.Reports().size(), 1);
    QCOMPARE(m.sounds.prepared, 1);
    QVERIFY(!m.game.TickerAt(Game::TH3).Enabled() && !m.game.TickerAt(Game::TH4).Enabled());
    QVERIFY(!m.screen.startVisible);
    QVERIFY(m.screen.restartEnabled);
    QCOMPARE(m.screen.level, QStringLiteral("Stufe 1"));
}

// The sound step fails inside the crashing player step: the dialog already
// shows the score, but the name field does not get the focus.
void TestGameFlow::crashWhoseSoundFailsToPlay()
{
    Match m;
    m.StartFenced();
    m.time.Advance(3500);
    const FailureRecorder failures;
    m.sounds.failPlay = [] { throw Failure(QStringLiteral("Kein MCI-Gerät geöffnet")); };
    // The failure is thrown inside a ticker's step while time advances, and it must arrive as a
    // report rather than leave Advance. There is only one report, because the throw ends the step
    // at the first sound.
    m.CrashIntoTheFence();

    QCOMPARE(failures.Reports(), QStringList{QStringLiteral("Kein MCI-Gerät geöffnet")});
    QVERIFY(!m.State().Running);
    QVERIFY(m.screen.dialogVisible);
    QCOMPARE(m.screen.score, QStringLiteral("3"));
    QCOMPARE(m.screen.nameFocuses, 0);
    // The square stopped at 90, so this point lies inside it: the red box is painted before the
    // sound is played.
    QCOMPARE(m.game.Field().PixelAt(100, 210), clRed);
}

void TestGameFlow::restartAfterACrash()
{
    Match m;
    m.StartFenced();
    m.time.Advance(35500);
    m.CrashIntoTheFence();
    QVERIFY(!m.State().Running);
    // A copy, not a reference: the restart changes the live state that it is compared with.
    const GameState atCrash = m.State();
    // Lets the clock's last tick pass, which the crashing step had switched on again. After it the
    // clock is off, as the check further down needs.
    m.time.Advance(1000);

    bool probed = false;
    m.screen.onLevelCaption = [&] {
        // A failing check inside the lambda marks the test as failed but returns only from the
        // lambda. This flag shows that the hook ran at all.
        probed = true;
        QCOMPARE(m.screen.clock, QStringLiteral("00:00"));
        for (int i = 0; i < MoverCount; ++i) {
            const Mover& now = m.State().Movers[i];
            const Mover& then = atCrash.Movers[i];
            QCOMPARE((QList<int>{now.X, now.Y, now.Dir}), (QList<int>{then.X, then.Y, then.Dir}));
            // At this moment the movers are wiped from the field but have not been moved: their
            // stored places are still those of the crash.
            QVERIFY(BoxIs(m.game.Field(), now.X, now.Y, SideOf(MoverIndex(i)), clWhite));
        }
    };
    const int refreshes = m.screen.listRefreshes;
    m.game.BBNeuClick();
    m.screen.onLevelCaption = nullptr;
    QVERIFY(probed);

    QVERIFY(m.State().Running);
    QCOMPARE(m.State().Elapsed, 0);
    QCOMPARE(m.screen.clock, QStringLiteral("00:00"));
    QCOMPARE(m.screen.level, QStringLiteral("Stufe 1"));
    // A restart sets plain black, whereas the first start leaves the window's text colour.
    QCOMPARE(m.screen.levelColour, clBlack);
    QCOMPARE(m.screen.listRefreshes, refreshes + 1);
    QVERIFY(m.game.TickerAt(Game::TH1).Enabled() && m.game.TickerAt(Game::TH2).Enabled() && m.game.TickerAt(Game::TRi).Enabled());
    QCOMPARE(m.LevelTickers(), QList<bool>(6, false));
    for (MoverIndex index : {H3, H4, H5, H6, HV1, HV2}) {
        QCOMPARE(QPoint(m.At(index).X, m.At(index).Y), QPoint(atCrash.Movers[index].X, atCrash.Movers[index].Y));
        QVERIFY(BoxIs(m.game.Field(), m.At(index).X, m.At(index).Y, SideOf(index), clWhite));
    }

    // The clock waits for the square's first step; that step erases the red box.
    m.time.Advance(4321);
    QVERIFY(!m.game.TickerAt(Game::TZeit).Enabled());
    QCOMPARE(m.screen.clock, QStringLiteral("00:00"));
    QCOMPARE(m.game.Field().PixelAt(100, 210), clRed);
    m.game.ArrowKeyDown(KeyRight);
    m.time.Advance(50);
    m.game.ArrowKeyUp(KeyRight);
    // The restart leaves the square where it crashed, at 90, so one step right gives 95. The pixel
    // at 92 was in the red box and is now outside the square, while 95 is its new left edge.
    QCOMPARE(m.State().PlayerX, 95);
    QCOMPARE(m.game.Field().PixelAt(92, 210), clWhite);
    QCOMPARE(m.game.Field().PixelAt(95, 210), clBlack);
    // The clock's first second counts from that step, not from the restart.
    m.time.Advance(999);
    QCOMPARE(m.screen.clock, QStringLiteral("00:00"));
    m.time.Advance(1);
    QCOMPARE(m.screen.clock, QStringLiteral("00:01"));
}

// The clock keeps its pace through the restart; H3, whose level was reached,
// moves on through the wait and then stands still, drawn.
void TestGameFlow::restartDuringAGame()
{
    Match m;
    m.StartFenced();
    m.time.Advance(35500);
    QPoint h3AtErase;
    QString clockAtErase;
    m.screen.onLevelCaption = [&] {
        // Noted before the wait begins, so that any change afterwards is a move made during the
        // wait.
        h3AtErase = QPoint(m.At(H3).X, m.At(H3).Y);
        clockAtErase = m.screen.clock;
    };
    m.game.BBNeuClick();
    m.screen.onLevelCaption = nullptr;

    QCOMPARE(clockAtErase, QStringLiteral("00:00"));
    // The click comes at 35500 ms and returns a second later. The clock was set to zero but not
    // restarted, so its tick at 36000 ms falls into the wait, and the next one is due at 37000 ms.
    QCOMPARE(m.screen.clock, QStringLiteral("00:01"));
    QCOMPARE(m.screen.level, QStringLiteral("Stufe 1"));
    QCOMPARE(m.screen.levelColour, clBlack);
    QCOMPARE(m.LevelTickers(), QList<bool>(6, false));
    const QPoint h3(m.At(H3).X, m.At(H3).Y);
    QVERIFY(h3 != h3AtErase);
    m.time.Advance(36999 - m.time.Now());
    QCOMPARE(m.screen.clock, QStringLiteral("00:01"));
    m.time.Advance(1);
    QCOMPARE(m.screen.clock, QStringLiteral("00:02"));
    m.time.Advance(3000);
    QCOMPARE(QPoint(m.At(H3).X, m.At(H3).Y), h3);
    QVERIFY(BoxIs(m.game.Field(), h3.x(), h3.y(), 20, clGray));
    QVERIFY(m.State().Running);
}

// The square walks into the fence during the wait; the restart's last step
// then only switches tickers off.
void TestGameFlow::crashDuringTheRestartWait()
{
    Match m;
    m.StartFenced();
    m.time.Advance(25500);
    // The key goes down before the click and is not released in this test. The steps to 95 and 90
    // and the crash all fall into the first 150 ms of the wait, and the check of all tickers below
    // covers the move ticker too.
    m.game.ArrowKeyDown(KeyLeft);
    m.game.BBNeuClick();

    QVERIFY(!m.State().Running);
    QVERIFY(m.screen.dialogVisible);
    QCOMPARE(m.screen.score, QStringLiteral("0"));
    QCOMPARE(m.State().PlayerX, 90);
    // The crashing step switched the clock on once more; its tick stops it.
    m.time.Advance(1000);
    for (Ticker* t : m.Tickers())
        QVERIFY(!t->Enabled());
    QCOMPARE(m.screen.clock, QStringLiteral("00:00"));
    QCOMPARE(m.screen.level, QStringLiteral("Stufe 1"));
    QCOMPARE(m.screen.levelColour, clBlack);
}

// The wait handles events: an arrow pressed in it steers the square at once,
// one step 50 ms after the press.
void TestGameFlow::arrowKeyInTheRestartWaitSteers()
{
    Match m;
    m.StartFenced();
    m.time.Advance(3000);
    Ticker press(m.time, 300, false, [&] {
        // A ticker goes on until it is switched off, so each of these two switches itself off to
        // act just once.
        press.SetEnabled(false);
        m.game.ArrowKeyDown(KeyRight);
    });
    // The release comes 60 ms after the press: late enough for the step due after 50 ms, too early
    // for a second one at 100 ms.
    Ticker release(m.time, 360, false, [&] {
        release.SetEnabled(false);
        m.game.ArrowKeyUp(KeyRight);
    });
    // Both countdowns begin at the same moment, just before the wait, which keeps the 60 ms
    // between them exact.
    m.screen.onLevelCaption = [&] {
        press.SetEnabled(true);
        release.SetEnabled(true);
    };
    m.game.BBNeuClick();
    m.screen.onLevelCaption = nullptr;

    QVERIFY(m.State().Running);
    QCOMPARE(m.State().PlayerX, 105);
    QVERIFY(!m.game.TickerAt(Game::TRe).Enabled());
}

// A second click during the wait runs a whole restart inside the first; the
// outer one then finds its second over and only finishes its last step.
void TestGameFlow::restartNestedInTheRestartWait()
{
    Match m;
    m.StartFenced();
    m.time.Advance(25500);
    int nested = 0;
    Ticker* clickAgain = nullptr;
    Ticker once(m.time, 300, false, [&] {
        // Has to come before the click. The nested restart waits a second itself, and a ticker
        // still running would click again every 300 ms inside it.
        clickAgain->SetEnabled(false);
        ++nested;
        m.game.BBNeuClick();
    });
    clickAgain = &once;
    once.SetEnabled(true);
    const int refreshes = m.screen.listRefreshes;
    const std::int64_t clicked = m.time.Now();
    m.game.BBNeuClick();

    QCOMPARE(nested, 1);
    // The nested click comes after 300 ms and waits its own full second, 1300 ms together. The
    // outer wait is over by then and adds no second of its own; the few milliseconds above that
    // are leeway for the waiting.
    QVERIFY(m.time.Now() - clicked >= 1300 && m.time.Now() - clicked < 1310);
    QCOMPARE(m.screen.listRefreshes, refreshes + 2);
    QCOMPARE(m.screen.restartFocusReleases, 2);
    QVERIFY(m.State().Running);
    QVERIFY(m.game.TickerAt(Game::TH1).Enabled() && m.game.TickerAt(Game::TH2).Enabled() && m.game.TickerAt(Game::TRi).Enabled() && m.game.TickerAt(Game::TZeit).Enabled());
    QCOMPARE(m.LevelTickers(), QList<bool>(6, false));
    QCOMPARE(m.screen.level, QStringLiteral("Stufe 1"));
}

// Two games alike, one of them paused for five seconds while the clock is
// 300 ms into its eleventh second and the square is 20 ms into a step: after
// the pause it goes on exactly as the other one, tick for tick.
void TestGameFlow::pauseHoldsTheGameAndResumesExactly()
{
    Match paused;
    Match steady;
    for (Match* m : {&paused, &steady}) {
        m->StartFenced();
        m->time.Advance(10280);
        m->game.ArrowKeyDown(KeyLeft);
        m->time.Advance(20);
    }
    // Taken before the pause, so the comparison after five seconds also shows that pausing by
    // itself changes nothing in the snapshot.
    const Snapshot atPause(paused);
    paused.game.TogglePause();
    QVERIFY(paused.game.Paused());
    QVERIFY(paused.screen.pauseShown);
    paused.time.Advance(5000);
    QVERIFY(Snapshot(paused) == atPause);
    for (Ticker* ticker : paused.Tickers())
        QVERIFY(ticker->Held());

    paused.game.TogglePause();
    QVERIFY(!paused.game.Paused());
    QVERIFY(!paused.screen.pauseShown);
    // The square's step and the clock's second go on where they stopped.
    paused.time.Advance(30);
    QCOMPARE(paused.State().PlayerX, 95);
    steady.time.Advance(30);
    for (Match* m : {&paused, &steady})
        m->game.ArrowKeyUp(KeyLeft);
    paused.time.Advance(669);
    QCOMPARE(paused.screen.clock, QStringLiteral("00:10"));
    paused.time.Advance(1);
    QCOMPARE(paused.screen.clock, QStringLiteral("00:11"));
    steady.time.Advance(670);
    QVERIFY(Snapshot(paused) == Snapshot(steady));
    // These seconds lead from 00:11 to 00:36 and so over two level changes, which must also come
    // at the same moment in both games.
    for (int second = 0; second < 25; ++second) {
        paused.time.Advance(1000);
        steady.time.Advance(1000);
        QVERIFY2(Snapshot(paused) == Snapshot(steady), qPrintable(paused.screen.clock));
    }
}

void TestGameFlow::pauseDoesNothingOutsideARunningGame_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("before the first game") << "before";
    QTest::newRow("after a crash") << "crashed";
    QTest::newRow("in the restart wait") << "restart wait";
}

void TestGameFlow::pauseDoesNothingOutsideARunningGame()
{
    QFETCH(QString, when);
    Match m;
    // The checks in this lambda return only from the lambda when they fail; the test is still
    // marked as failed.
    const auto tryToPause = [&] {
        const Snapshot before(m);
        m.game.TogglePause();
        QVERIFY(!m.game.Paused());
        QVERIFY(!m.screen.pauseShown);
        QVERIFY(Snapshot(m) == before);
    };
    if (when == "before") {
        tryToPause();
        m.time.Advance(500);
        // The movers run before the first game too, and the refused pause must not have stopped
        // them.
        QVERIFY(!m.game.TickerAt(Game::TH1).Held());
        return;
    }
    m.StartFenced();
    m.time.Advance(3000);
    if (when == "crashed") {
        m.CrashIntoTheFence();
        tryToPause();
        return;
    }
    bool tried = false;
    Ticker inTheWait(m.time, 300, false, [&] {
        // The ticker is left on and comes due several times in the one-second wait; only the first
        // time counts.
        if (!std::exchange(tried, true))
            tryToPause();
    });
    m.screen.onLevelCaption = [&] { inTheWait.SetEnabled(true); };
    m.game.BBNeuClick();
    m.screen.onLevelCaption = nullptr;
    QVERIFY(tried);
    // An attempt to pause during the wait is dropped, not kept for later, unlike PauseOnLeaving.
    QVERIFY(!m.game.Paused());
}

// "Mehr Spass" during a pause: the same new game as without the pause.
void TestGameFlow::restartEndsThePause()
{
    Match paused;
    Match steady;
    for (Match* m : {&paused, &steady}) {
        m->StartFenced();
        m->time.Advance(12345);
    }
    paused.game.TogglePause();
    paused.time.Advance(2000);
    for (Match* m : {&paused, &steady})
        m->game.BBNeuClick();
    QVERIFY(!paused.game.Paused());
    QVERIFY(!paused.screen.pauseShown);
    QVERIFY(Snapshot(paused) == Snapshot(steady));
    // At the click the clock was 345 ms into a second, in the paused game too. The next tick comes
    // 655 ms later, inside the restart's wait.
    QCOMPARE(paused.screen.clock, QStringLiteral("00:01"));
    paused.time.Advance(3000);
    steady.time.Advance(3000);
    QVERIFY(Snapshot(paused) == Snapshot(steady));
}

// A press in a pause starts no step; a release in it stops the step, so the
// square does not walk off by itself after the pause.
void TestGameFlow::arrowKeysDuringAPause()
{
    Match m;
    m.StartFenced();
    m.game.TogglePause();
    m.game.ArrowKeyDown(KeyLeft);
    QVERIFY(!m.game.TickerAt(Game::TLi).Enabled());
    m.game.TogglePause();
    m.time.Advance(200);
    QCOMPARE(m.State().PlayerX, 100);

    // The second half: the step is 20 ms under way when the pause begins. Without the release it
    // would come 30 ms after the pause ends.
    m.game.ArrowKeyDown(KeyRight);
    m.time.Advance(20);
    m.game.TogglePause();
    m.game.ArrowKeyUp(KeyRight);
    m.game.TogglePause();
    m.time.Advance(200);
    QCOMPARE(m.State().PlayerX, 100);
}

void TestGameFlow::leavingPausesOnlyARunningGame_data()
{
    QTest::addColumn<QString>("when");
    // Whether the game is expected to be paused once everything, including a restart's wait, is
    // over.
    QTest::addColumn<bool>("pauses");
    QTest::newRow("in a game") << "playing" << true;
    QTest::newRow("before the first game") << "before" << false;
    QTest::newRow("after a crash") << "crashed" << false;
    QTest::newRow("in the restart wait: after it") << "restart wait" << true;
    QTest::newRow("in the restart wait, then a crash") << "crash in the wait" << false;
}

void TestGameFlow::leavingPausesOnlyARunningGame()
{
    QFETCH(QString, when);
    QFETCH(bool, pauses);
    Match m;
    if (when != "before") {
        m.StartFenced();
        m.time.Advance(3000);
    }
    if (when == "crashed")
        m.CrashIntoTheFence();
    // Matches both rows that leave during the wait, "restart wait" and "crash in the wait".
    if (when.contains("wait")) {
        bool left = false;
        Ticker inTheWait(m.time, 300, false, [&] {
            if (std::exchange(left, true))
                return;
            m.game.PauseOnLeaving();
            // Leaving during the wait does not pause at once. It is remembered, and the pause
            // begins when the restart has finished with a running game.
            QVERIFY(!m.game.Paused());
            if (when == "crash in the wait")
                m.game.GameOver();
        });
        m.screen.onLevelCaption = [&] { inTheWait.SetEnabled(true); };
        m.game.BBNeuClick();
        m.screen.onLevelCaption = nullptr;
        QVERIFY(left);
    } else {
        m.game.PauseOnLeaving();
    }
    QCOMPARE(m.game.Paused(), pauses);
    QCOMPARE(m.screen.pauseShown, pauses);
    if (when == "crash in the wait") { // the leave is forgotten with the game
        // A further restart that runs to its end would bring out a leave that was still
        // remembered.
        m.game.BBNeuClick();
        QVERIFY(!m.game.Paused());
    }
}

QTEST_GUILESS_MAIN(TestGameFlow)
#include "tst_gameflow.moc"
