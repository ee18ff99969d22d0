// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game.h"
#include "movershape.h"
#include "playfield.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

// The arena of the bare benchmark windows: an image of the arena's size in
// which boxes of the movers' sizes step 5 pixels at their tickers'
// intervals and repaint the area they left and entered. Boxes that come due
// together step in one wake-up. No game rules.
class TickingArena : public QWidget {
public:
    explicit TickingArena(QWidget* parent) : QWidget(parent), image_(Playfield::Width, Playfield::Height, QImage::Format_RGB32)
    {
        setGeometry(10, 68, Playfield::Width, Playfield::Height);
        setAttribute(Qt::WA_OpaquePaintEvent);
        image_.fill(Qt::white);
        wakeUp_.setSingleShot(true);
        wakeUp_.setTimerType(Qt::PreciseTimer);
        connect(&wakeUp_, &QTimer::timeout, this, &TickingArena::StepDueBoxes);
        clock_.start();
    }

    // Each mover's ticker's box.
    void AddBoxes(std::initializer_list<std::pair<Game::TickerId, MoverIndex>> movers)
    {
        for (const auto& [ticker, mover] : movers)
            AddBox(Game::TickerTable[ticker].intervalMs, MoverShapes[mover].Size);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        for (const QRect& rect : event->region())
            painter.drawImage(rect, image_, rect);
    }

private:
    static constexpr int Step = 5;

    // A box that wanders left and right on a row of its own.
    void AddBox(int intervalMs, int size)
    {
        boxes_.push_back({intervalMs, intervalMs, size, 10 + 50 * static_cast<int>(boxes_.size())});
        Arm();
    }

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
