// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Stall benchmark: the game's own window in the current folder, watched by a
// 5 ms timer from before the window is built; prints the longest gap between
// two of its ticks, that is the longest time the event loop stood still, and
// the peak memory. What the folder holds decides the input (a huge score
// line, a huge song); the action says what the player does:
//
//   bench_stalls start [seconds]   start up and wait            (default 4 s)
//   bench_stalls save  [seconds]   start up, save a score after 1 s
//   bench_stalls lock  [seconds]   the same while a stopped process holds the
//                                  score file's lock
//   bench_stalls crash [seconds]   start up, start a game after 1 s (which
//                                  opens the crash sounds) and crash it
//   bench_stalls song  [seconds]   start up, change the song after 1 s (which
//                                  opens the sound output)

#include "program.h"
#include "qttimesource.h"
#include "screenupdates.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QTimer>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

long PeakMemoryKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A second copy of the game stopped in the middle of its save.
pid_t StoppedLockHolder()
{
    const pid_t child = ::fork();
    if (child == 0) {
        QLockFile lock(QStringLiteral("Highscores.dat.lock"));
        lock.tryLock();
        ::raise(SIGSTOP);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, WUNTRACED);
    return child;
}

struct StallWatch {
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    qint64 longestAt = 0;

    void Tick()
    {
        const qint64 now = clock.elapsed();
        if (now - last > longest) {
            longest = now - last;
            longestAt = last;
        }
        last = now;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    const char* action = argc > 1 ? argv[1] : "start";
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 4;
    const pid_t holder = std::strcmp(action, "lock") == 0 ? StoppedLockHolder() : 0;

    PreferPlainScreenUpdates();
    QApplication application(argc, argv);
    StallWatch watch;
    watch.clock.start();
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [&] { watch.Tick(); });
    ticks.start(5);

    // A box would wait for the player: the text is printed instead.
    SetFailureReporter([&](const QString& text) {
        std::printf("box at %lld ms: %s\n", watch.clock.elapsed(), qPrintable(text));
    });
    QtTimeSource time;
    Program program(time);
    TForm1& form1 = program.Form1();
    program.Show();
    QTimer::singleShot(1000, [&] { RunReportingFailures([&] {
        if (std::strcmp(action, "save") == 0 || std::strcmp(action, "lock") == 0) {
            form1.findChild<QLineEdit*>(QStringLiteral("EName"))->setText(QStringLiteral("Bench"));
            form1.findChild<QPushButton*>(QStringLiteral("BBSpeichern"))->click();
        } else if (std::strcmp(action, "crash") == 0) {
            form1.findChild<QPushButton*>(QStringLiteral("BStart"))->click();
            form1.GameModel().GameOver();
        } else if (std::strcmp(action, "song") == 0) {
            form1.findChild<QPushButton*>(QStringLiteral("BVor"))->click();
        }
    }); });
    QTimer::singleShot(seconds * 1000, &application, &QApplication::quit);
    QApplication::exec();
    if (holder > 0) {
        ::kill(holder, SIGKILL);
        ::waitpid(holder, nullptr, 0);
    }
    std::printf("%-6s longest stall %6lld ms (from %lld ms), peak memory %.1f MB\n", action, watch.longest,
                watch.longestAt, PeakMemoryKb() / 1024.0);
    return 0;
}
