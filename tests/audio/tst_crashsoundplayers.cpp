// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "crashsoundplayers.h"
#include "failure.h"
#include "fakemediaplayer.h"

#include <QTest>

// Checks which of three crash sounds CrashSoundPlayers plays for an elapsed time, and what a
// missing sound file does. The players are fakes that record their commands, so no sound is made.
// Prepare has to come before Play, as it opens one file in each player.
class TestCrashSoundPlayers : public QObject {
    Q_OBJECT
private slots:
    void crashSoundBands_data();
    void crashSoundBands();
    void crashSoundThatFailsToOpenStopsThePreparation();
};

void TestCrashSoundPlayers::crashSoundBands_data()
{
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<int>("player");
    QTest::newRow("0") << 0 << 0;
    // The edges belong to the lower band: 30 still plays the first sound and 60 the second.
    QTest::newRow("30") << 30 << 0;
    QTest::newRow("31") << 31 << 1;
    QTest::newRow("60") << 60 << 1;
    QTest::newRow("61") << 61 << 2;
    QTest::newRow("600") << 600 << 2;
}

void TestCrashSoundPlayers::crashSoundBands()
{
    QFETCH(int, elapsed);
    QFETCH(int, player);
    FakeMediaPlayer players[3];
    CrashSoundPlayers sounds(players[0], players[1], players[2]);
    sounds.Prepare();
    QCOMPARE(players[0].openFile, QStringLiteral("Fail.mp3"));
    QCOMPARE(players[1].openFile, QStringLiteral("Fail2.mp3"));
    QCOMPARE(players[2].openFile, QStringLiteral("GG.mp3"));
    sounds.Play(elapsed);
    sounds.Play(elapsed); // a crash found twice in one step asks the same player again
    // The first entry comes from Prepare, so it is left out; the players not chosen must have
    // nothing after it.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(players[i].commands.mid(1), i == player ? QStringList({"play", "play"}) : QStringList());
}

void TestCrashSoundPlayers::crashSoundThatFailsToOpenStopsThePreparation()
{
    FakeMediaPlayer players[3];
    players[1].missing = QStringList{"Fail2.mp3"};
    CrashSoundPlayers sounds(players[0], players[1], players[2]);
    QVERIFY_THROWS_EXCEPTION(Failure, sounds.Prepare());
    QCOMPARE(players[0].openFile, QStringLiteral("Fail.mp3"));
    QVERIFY(players[1].openFile.isEmpty());
    // Prepare opens the players in order, so the third is never reached.
    QVERIFY(players[2].commands.isEmpty());
    // 45 lies in the band from 31 to 60, whose player has no open file.
    QVERIFY_THROWS_EXCEPTION(Failure, sounds.Play(45));
}

QTEST_GUILESS_MAIN(TestCrashSoundPlayers)
#include "tst_crashsoundplayers.moc"
