// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The waits inside a handler, the same cases for both forms: this test is
// built once with each (BK_TESTED_WAIT_FORM), on virtual time.

#include "failure.h"
#include "failurerecorder.h"
#include "fakemediaplayer.h"
#include "fakescreen.h"
#include "fieldchecks.h"
#include "game.h"
#include "jukebox.h"
#include "ticker.h"
#include "virtualtime.h"
#include "waitms.h"

#include <QTest>

#include <deque>
#include <memory>

namespace {

// Handlers that run once, at a given virtual time, as a click would.
class Clicks {
public:
    explicit Clicks(VirtualTime& time) : time_(time) {}

    void At(std::int64_t ms, std::function<void()> handler)
    {
        std::unique_ptr<Ticker>* once = &tickers_.emplace_back();
        *once = std::make_unique<Ticker>(time_, int(ms - time_.Now()), true, [once, handler = std::move(handler)] {
            (*once)->SetEnabled(false);
            handler();
        });
    }

private:
    VirtualTime& time_;
    std::deque<std::unique_ptr<Ticker>> tickers_;
};

void AdvanceTo(VirtualTime& time, std::int64_t ms)
{
    time.Advance(ms - time.Now());
}

class SilentJukeboxScreen : public JukeboxScreen {
public:
    QString song;
    void SetSongCaption(const QString& caption) override { song = caption; }
    void SetLoopColour(Colour) override {}
    void SetButtonEnabled(Button, bool) override {}
    void ReleaseButtonFocus(Button) override {}
};

struct Match {
    VirtualTime time;
    FakeScreen screen;
    FakeCrashSounds sounds;
    Game game{time, screen, sounds, [] { return 1u; }};
    Clicks clicks{time};

    // The first game, the square fenced in gray so that nothing reaches it.
    Match()
    {
        game.DrawWalls();
        game.PlaceMovers();
        game.BStartClick();
        FenceTheStartPlace(Game::ForTests(game).Field());
    }
    bool LevelTickerOn() { return game.TickerAt(Game::TH3).Enabled(); }
};

} // namespace

class TestWaits : public QObject {
    Q_OBJECT
private slots:
    void restComesAfterTheWaitWithTheTicksGoingOn();
    void waitsEndLastBegunFirst_data();
    void waitsEndLastBegunFirst();
    void failingRestIsReportedAndTheOuterGoesOn();
    void endedProgramRunsNoRest();
    void secondRestartHoldsTheFirstsLastStep();
    void crashInTheRestartWaitLeavesAllTickersOff();
    void heldNextKeyPlaysTheSongChosenLast();
};

void TestWaits::restComesAfterTheWaitWithTheTicksGoingOn()
{
    VirtualTime time;
    int ticks = 0;
    int ticksAtRest = -1;
    std::int64_t restAt = -1;
    Ticker ticker(time, 100, true, [&] { ++ticks; });
    WaitMs(time, 1000, [&] {
        ticksAtRest = ticks;
        restAt = time.Now();
    });
    AdvanceTo(time, 1500);
    QVERIFY2(restAt >= 1000 && restAt <= 1002, qPrintable(QString::number(restAt)));
    QCOMPARE(ticksAtRest, 10);
    QCOMPARE(ticks, 15);
}

// Waits "name:begin+length", the first begun by the test at 0, each later
// one by a click at its time, inside the ones still on. Each rest notes
// "name@time"; it may come a millisecond late for each wait it was in.
void TestWaits::waitsEndLastBegunFirst_data()
{
    QTest::addColumn<QString>("waits");
    QTest::addColumn<QString>("rests");
    QTest::newRow("one") << "a:0+1000" << "a@1000";
    QTest::newRow("a shorter one inside") << "a:0+1000 b:300+100" << "b@400 a@1000";
    QTest::newRow("a longer one inside") << "a:0+1000 b:300+1000" << "b@1300 a@1300";
    QTest::newRow("two one after the other inside") << "a:0+1000 b:100+100 c:300+100" << "b@200 c@400 a@1000";
    QTest::newRow("one inside the one inside") << "a:0+1000 b:100+500 c:200+1000" << "c@1200 b@1200 a@1200";
    QTest::newRow("begun in the outer's last millisecond") << "a:0+1000 b:999+100" << "b@1099 a@1099";
    QTest::newRow("of no time inside") << "a:0+1000 b:500+0" << "b@500 a@1000";
}

void TestWaits::waitsEndLastBegunFirst()
{
    QFETCH(QString, waits);
    QFETCH(QString, rests);
    VirtualTime time;
    Clicks clicks(time);
    QStringList noted;
    QList<std::int64_t> late;
    const QStringList expected = rests.split(QLatin1Char(' '));
    std::function<void()> first;
    for (const QString& wait : waits.split(QLatin1Char(' '))) {
        const QString name = wait.section(QLatin1Char(':'), 0, 0);
        const int begin = wait.section(QLatin1Char(':'), 1).section(QLatin1Char('+'), 0, 0).toInt();
        const int length = wait.section(QLatin1Char('+'), 1).toInt();
        auto start = [&, name, length] {
            WaitMs(time, length, [&, name] {
                const QString expectedHere = expected.value(int(noted.size()));
                noted.append(name);
                late.append(time.Now() - expectedHere.section(QLatin1Char('@'), 1).toInt());
            });
        };
        if (begin == 0)
            first = start;
        else
            clicks.At(begin, start);
    }
    first();
    AdvanceTo(time, 3000);
    QStringList names;
    for (const QString& rest : expected)
        names.append(rest.section(QLatin1Char('@'), 0, 0));
    QCOMPARE(noted, names);
    for (std::int64_t ms : late)
        QVERIFY2(ms >= 0 && ms <= 3, qPrintable(QString::number(ms)));
}

