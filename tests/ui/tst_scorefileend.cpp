// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failure.h"
#include "filebytes.h"
#include "processmemory.h"
#include "program.h"
#include "qttimesource.h"
#include "slowfilecalls.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

// Esc right after a score was saved, while a huge score file is still being
// read from a slow disk or one that stopped answering: the game, as main()
// runs it, in a process of its own. The process must be gone within a
// second of Esc, and the score must be in the file after every line the
// file held.
class TestScoreFileEnd : public QObject {
    Q_OBJECT
private slots:
    void escDuringReadingKeepsTheScore_data();
    void escDuringReadingKeepsTheScore();
};

namespace {
// 5 MB: at 100 ms for each 64 KB read, eight seconds of reading.
constexpr int TableLines = 275000;
// A busy machine adds to the game's own end; the sanitizer triples it.
constexpr qint64 EndLimitMs = Sanitized() ? 3000 : 1000;

// The same clock in every process of the machine.
qint64 MonotonicMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The game with its score file on a disk that takes `readDelayMs` for each
// read: once its window shows, a crash, a name, "Speichern" and at once Esc,
// whose time goes to the standard output. The folder has no sounds: their
// failures are printed, as a box would wait for a player.
int RunGame(int argc, char* argv[], int readDelayMs)
{
    const SlowFileCalls slowDisk(SlowFileCalls::ReadsOf, QDir::current().absoluteFilePath("Highscores.dat"),
                                 readDelayMs);
    QApplication application(argc, argv);
    SetFailureReporter([](const QString& text) { std::printf("box: %s\n", qPrintable(text)); });
    QtTimeSource time;
    auto program = std::make_unique<Program>(time);
    TForm1& form1 = program->Form1();
    QObject::connect(&form1, &TForm1::Closed, &application, &QApplication::quit);
    program->Show();
    QTimer::singleShot(300, [&form1] {
        form1.findChild<QPushButton*>(QStringLiteral("BStart"))->click();
        Game::ForTests(form1.GameModel()).State().Elapsed = 57;
        RunReportingFailures([&form1] { form1.GameModel().GameOver(); });
        form1.findChild<QLineEdit*>(QStringLiteral("EName"))->setText(QStringLiteral("Ada"));
        form1.findChild<QPushButton*>(QStringLiteral("BBSpeichern"))->click();
        std::printf("esc %lld\n", MonotonicMs());
        std::fflush(stdout);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&form1, &escape);
    });
    return QApplication::exec();
}
} // namespace

void TestScoreFileEnd::escDuringReadingKeepsTheScore_data()
{
    QTest::addColumn<int>("readDelayMs");
    QTest::newRow("slow disk") << 100;
    QTest::newRow("disk that stopped answering") << SlowFileCalls::Stuck;
}

void TestScoreFileEnd::escDuringReadingKeepsTheScore()
{
    QFETCH(int, readDelayMs);
    QTemporaryDir folder;
    const QByteArray table = GeneratedTable(TableLines);
    WriteFileBytes(folder.filePath(QStringLiteral("Highscores.dat")), table);
    QProcess game;
    game.setWorkingDirectory(folder.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    game.setProcessEnvironment(environment);
    game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    qint64 endedAt = 0;
    connect(&game, &QProcess::finished, this, [&endedAt] { endedAt = MonotonicMs(); });
    game.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--game"), QString::number(readDelayMs)});

    QTRY_VERIFY_WITH_TIMEOUT(endedAt != 0, 30000);
    const QByteArray output = game.readAllStandardOutput();
    QVERIFY2(output.contains("esc "), output.constData());
    const qint64 escAt = output.sliced(output.indexOf("esc ") + 4).split('\n').front().toLongLong();
    qInfo("the game ended %lld ms after Esc", endedAt - escAt);
    QVERIFY2(endedAt - escAt < EndLimitMs, qPrintable(QString::number(endedAt - escAt)));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
    QCOMPARE(ReadFileBytes(folder.filePath(QStringLiteral("Highscores.dat"))), table + "00057     Ada\r\n");
}

int main(int argc, char* argv[])
{
    if (argc > 2 && qstrcmp(argv[1], "--game") == 0)
        return RunGame(argc, argv, std::atoi(argv[2]));
    QCoreApplication application(argc, argv);
    TestScoreFileEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scorefileend.moc"
