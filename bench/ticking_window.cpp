// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for the idle benchmark: the least plain Qt needs to show what the
// game shows before the first game. A window of the game's size with an arena
// image, and for each mover that wanders there a box of its size that
// steps 5 pixels at its ticker's interval and repaints the area it left and
// entered. Boxes that come due together step in one wake-up, and the screen
// is updated the way the game does it (plain image requests). No game rules,
// no sound, no labels.

#include "barewindow.h"
#include "game.h"
#include "movershape.h"
#include "playfield.h"
#include "screenupdates.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

constexpr int Step = 5;

class Arena : public QWidget {
public:
    explicit Arena(QWidget* parent) : QWidget(parent), image_(Playfield::Width, Playfield::Height, QImage::Format_RGB32)
    {
        setGeometry(10, 68, Playfield::Width, Playfield::Height);
        setAttribute(Qt::WA_OpaquePaintEvent);
        image_.fill(Qt::white);
        wakeUp_.setSingleShot(true);
        wakeUp_.setTimerType(Qt::PreciseTimer);
        connect(&wakeUp_, &QTimer::timeout, this, &Arena::StepDueBoxes);
        clock_.start();
    }

    // A box that wanders left and right on a row of its own.
    void AddBox(int intervalMs, int size)
    {
        boxes_.push_back({intervalMs, intervalMs, size, 10 + 50 * static_cast<int>(boxes_.size())});
        Arm();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        for (const QRect& rect : event->region())
            painter.drawImage(rect, image_, rect);
    }

private:
    struct Box {
        int intervalMs;
        qint64 dueAtMs;
        int size;
        int row;
        int x = 0;
        int dx = Step;
    };

    void StepDueBoxes()
    {
        const qint64 now = clock_.elapsed();
        for (Box& box : boxes_) {
            if (box.dueAtMs > now)
                continue;
            box.dueAtMs += box.intervalMs;
            const QRect before(box.x, box.row, box.size, box.size);
            if (box.x + box.dx < 0 || box.x + box.dx + box.size > Playfield::Width)
                box.dx = -box.dx;
            box.x += box.dx;
            const QRect after(box.x, box.row, box.size, box.size);
            QPainter painter(&image_);
            painter.fillRect(before, Qt::white);
            painter.fillRect(after, Qt::gray);
            update(before | after);
        }
        Arm();
    }

    void Arm()
    {
        const auto next = std::min_element(boxes_.begin(), boxes_.end(),
                                           [](const Box& a, const Box& b) { return a.dueAtMs < b.dueAtMs; });
        wakeUp_.start(static_cast<int>(std::max<qint64>(0, next->dueAtMs - clock_.elapsed())));
    }

    QImage image_;
    std::vector<Box> boxes_;
    QElapsedTimer clock_;
    QTimer wakeUp_;
};

} // namespace

int main(int argc, char* argv[])
{
    PreferPlainScreenUpdates();
    QApplication application(argc, argv);
    QWidget window;
    SetUpBareWindow(window, QStringLiteral("Ticking"));
    auto* arena = new Arena(&window);
    const std::pair<Game::TickerId, MoverIndex> wanderers[] = {
        {Game::TH1, H1}, {Game::TH2, H2}, {Game::TH3, H3}, {Game::TH4, H4}};
    for (const auto& [ticker, mover] : wanderers)
        arena->AddBox(Game::TickerTable[ticker].intervalMs, MoverShapes[mover].Size);
    window.show();
    return QApplication::exec();
}
