// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failure.h"
#include "qttimesource.h"
#include "ticker.h"
#include "waitms.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <vector>

// The real time source: its counter runs, its tickers fire from Qt's event
// loop, and a busy wait on it ends.
class TestQtTime : public QObject {
    Q_OBJECT
private slots:
    void tickCountAdvances();
    void waitMsEndsAndHandlesTicks();
    void switchingOnAgainKeepsTheCountdown();
    void dueTogetherFireInOneWakeUpInCreationOrder();
    void switchedOffInTheSameWakeUpDoesNotFire();
    void aHandlerThatWaitsLetsTheOthersTick();
    void aLateWakeUpFiresOnce();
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

// Three countdowns on one grid: every wake-up fires all three, first to last
// as they were created, so the program wakes once per period, not thrice.
void TestQtTime::dueTogetherFireInOneWakeUpInCreationOrder()
{
    QtTimeSource time;
    std::vector<std::pair<std::int64_t, int>> fired; // wake-up, ticker
    std::vector<std::unique_ptr<Ticker>> tickers;
    for (int i = 0; i < 3; ++i)
        tickers.push_back(std::make_unique<Ticker>(time, 20, true, [&, i] { fired.emplace_back(time.WakeUps(), i); }));
    QVERIFY(QTest::qWaitFor([&] { return fired.size() >= 24; }, 10000));
    tickers.clear();

    QCOMPARE(time.WakeUps(), static_cast<std::int64_t>(fired.size() / 3));
    for (std::size_t i = 0; i < fired.size(); ++i)
        QCOMPARE(fired[i], std::make_pair(static_cast<std::int64_t>(i / 3 + 1), static_cast<int>(i % 3)));
}

void TestQtTime::switchedOffInTheSameWakeUpDoesNotFire()
{
    QtTimeSource time;
    int secondTicks = 0;
    std::unique_ptr<Ticker> second;
    Ticker first(time, 20, true, [&] { second->SetEnabled(false); });
    second = std::make_unique<Ticker>(time, 20, true, [&] { ++secondTicks; });
    QTest::qWait(100);
    QCOMPARE(secondTicks, 0);
}

// A modal box handles events inside its handler: the other tickers go on,
// and the waiting one does not start a second time inside itself.
void TestQtTime::aHandlerThatWaitsLetsTheOthersTick()
{
    QtTimeSource time;
    int othersDuringWait = 0;
    int waiting = 0;
    int maxWaiting = 0;
    bool waited = false;
    Ticker other(time, 10, true, [&] { othersDuringWait += waiting; });
    Ticker waiter(time, 10, true, [&] {
        maxWaiting = std::max(maxWaiting, ++waiting);
        if (!waited) {
            waited = true;
            QEventLoop box;
            QTimer::singleShot(150, &box, &QEventLoop::quit);
            box.exec();
        }
        --waiting;
    });
    QVERIFY(QTest::qWaitFor([&] { return waited && waiting == 0; }, 10000));
    // How many is the machine's pace; none would be the fault.
    QVERIFY(othersDuringWait >= 1);
    QCOMPARE(maxWaiting, 1);
}

// A handler that keeps the program busy for two and a half intervals: the
// ticks missed meanwhile come as one, and the next is a while off.
void TestQtTime::aLateWakeUpFiresOnce()
{
    QtTimeSource time;
    int ticks = 0;
    Ticker ticker(time, 100, true, [&] {
        if (++ticks == 1) {
            QElapsedTimer busy;
            busy.start();
            while (busy.elapsed() < 250) {
            }
        }
    });
    QVERIFY(QTest::qWaitFor([&] { return ticks == 1; }, 1000));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(ticks, 2);
}

QTEST_MAIN(TestQtTime)
#include "tst_qttime.moc"
