// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failure.h"
#include "failurerecorder.h"
#include "ticker.h"
#include "virtualtime.h"
#include "waitms.h"

#include <QTest>

#include <type_traits>

// A copied or moved ticker would leave its countdown calling the old object.
static_assert(!std::is_copy_constructible_v<Ticker> && !std::is_copy_assignable_v<Ticker> &&
              !std::is_move_constructible_v<Ticker> && !std::is_move_assignable_v<Ticker>);

class TestTime : public QObject {
    Q_OBJECT
private slots:
    void firstTickComesOneIntervalAfterSwitchingOn();
    void switchingOnAgainKeepsTheCountdown();
    void switchingOffCancelsAndOnRestartsTheCountdown();
    void handlerMaySwitchItsOwnTicker();
    void missedTicksDoNotPileUp();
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
    ticker.SetEnabled(true); // at 270
    time.Advance(60);
    QCOMPARE(ticks, (QList<std::int64_t>{150, 320}));
}

void TestTime::handlerMaySwitchItsOwnTicker()
{
    VirtualTime time;
    int ticks = 0;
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

void TestTime::waitMsSurvivesACounterWrap_data()
{
    QTest::addColumn<quint32>("startTick");
    QTest::newRow("no wrap") << 1000u;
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
    QVERIFY(time.Now() >= 1000 && time.Now() <= 1001);
    QCOMPARE(ticks, 10);
}

namespace {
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
    WaitMs(time, -5);
    QCOMPARE(time.drains, 2);
}

void TestTime::runReportingFailuresReportsAFailureAndGoesOn()
{
    const FailureRecorder failures;
    int stepsDone = 0;
    RunReportingFailures([&] {
        ++stepsDone;
        throw Failure(QStringLiteral("Stream-Schreibfehler"));
        ++stepsDone; // never reached
    });
    RunReportingFailures([&] { ++stepsDone; });
    QCOMPARE(failures.Reports(), QStringList{QStringLiteral("Stream-Schreibfehler")});
    QCOMPARE(stepsDone, 2);
}

QTEST_GUILESS_MAIN(TestTime)
#include "tst_time.moc"
