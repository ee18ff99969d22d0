// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failure.h"
#include "ticker.h"
#include "virtualtime.h"
#include "waitms.h"

#include <QTest>

#include <type_traits>

// A copied or moved ticker would leave its countdown calling the old object.
static_assert(!std::is_copy_constructible_v<Ticker> && !std::is_copy_assignable_v<Ticker> &&
              !std::is_move_constructible_v<Ticker> && !std::is_move_assignable_v<Ticker>);

// Each test builds its own VirtualTime and moves it by Advance or WaitMs, so tick times can be
// compared as exact millisecond lists, counted from 0, without tolerance for a busy machine.
class TestTime : public QObject {
    Q_OBJECT
private slots:
    void firstTickComesOneIntervalAfterSwitchingOn();
    void switchingOnAgainKeepsTheCountdown();
    void switchingOffCancelsAndOnRestartsTheCountdown();
    void handlerMaySwitchItsOwnTicker();
    void missedTicksDoNotPileUp();
    void heldTickerKeepsItsPhase_data();
    void heldTickerKeepsItsPhase();
    void waitMsSurvivesACounterWrap_data();
    void waitMsSurvivesACounterWrap();
    void waitMsDrainsAtLeastOnce();
    void runReportingFailuresReportsAFailureAndGoesOn();
};

void TestTime::firstTickComesOneIntervalAfterSwitchingOn()
{
    VirtualTime time;
    QList<std::int64_t> ticks;
    Ticker ticker(time, 50, true, [&] { ticks.append(time.Now()); });
    time.Advance(160);
    QCOMPARE(ticks, (QList<std::int64_t>{50, 100, 150}));
}

// Time stands at 30, 70 and 110 after the three advances. If switching on again restarted the
// countdown, the call at 30 would move the tick to 80 and the one at 70 to 120, and the list would
// be empty.
void TestTime::switchingOnAgainKeepsTheCountdown()
{
    VirtualTime time;
    QList<std::int64_t> ticks;
    Ticker ticker(time, 50, true, [&] { ticks.append(time.Now()); });
    time.Advance(30);
    ticker.SetEnabled(true);
    time.Advance(40);
    ticker.SetEnabled(true);
    time.Advance(40);
    QCOMPARE(ticks, (QList<std::int64_t>{50, 100}));
}

void TestTime::switchingOffCancelsAndOnRestartsTheCountdown()
{
    VirtualTime time;
    QList<std::int64_t> ticks;
    Ticker ticker(time, 50, false, [&] { ticks.append(time.Now()); });
    time.Advance(100);
    QVERIFY(ticks.isEmpty());
    ticker.SetEnabled(true);
    time.Advance(70); // tick at 150
    ticker.SetEnabled(false);
    time.Advance(100);
    QCOMPARE(ticks, (QList<std::int64_t>{150}));
    // The earlier run ticked at 150 and would have reached 300 in its old rhythm; the expected 320
    // shows a full interval counted from this call.
    ticker.SetEnabled(true); // at 270
    time.Advance(60);
    QCOMPARE(ticks, (QList<std::int64_t>{150, 320}));
}

void TestTime::handlerMaySwitchItsOwnTicker()
{
    VirtualTime time;
    int ticks = 0;
    // The handler reaches its own ticker through this pointer, which has to be set before the
    // first Advance, as a tick would dereference null otherwise.
    Ticker* self = nullptr;
    Ticker other(time, 10, false, [] {});
    Ticker ticker(time, 20, true, [&] {
        ++ticks;
        self->SetEnabled(false);
        other.SetEnabled(true);
    });
    self = &ticker;
    time.Advance(100);
    QCOMPARE(ticks, 1);
    QVERIFY(!ticker.Enabled());
    QVERIFY(other.Enabled());
}

// A handler that is busy for 200 ms does not earn its 50 ms neighbour four
// ticks in a row afterwards, and is not fired again inside itself.
void TestTime::missedTicksDoNotPileUp()
{
    VirtualTime time;
    QList<std::int64_t> ticks;
    // Only the first tick waits. The due times 100, 150, 200 and 250 pass during that wait and
    // yield the single tick at 252; the next one counts 50 ms from there.
    bool waited = false;
    Ticker ticker(time, 50, true, [&] {
        ticks.append(time.Now());
        if (!waited) {
            waited = true;
            WaitMs(time, 200);
        }
    });
    time.Advance(320);
    QCOMPARE(ticks, (QList<std::int64_t>{50, 252, 302}));
}