// The rest is the handler's: a failure in it ends that handler alone.
void TestWaits::failingRestIsReportedAndTheOuterGoesOn()
{
    VirtualTime time;
    Clicks clicks(time);
    const FailureRecorder failures;
    bool outerRest = false;
    clicks.At(300, [&] { WaitMs(time, 100, [] { throw Failure(QStringLiteral("Kein MCI-Gerät geöffnet")); }); });
    RunReportingFailures([&] { WaitMs(time, 1000, [&] { outerRest = true; }); });
    AdvanceTo(time, 1500);
    QCOMPARE(failures.Reports(), QStringList{QStringLiteral("Kein MCI-Gerät geöffnet")});
    QVERIFY(outerRest);
}

void TestWaits::endedProgramRunsNoRest()
{
    if (QByteArray(BK_TESTED_WAIT_FORM) == "nested")
        QSKIP("A nested wait's rest runs as its loop returns, after the end too");
    VirtualTime time;
    Clicks clicks(time);
    QStringList rests;
    WaitMs(time, 1000, [&] { rests.append("outer"); });
    clicks.At(200, [&] { WaitMs(time, 100, [&] { rests.append("inner"); }); });
    clicks.At(250, [] { EndWaits(); });
    AdvanceTo(time, 3000);
    QVERIFY(rests.isEmpty());
    WaitMs(time, 100, [&] { rests.append("after"); });
    AdvanceTo(time, 3200);
    QCOMPARE(rests, QStringList{"after"});
}

// Two quick "Mehr Spass", 300 ms apart: the first one's second is over at
// 1000 ms, but its last step, the level tickers off, waits for the second
// one's, at 1300. A level ticker switched on in between stays on till then.
void TestWaits::secondRestartHoldsTheFirstsLastStep()
{
    Match m;
    AdvanceTo(m.time, 25500);
    m.clicks.At(25800, [&] { m.game.BBNeuClick(); });
    m.clicks.At(26000, [&] { Game::ForTests(m.game).TickerAt(Game::TH3).SetEnabled(true); });
    QList<GamePhase> phases;
    QList<bool> levelTicker;
    for (std::int64_t at : {26700, 26790}) {
        m.clicks.At(at, [&] {
            phases.append(m.game.Phase());
            levelTicker.append(m.LevelTickerOn());
        });
    }
    m.game.BBNeuClick();
    AdvanceTo(m.time, 26900);
    QCOMPARE(phases, (QList<GamePhase>{GamePhase::RestartWait, GamePhase::RestartWait}));
    QCOMPARE(levelTicker, (QList<bool>{true, true}));
    QCOMPARE(m.game.Phase(), GamePhase::Running);
    QVERIFY(!m.LevelTickerOn());
    QCOMPARE(m.screen.restartFocusReleases, 2);
}

// The square walks into its fence during the wait; the rest only switches
// tickers off, and the game stays over.
void TestWaits::crashInTheRestartWaitLeavesAllTickersOff()
{
    Match m;
    AdvanceTo(m.time, 3000);
    m.game.ArrowKeyDown(KeyLeft);
    m.game.BBNeuClick();
    AdvanceTo(m.time, 6000);
    QVERIFY(m.screen.dialogVisible);
    QCOMPARE(m.game.Phase(), GamePhase::Over);
    for (int id = 0; id < Game::TickerCount; ++id)
        QVERIFY2(!m.game.TickerAt(Game::TickerId(id)).Enabled(), Game::TickerTable[id].name);
}

// D held down: each repeat starts a song change inside the one before. Each
// opens the song chosen last, and that one plays.
void TestWaits::heldNextKeyPlaysTheSongChosenLast()
{
    VirtualTime time;
    FakeMediaPlayer music;
    SilentJukeboxScreen screen;
    Jukebox jukebox(music, time, screen);
    Clicks clicks(time);
    jukebox.PrepareMusic();
    music.commands.clear();
    for (std::int64_t at : {50, 120})
        clicks.At(at, [&] { jukebox.BVorClick(); });
    jukebox.BVorClick();
    AdvanceTo(time, 1000);
    const QString last = QStringLiteral("open ") + jukebox.Song().SongPath + QStringLiteral(".mp3");
    QCOMPARE(jukebox.Song().SongIndex, 4);
    QCOMPARE(music.commands,
             (QStringList{"stop", "stop", "stop", last, "play", last, "play", last, "play"}));
    QVERIFY(music.playing);
    QCOMPARE(screen.song, jukebox.Song().SongPath.section(QLatin1Char('/'), 1));
}

QTEST_GUILESS_MAIN(TestWaits)
#include "tst_waits.moc"
