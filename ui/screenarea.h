// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// Where a window's frame goes so that the player sees all of it: pure
// geometry, no window and no screen involved.

// The place for `frame`'s top-left corner nearest to its own at which the
// whole frame lies inside `area`: its own place if it already does, else
// moved, never resized, just far enough. A frame larger than the area keeps
// its top-left corner (the title bar, the clock and the first controls) in
// view.
QPoint PlaceInside(const QRect& frame, const QRect& area);

// Of the screens' free areas, the one that `frame` belongs to: the one it
// overlaps most, or, lying wholly off every screen, the first (the primary
// screen's). An empty list gives an empty area.
QRect AreaOf(const QRect& frame, const QList<QRect>& areas);

// The window's content enlarged to fill a screen: as large as it fits,
// keeping its shape, centred.
struct Enlargement {
    qreal scale = 1;
    QPoint offset;
};
Enlargement FillKeepingShape(const QSize& content, const QSize& screen);