// A 50 ms ticker, on from 0, and a script of "step@ms" (hold, resume, on,
// off) played to 400 ms.
void TestTime::heldTickerKeepsItsPhase_data()
{
    using Ticks = QList<std::int64_t>;
    QTest::addColumn<QString>("script");
    QTest::addColumn<Ticks>("ticks");
    // 30 ms are left at the hold, so the tick comes 30 ms after the resume: 320 + 30 = 350.
    QTest::newRow("mid-interval") << "hold@120 resume@320" << Ticks{50, 100, 350, 400};
    // The tick at 100 fires before the hold at 100, which leaves a whole interval to run.
    QTest::newRow("just after a tick") << "hold@100 resume@300" << Ticks{50, 100, 350, 400};
    QTest::newRow("for no time") << "hold@120 resume@120" << Ticks{50, 100, 150, 200, 250, 300, 350, 400};
    // The first hold leaves 30 ms; 10 of them run from 200 to 210, and the second hold keeps the
    // other 20, giving 320.
    QTest::newRow("again before the rest ran out")
        << "hold@120 resume@200 hold@210 resume@300" << Ticks{50, 100, 320, 370};
    // A second hold leaves the stored 30 ms alone.
    QTest::newRow("held twice") << "hold@120 hold@200 resume@300" << Ticks{50, 100, 330, 380};
    QTest::newRow("off while held") << "hold@120 off@150 resume@300" << Ticks{50, 100};
    QTest::newRow("on while held: a full interval") << "off@20 hold@30 on@40 resume@300" << Ticks{350, 400};
    // Switching off drops the 30 ms left, so the resume is followed by 350, not 330.
    QTest::newRow("off and on while held") << "hold@120 off@130 on@140 resume@300" << Ticks{50, 100, 350, 400};
    QTest::newRow("resumed without a hold") << "resume@120" << Ticks{50, 100, 150, 200, 250, 300, 350, 400};
}

void TestTime::heldTickerKeepsItsPhase()
{
    QFETCH(QString, script);
    QFETCH(QList<std::int64_t>, ticks);
    VirtualTime time;
    QList<std::int64_t> fired;
    Ticker ticker(time, 50, true, [&] { fired.append(time.Now()); });
    for (const QString& step : script.split(QLatin1Char(' '))) {
        const QStringList parts = step.split(QLatin1Char('@'));
        // Script times are absolute while Advance takes a distance, so the steps must be in
        // ascending order.
        time.Advance(parts[1].toInt() - time.Now());
        if (parts[0] == "hold")
            ticker.Hold();
        else if (parts[0] == "resume")
            ticker.Resume();
        else
            ticker.SetEnabled(parts[0] == "on");
    }
    // A tick due at exactly 400 still counts, as several rows expect.
    time.Advance(400 - time.Now());
    QCOMPARE(fired, ticks);
}

void TestTime::waitMsSurvivesACounterWrap_data()
{
    QTest::addColumn<quint32>("startTick");
    QTest::newRow("no wrap") << 1000u;
    // 0xFFFFFE00 lies 512 below the wrap, so the counter passes zero about halfway through the
    // 1000 ms wait.
    QTest::newRow("wraps during the wait") << 0xFFFFFE00u;
    QTest::newRow("wraps at once") << 0xFFFFFFFFu;
}

void TestTime::waitMsSurvivesACounterWrap()
{
    QFETCH(quint32, startTick);
    VirtualTime time(startTick);
    int ticks = 0;
    Ticker ticker(time, 100, true, [&] { ++ticks; });
    WaitMs(time, 1000);
    // The wait may overrun by one millisecond; the ticker's eleventh tick would be due at 1100, so
    // the count is 10 either way.
    QVERIFY(time.Now() >= 1000 && time.Now() <= 1001);
    QCOMPARE(ticks, 10);
}

namespace {
// Counts the calls WaitMs makes to ProcessMessages and still passes each one on to VirtualTime.
class CountingTime : public VirtualTime {
public:
    int drains = 0;
    void ProcessMessages() override
    {
        ++drains;
        VirtualTime::ProcessMessages();
    }
};
} // namespace

void TestTime::waitMsDrainsAtLeastOnce()
{
    CountingTime time;
    WaitMs(time, 0);
    QCOMPARE(time.drains, 1);
    // A negative wait must act like a zero one: one drain and back, bringing the running total to
    // 2.
    WaitMs(time, -5);
    QCOMPARE(time.drains, 2);
}

void TestTime::runReportingFailuresReportsAFailureAndGoesOn()
{
    QStringList reported;
    const FailureReporter before = SetFailureReporter([&](const QString& text) { reported.append(text); });
    int stepsDone = 0;
    RunReportingFailures([&] {
        ++stepsDone;
        throw Failure(QStringLiteral("Stream-Schreibfehler"));
        ++stepsDone; // never reached
    });
    RunReportingFailures([&] { ++stepsDone; });
    // The old reporter goes back before the comparisons, because a failing QCOMPARE returns at
    // once and would leave a reporter installed that refers to the dead local list.
    SetFailureReporter(before);
    QCOMPARE(reported, QStringList{QStringLiteral("Stream-Schreibfehler")});
    QCOMPARE(stepsDone, 2);
}

QTEST_GUILESS_MAIN(TestTime)
#include "tst_time.moc"
