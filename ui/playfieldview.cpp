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

// The movers step up to a few hundred times a second, more often than a
// screen shows frames, and every repaint costs about as much as all the steps
// between two frames. A change waits at most a frame and a half, long enough
// for the next step of a mover to come and take it along.
constexpr int FrameMs = 16;
constexpr int LongestWaitMs = 25;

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
    showLate_.setSingleShot(true);
    showLate_.setTimerType(Qt::PreciseTimer);
    connect(&showLate_, &QTimer::timeout, this, &PlayfieldView::ShowChanged);
}

// A change a frame after the last repaint is shown at once, together with
// every other change before the paint; one that comes sooner waits for a
// later change to take it along.
void PlayfieldView::MarkChanged(const QRect& rect)
{
    AddChange(rect);
    if (paintDue_ || !sinceShown_.isValid() || sinceShown_.elapsed() >= FrameMs)
        ShowChanged();
    else if (!showLate_.isActive())
        showLate_.start(LongestWaitMs);
}

// A mover's step erases its box and draws it 5 pixels on: the two boxes
// overlap and are marked as one rectangle around both.
void PlayfieldView::AddChange(const QRect& rect)
{
    for (QRect& changed : changed_) {
        if (changed.intersects(rect)) {
            changed |= rect;
            return;
        }
    }
    changed_.push_back(rect);
}

// At a fractional scale the device pixels on the edge of a box also show the
// raster pixels beside it, and Qt repaints only device pixels that lie wholly
// inside the marked area; one raster pixel more on each side takes them in.
void PlayfieldView::ShowChanged()
{
    showLate_.stop();
    for (const QRect& rect : changed_)
        update(ViewArea(rect));
    changed_.clear();
    paintDue_ = true;
}

void PlayfieldView::SetScale(qreal scale)
{
    scale_ = scale;
    setFixedSize(qRound(Playfield::Width * scale), qRound(Playfield::Height * scale));
    for (QWidget* cover : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        cover->setGeometry(rect());
    update();
}

QRect PlayfieldView::ViewArea(const QRect& raster) const
{
    const qreal device = scale_ * devicePixelRatioF();
    const QRect area = device == std::floor(device) ? raster : raster.adjusted(-1, -1, 1, 1);
    return QRectF(area.x() * scale_, area.y() * scale_, area.width() * scale_, area.height() * scale_)
        .toAlignedRect();
}

QRect PlayfieldView::RasterArea(const QRect& area) const
{
    const QRectF raster(area.x() / scale_, area.y() / scale_, area.width() / scale_, area.height() / scale_);
    return raster.toAlignedRect() & image_.rect();
}

void PlayfieldView::paintEvent(QPaintEvent* event)
{
    paintDue_ = false;
    sinceShown_.start();
    QPainter painter(this);
    painter.scale(scale_, scale_);
    const QTransform toDevice = painter.deviceTransform();
    const bool oneToOne = toDevice.type() <= QTransform::TxTranslate;
    const bool wholeBlocks = scale_ == 1 || toDevice.m11() == std::floor(toDevice.m11());
    for (const QRect& area : event->region()) {
        const QRect rect = RasterArea(area);
        if (oneToOne)
            painter.drawImage(rect, image_, rect);
        else if (wholeBlocks)
            PaintScaled(painter, rect);
        else
            PaintSmoothed(painter, rect);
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

// The area and a raster pixel around it, enlarged by nearest neighbour to
// the next whole size and shrunk from there smoothly: the pixel around keeps
// the smoothing at the area's edge the same as in a whole repaint.
void PlayfieldView::PaintSmoothed(QPainter& painter, const QRect& rect)
{
    const int whole = static_cast<int>(std::ceil(painter.deviceTransform().m11()));
    const QRect around = rect.adjusted(-1, -1, 1, 1) & image_.rect();
    const QImage enlarged =
        image_.copy(around).scaled(around.size() * whole, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(around), enlarged);
}
