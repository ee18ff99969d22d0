// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pausecover.h"

#include "colour.h"
#include "controls.h"

#include <QPainter>

namespace {

// Sizes in the arena's original pixels; paintEvent scales them with the cover.
constexpr int BarWidth = 22;
constexpr int BarHeight = 80;
constexpr int BarGap = 22;

} // namespace

PauseCover::PauseCover(QWidget* arena) : QWidget(arena), drawnSize_(arena->size())
{
    setObjectName(QStringLiteral("PauseCover"));
    setGeometry(arena->rect());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(Text());
    // Hidden explicitly, since Qt would otherwise show a child along with its parent.
    hide();
}

QString PauseCover::Text() const
{
    return tr("Pause — weiter mit P");
}

void PauseCover::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Fills the real size before scaling: an opaque widget must paint every pixel itself.
    painter.fillRect(rect(), QColor(0, 64, 0));
    painter.scale(width() / qreal(drawnSize_.width()), height() / qreal(drawnSize_.height()));
    const QRect drawn(QPoint(0, 0), drawnSize_);
    const QPoint centre = drawn.center();
    // For a drawn size of 400 × 300 the centre is (199, 149): the bars start at x 166 and 210 and
    // span y 69 to 149, and the text box starts at y 169.
    const int barsLeft = centre.x() - BarGap / 2 - BarWidth;
    const int barsTop = centre.y() - BarHeight;
    painter.fillRect(barsLeft, barsTop, BarWidth, BarHeight, QColor::fromRgb(clWhite));
    painter.fillRect(barsLeft + BarWidth + BarGap, barsTop, BarWidth, BarHeight, QColor::fromRgb(clWhite));
    painter.setPen(QColor::fromRgb(clWhite));
    painter.setFont(DisplayFont(24, true));
    painter.drawText(QRect(0, centre.y() + 20, drawn.width(), 40), Qt::AlignCenter, Text());
}
