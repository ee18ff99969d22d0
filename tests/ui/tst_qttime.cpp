// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failure.h"
#include "qttimesource.h"
#include "ticker.h"
#include "waitms.h"

#include <QElapsedTimer>
#include <QTest>

// The real time source: its counter runs, its tickers fire from Qt's event
// loop, and a busy wait on it ends.
class TestQtTime : public QObject {
    Q_OBJECT
private slots:
    void tickCountAdvances();
    void waitMsEndsAndHandlesTicks();
    void switchingOnAgainKeepsTheCountdown();
};

void TestQtTime::tickCountAdvances()
{
    QtTimeSource time;
    const std::uint32_t before = time.TickCount();
    QTest::qWait(30);
    const auto passed = static_cast<std::int32_t>(time.TickCount() - before);
    QVERIFY2(passed >= 25, qPrintable(QString::number(passed)));
}

void TestQtTime::waitMsEndsAndHandlesTicks()
{
    QtTimeSource time;
    int ticks = 0;
    Ticker ticker(time, 10, true, [&] { ++ticks; });
    QElapsedTimer clock;
    clock.start();
    WaitMs(time, 100);
    QVERIFY(clock.elapsed() >= 99); // both clocks count whole milliseconds
    QVERIFY(ticks >= 1);
}

void TestQtTime::switchingOnAgainKeepsTheCountdown()
{
    QtTimeSource time;
    int ticks = 0;
    Ticker ticker(time, 60, true, [&] { ++ticks; });
    // Switched on again every 20 ms: a restarting countdown would never fire.
    for (int i = 0; i < 10; ++i) {
        QTest::qWait(20);
        ticker.SetEnabled(true);
    }
    QVERIFY(ticks >= 1);
}

QTEST_MAIN(TestQtTime)
#include "tst_qttime.moc"
