// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenarea.h"

#include <algorithm>

namespace {

// The start of a span of `length` nearest to `start` that lies inside the
// span from `first` of `room`; one longer than the room starts at `first`.
int MoveIntoSpan(int start, int length, int first, int room)
{
    return std::max(first, std::min(start, first + room - length));
}

qint64 OverlapOf(const QRect& a, const QRect& b)
{
    const QRect common = a & b;
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

} // namespace

QPoint PlaceInside(const QRect& frame, const QRect& area)
{
    return {MoveIntoSpan(frame.x(), frame.width(), area.x(), area.width()),
            MoveIntoSpan(frame.y(), frame.height(), area.y(), area.height())};
}

QRect AreaOf(const QRect& frame, const QList<QRect>& areas)
{
    if (areas.isEmpty())
        return {};
    const auto most = std::max_element(areas.begin(), areas.end(), [&](const QRect& a, const QRect& b) {
        return OverlapOf(frame, a) < OverlapOf(frame, b);
    });
    return OverlapOf(frame, *most) > 0 ? *most : areas.first();
}

Enlargement FillKeepingShape(const QSize& content, const QSize& screen)
{
    if (content.isEmpty() || screen.isEmpty())
        return {};
    const qreal scale = std::min(qreal(screen.width()) / content.width(), qreal(screen.height()) / content.height());
    const QSize filled(qRound(content.width() * scale), qRound(content.height() * scale));
    return {scale, QPoint((screen.width() - filled.width()) / 2, (screen.height() - filled.height()) / 2)};
}
