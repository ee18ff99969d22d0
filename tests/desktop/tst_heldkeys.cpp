// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "heldarrow.h"
#include "screenupdates.h"

#include <QApplication>
#include <QTest>


// An arrow key held down on a real X server, pressed and released through
// XTEST, at the usual key repeat settings: the square's move ticker is
// switched on once at the press and off once at the release, however the
// server repeats the key, and the square makes the steps that came due in
// between. How evenly it steps is the machine's as much as the game's; the
// held-keys benchmark prints that.
class TestHeldKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void heldArrowStepsUntilTheRelease_data();
    void heldArrowStepsUntilTheRelease();

private:
    HeldArrowRig rig_;
};

void TestHeldKeys::initTestCase()
{
    const QString why = rig_.SetUp();
    if (why.startsWith(QStringLiteral("needs")))
        QSKIP(qPrintable(why));
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

// Each setting is a test of its own in the build (run as
// `tst_heldkeys heldArrowStepsUntilTheRelease:<tag>`), on its own display.
void TestHeldKeys::heldArrowStepsUntilTheRelease_data()
{
    QTest::addColumn<QStringList>("repeat");
    QTest::newRow("660-25") << QStringList{"r", "rate", "660", "25"};
    QTest::newRow("200-40") << QStringList{"r", "rate", "200", "40"};
    QTest::newRow("150-60") << QStringList{"r", "rate", "150", "60"};
    QTest::newRow("off") << QStringList{"r", "off"};
}

// A countdown restarted by each repeated key shows as a second switch-on, and
// at a repeat faster than the pace as (almost) no steps; a ticker switched off
// by the server's repeated releases as more than one switch-off; repeated
// keys that step the square themselves as more steps than the ticker makes.
// A busy machine wakes the ticker late, and a late wake-up makes one step
// however late it is: the steps owed are those of the held time less the
// time the steps came late. A step due right at the release may come after
// it, and one more may be late at the end; a ticker that stopped stepping
// before the release misses more.
void TestHeldKeys::heldArrowStepsUntilTheRelease()
{
    QFETCH(QStringList, repeat);
    QVERIFY(HeldArrowRig::SetKeyRepeat(repeat));
    constexpr int Runs = 20, HoldMs = 1100;
    QStringList misses;
    for (int run = 1; run <= Runs; ++run) {
        const Hold hold = rig_.HoldArrow(HoldMs);
        const bool once = hold.on.size() == 1 && hold.off.size() == 1;
        const qint64 nominal = hold.Held() / Hold::Pace;
        const qint64 owed = (hold.Held() - hold.LateMs()) / Hold::Pace;
        if (!once || hold.steps.size() > nominal + 1 || hold.steps.size() < owed - 2)
            misses.append(QStringLiteral("run %1: %2").arg(run).arg(hold.Describe()));
    }
    QVERIFY2(rig_.Running(), "the square ran into something");
    QVERIFY2(misses.isEmpty(), qPrintable(misses.join(QLatin1Char('\n'))));
}

int main(int argc, char* argv[])
{
    PreferPlainScreenUpdates(); // as the game does
    QApplication application(argc, argv);
    TestHeldKeys test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_heldkeys.moc"
