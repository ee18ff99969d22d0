// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Play benchmark: the game's own window, audio and tickers at level 7, every
// mover ticker on and the player moving (all four arrow keys held), for a
// given time. Prints CPU time per wall second, each ticker's measured/nominal
// tick-rate ratio, the peak memory, and the CPU time of each thread: the
// game's own (main) thread apart from the audio threads that decode and mix. Run it where the music and sounds are
// (the working folder of the game) and on a real or virtual X display.
//
//   bench_play [seconds]     (default 30)

#include "countingtime.h"
#include "processtimes.h"
#include "playfield.h"
#include "program.h"
#include "qttimesource.h"
#include "screenupdates.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

long PeakMemoryKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Keeps every mover off the square: they turn at gray, and the square,
// held in all four directions, only ever moves 5 pixels to and fro.
void FenceInPlayer(Playfield& field)
{
    for (auto [x1, y1, x2, y2] : {std::array{80, 180, 145, 185}, {80, 235, 145, 240}, {80, 180, 85, 240},
                                  {140, 180, 145, 240}})
        field.DrawBox(x1, y1, x2, y2, clGray, clGray);
}

void HoldArrows(QWidget& window)
{
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&window, &press);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    PreferPlainScreenUpdates();
    QApplication application(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;

    QtTimeSource realTime;
    CountingTime time(realTime);
    Program program(time);
    TForm1& form1 = program.Form1();
    program.Show();

    Game& game = form1.GameModel();
    double cpuAtStart = 0;
    std::map<std::string, ThreadTime> threadsAtStart;
    qint64 wallAtStart = 0;
    QTimer::singleShot(500, [&] {
        form1.findChild<QPushButton*>(QStringLiteral("BVor"))->click(); // music on
        form1.findChild<QPushButton*>(QStringLiteral("BStart"))->click();
        FenceInPlayer(Game::ForTests(game).Field());
        for (Game::TickerId id : {Game::THV1, Game::TH3, Game::THV2, Game::TH4, Game::TH5, Game::TH6})
            Game::ForTests(game).TickerAt(id).SetEnabled(true);
        HoldArrows(form1);
        cpuAtStart = CpuSeconds();
        threadsAtStart = ThreadTimes();
        wallAtStart = time.Elapsed();
    });
    QTimer::singleShot(500 + seconds * 1000, &application, &QApplication::quit);
    QApplication::exec();
    const double cpu = CpuSeconds() - cpuAtStart;
    const auto threadsAtEnd = ThreadTimes();
    const double wall = static_cast<double>(time.Elapsed() - wallAtStart) / 1000.0;

    bool allClose = true;
    std::printf("%-6s %8s %8s %8s\n", "ticker", "interval", "ticks", "ratio");
    for (int i = 0; i < Game::TickerCount; ++i) {
        const Ticker& ticker = game.TickerAt(Game::TickerId(i));
        // The game creates its tickers first of all countdowns, in the
        // table's order, so the first records are theirs, by TickerId.
        // Ticks within the measured span; the rate is taken from the first to
        // the last of them, so the phase at the start does not count.
        std::vector<qint64> span;
        for (qint64 t : time.Records()[i]->ticks)
            if (t > wallAtStart)
                span.push_back(t);
        double ratio = 0;
        if (span.size() >= 2) {
            const double measured = static_cast<double>(span.back() - span.front()) / (span.size() - 1);
            ratio = ticker.Interval() / measured;
        }
        allClose = allClose && ratio >= 0.99;
        std::printf("%-6s %8d %8zu %8.4f%s\n", Game::TickerTable[i].name, ticker.Interval(), span.size(), ratio,
                    ticker.Enabled() ? "" : "  (switched off: the game ended)");
    }
    std::printf("game still running at the end: %s\n", form1.State().Running ? "yes" : "no");
    std::printf("wall %.1f s, CPU %.2f s: %.2f %% of one core\n", wall, cpu, 100.0 * cpu / wall);
    PrintThreadTimes(threadsAtStart, threadsAtEnd, cpu, wall);
    std::printf("peak memory (max RSS): %.1f MB\n", PeakMemoryKb() / 1024.0);
    const bool lean = cpu / wall <= 0.02 && PeakMemoryKb() <= 45 * 1024;
    std::printf("every ratio >= 0.99: %s; CPU <= 2 %% and peak memory <= 45 MB: %s\n", allClose ? "yes" : "NO",
                lean ? "yes" : "NO");
    return allClose && form1.State().Running && lean ? 0 : 1;
}
