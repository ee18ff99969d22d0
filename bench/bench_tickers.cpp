// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Ticker fidelity: all fourteen tickers on at the game's intervals in the real
// Qt event loop, each tick drawing into the arena while the window repaints.
// Prints every ticker's measured/nominal tick-rate ratio. With --fullscreen
// the arena is enlarged as the game's fullscreen enlarges it on this screen
// (between whole sizes the costliest way: enlarged, then smoothed) and
// stands on a black window over the whole screen.
//
//   bench_tickers [seconds] [--fullscreen]     (default 20)

#include "game.h"
#include "playfield.h"
#include "playfieldview.h"
#include "qttimesource.h"
#include "screenarea.h"
#include "screenupdates.h"
#include "ticker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct Row {
    const char* name;
    int interval;
    int ticks = 0;
    int x = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    PreferPlainScreenUpdates();
    QApplication application(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
    const bool fullScreen = QApplication::arguments().contains(QStringLiteral("--fullscreen"));

    Playfield field;
    QWidget screen;
    screen.setPalette(QPalette(Qt::black));
    screen.setAutoFillBackground(true);
    PlayfieldView view(field, fullScreen ? &screen : nullptr);
    if (fullScreen) {
        const QRect whole = screen.screen()->geometry();
        const Enlargement enlargement = FillKeepingShape(QSize(854, 558), whole.size());
        view.SetScale(enlargement.scale);
        view.move(enlargement.offset + QPoint(10, 68) * enlargement.scale);
        screen.setGeometry(whole);
        screen.show();
        std::printf("fullscreen %dx%d, the arena %dx%d (%.3f times)\n", whole.width(), whole.height(), view.width(),
                    view.height(), enlargement.scale);
    } else {
        view.show();
    }

    std::vector<Row> rows;
    for (const Game::TickerRow& row : Game::TickerTable)
        rows.push_back({row.name, row.intervalMs});
    QtTimeSource time;
    std::vector<std::unique_ptr<Ticker>> tickers;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        const int y = 20 + static_cast<int>(i) * 25;
        tickers.push_back(std::make_unique<Ticker>(time, row.interval, true, [&row, &field, y] {
            ++row.ticks;
            // Erase and draw a 20-pixel box a step further, as a mover does.
            field.DrawBox(row.x, y, row.x + 20, y + 20, 0xFFFFFF, 0xFFFFFF);
            row.x = (row.x + 5) % 680;
            field.DrawBox(row.x, y, row.x + 20, y + 20, 0x808080, 0x808080);
        }));
    }

    QElapsedTimer clock;
    clock.start();
    // End half a second after the last whole second, so that no ticker's
    // last due tick coincides with the end of the measurement.
    QTimer::singleShot(seconds * 1000 + 500, &application, &QApplication::quit);
    QApplication::exec();
    const double elapsed = static_cast<double>(clock.elapsed());
    tickers.clear();

    bool allClose = true;
    std::printf("%-6s %8s %8s %8s %8s\n", "ticker", "interval", "ticks", "nominal", "ratio");
    for (const Row& row : rows) {
        const int nominal = static_cast<int>(elapsed / row.interval);
        const double ratio = static_cast<double>(row.ticks) / nominal;
        allClose = allClose && ratio >= 0.99;
        std::printf("%-6s %8d %8d %8d %8.4f\n", row.name, row.interval, row.ticks, nominal, ratio);
    }
    std::printf("elapsed %.0f ms; every ratio >= 0.99: %s\n", elapsed, allClose ? "yes" : "NO");
    return allClose ? 0 : 1;
}
