// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playfieldview.h"

#include "playfield.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// For each device pixel from `first` on, the raster pixel under its centre.
std::vector<int> RasterIndices(int first, int count, qreal origin, qreal scale, int size)
{
    std::vector<int> indices(count);
    for (int i = 0; i < count; ++i)
        indices[i] = std::clamp(static_cast<int>(std::floor((first + i + 0.5 - origin) / scale)), 0, size - 1);
    return indices;
}

} // namespace

PlayfieldView::PlayfieldView(const Playfield& field, QWidget* parent)
    : QWidget(parent),
      image_(reinterpret_cast<const uchar*>(field.Bits()), Playfield::Width, Playfield::Height,
             Playfield::Width * 4, QImage::Format_RGB32)
{
    setFixedSize(Playfield::Width, Playfield::Height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    field.SetChangeListener([this](const PixelRect& r) { MarkChanged(QRect(r.x, r.y, r.width, r.height)); });
}

// At a fractional scale the device pixels on the edge of a box also show the
// raster pixels beside it, and Qt repaints only device pixels that lie wholly
// inside the marked area; one raster pixel more on each side takes them in.
void PlayfieldView::MarkChanged(const QRect& rect)
{
    const qreal scale = devicePixelRatioF();
    update(scale == std::floor(scale) ? rect : rect.adjusted(-1, -1, 1, 1));
}

void PlayfieldView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const bool oneToOne = painter.deviceTransform().type() <= QTransform::TxTranslate;
    for (const QRect& rect : event->region()) {
        if (oneToOne)
            painter.drawImage(rect, image_, rect);
        else
            PaintScaled(painter, rect);
    }
}

// Scales the area by nearest neighbour into whole device pixels and puts them
// on the device one to one, so a partial repaint shows exactly what a whole
// one shows, with no seams where the areas meet.
void PlayfieldView::PaintScaled(QPainter& painter, const QRect& rect)
{
    const QTransform toDevice = painter.deviceTransform();
    const QRect device = toDevice.mapRect(QRectF(rect)).toAlignedRect();
    const qreal scale = toDevice.m11();
    const std::vector<int> columns = RasterIndices(device.x(), device.width(), toDevice.dx(), scale, Playfield::Width);
    const std::vector<int> rows = RasterIndices(device.y(), device.height(), toDevice.dy(), scale, Playfield::Height);
    QImage pixels(device.size(), QImage::Format_RGB32);
    for (int y = 0; y < device.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(image_.constScanLine(rows[y]));
        auto* to = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < device.width(); ++x)
            to[x] = from[columns[x]];
    }
    pixels.setDevicePixelRatio(scale);
    painter.drawImage(toDevice.inverted().map(QPointF(device.topLeft())), pixels);
}
