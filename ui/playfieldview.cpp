// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playfieldview.h"

#include "playfield.h"

#include <QPaintEvent>
#include <QPainter>

PlayfieldView::PlayfieldView(Playfield& field, QWidget* parent)
    : QWidget(parent),
      image_(reinterpret_cast<const uchar*>(field.Bits()), Playfield::Width, Playfield::Height,
             Playfield::Width * 4, QImage::Format_RGB32)
{
    setFixedSize(Playfield::Width, Playfield::Height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    field.SetChangeListener([this](const PixelRect& r) { update(r.x, r.y, r.width, r.height); });
}

void PlayfieldView::paintEvent(QPaintEvent* event)
{
    // Without smoothing, a high-DPI screen scales the raster by nearest neighbour.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& rect : event->region())
        painter.drawImage(rect, image_, rect);
}
