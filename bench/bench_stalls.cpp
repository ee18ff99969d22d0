// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Stall benchmark: the game's own window in the current folder, watched by a
// 5 ms timer from before the window is built; prints the longest gap between
// two of its ticks, that is the longest time the event loop stood still, and
// the peak memory. What the folder holds decides the input (a huge score
// line, a huge table, a huge song); the action says what the player does:
//
//   bench_stalls start [seconds]   start up and wait            (default 4 s)
//   bench_stalls save  [seconds]   start up, save a score after 1 s
//   bench_stalls lock  [seconds]   the same while a stopped process holds the
//                                  score file's lock
//   bench_stalls crash [seconds]   start up, start a game after 1 s (which
//                                  opens the crash sounds) and crash it
//   bench_stalls song  [seconds]   start up, change the song after 1 s (which
//                                  opens the sound output)
//   bench_stalls esc   [seconds]   start up, save a score after 1 s and press
//                                  Esc at once; prints too how long after Esc
//                                  the process ended and whether the score
//                                  and every line before it are in the file
//
// A third argument, in milliseconds, makes every read of the score file wait
// that long first: a slow disk.

#include "program.h"
#include "qttimesource.h"
#include "screenupdates.h"
#include "slowfilecalls.h"
#include "stoppedlockholder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace {

long PeakMemoryKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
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

// The same clock in every process of the machine.
qint64 MonotonicMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool Is(const char* action, const char* name)
{
    return std::strcmp(action, name) == 0;
}

void SaveScore(TForm1& form1)
{
    form1.findChild<QLineEdit*>(QStringLiteral("EName"))->setText(QStringLiteral("Bench"));
    form1.findChild<QPushButton*>(QStringLiteral("BBSpeichern"))->click();
}

// As the player presses it: the key goes to the window, whose router quits.
void PressEscape(TForm1& form1)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&form1, &press);
}

// The game, as main() runs it; `escAt` gets the monotonic time of the Esc.
int RunGame(int argc, char* argv[], const char* action, int seconds, qint64* escAt)
{
    std::optional<StoppedLockHolder> holder;
    if (Is(action, "lock"))
        holder.emplace();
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
    auto program = std::make_unique<Program>(time);
    TForm1& form1 = program->Form1();
    QObject::connect(&form1, &TForm1::Closed, &application, &QApplication::quit);
    program->Show();
    QTimer::singleShot(1000, [&] { RunReportingFailures([&] {
        if (Is(action, "save") || Is(action, "lock") || Is(action, "esc"))
            SaveScore(form1);
        if (Is(action, "esc")) {
            *escAt = MonotonicMs();
            PressEscape(form1);
        } else if (Is(action, "crash")) {
            form1.findChild<QPushButton*>(QStringLiteral("BStart"))->click();
            form1.GameModel().GameOver();
        } else if (Is(action, "song")) {
            form1.findChild<QPushButton*>(QStringLiteral("BVor"))->click();
        }
    }); });
    QTimer::singleShot(seconds * 1000, &application, &QApplication::quit);
    QApplication::exec();
    std::printf("%-6s longest stall %6lld ms (from %lld ms), peak memory %.1f MB\n", action, watch.longest,
                watch.longestAt, PeakMemoryKb() / 1024.0);
    std::fflush(stdout);
    program.reset();
    return 0;
}

QByteArrayList FileLines()
{
    QFile file(QStringLiteral("Highscores.dat"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().split('\n');
}

// The game runs in a child; this process sees it end.
int RunGameAndWatchItsEnd(int argc, char* argv[], int seconds)
{
    const qsizetype linesBefore = FileLines().size();
    int channel[2];
    if (::pipe(channel) != 0)
        return 1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        qint64 escAt = 0;
        RunGame(argc, argv, "esc", seconds, &escAt);
        if (::write(channel[1], &escAt, sizeof escAt) != sizeof escAt)
            ::_exit(1);
        return 0; // the rest of the program's end runs as in the game
    }
    ::close(channel[1]);
    qint64 escAt = 0;
    QFile fromChild;
    const bool told = fromChild.open(channel[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)
        && fromChild.read(reinterpret_cast<char*>(&escAt), sizeof escAt) == sizeof escAt;
    ::waitpid(child, nullptr, 0);
    const qint64 endedAt = MonotonicMs();
    const QByteArrayList lines = FileLines();
    const bool kept = lines.contains("00000     Bench\r") && lines.size() == linesBefore + 1;
    std::printf("esc    process ended %lld ms after Esc; the score and every line before it in the file: %s\n",
                told ? endedAt - escAt : -1, kept ? "yes" : "no");
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const char* action = argc > 1 ? argv[1] : "start";
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 4;
    const int readDelayMs = argc > 3 ? std::atoi(argv[3]) : 0;
    std::optional<SlowFileCalls> slowReads;
    if (readDelayMs > 0)
        slowReads.emplace(SlowFileCalls::ReadsOf, QDir::current().absoluteFilePath("Highscores.dat"), readDelayMs);
    if (Is(action, "esc"))
        return RunGameAndWatchItsEnd(argc, argv, seconds);
    qint64 escAt = 0;
    return RunGame(argc, argv, action, seconds, &escAt);
}
