// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keeponscreen.h"

#include "screenarea.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace {

// Until the window manager has framed a window, Qt knows no frame and takes
// the window's place for the frame's: the usual title bar and borders are
// added to its size (the main window's outer size of 870 × 597 around its
// 854 × 558 client area).
constexpr QSize UsualFrame(16, 39);

// The place a window was given, kept from its showing to its first frame:
// a place near the screen's edge is still moved from there, not from where
// the first look put it.
constexpr char OwnPlace[] = "bkOwnPlace";
// A shown window whose frame has not been looked at yet.
constexpr char FrameUnseen[] = "bkFrameUnseen";

QList<QRect> FreeAreas()
{
    QList<QRect> areas;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        areas.append(primary->availableGeometry());
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            areas.append(screen->availableGeometry());
    }
    return areas;
}

bool FrameKnown(const QWidget& window)
{
    return window.frameGeometry() != window.geometry();
}

QRect FrameAt(const QWidget& window, const QPoint& place)
{
    return {place, FrameKnown(window) ? window.frameGeometry().size() : window.size() + UsualFrame};
}

// Before the first frame a window that was given a place still stands
// there; a dialog that centres itself does so only after the showing.
void Fit(QWidget& window, const QPoint& ownPlace)
{
    if (window.windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized))
        return;
    const QRect frame = FrameAt(window, ownPlace);
    const QRect area = AreaOf(frame, FreeAreas());
    if (area.isEmpty())
        return;
    const QPoint place = PlaceInside(frame, area);
    if (place != window.pos())
        window.move(place);
}

} // namespace

KeepOnScreen::KeepOnScreen(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

KeepOnScreen::~KeepOnScreen()
{
    qApp->removeEventFilter(this);
}

void KeepOnScreen::Fit(QWidget& window)
{
    ::Fit(window, window.pos());
}

bool KeepOnScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show && event->type() != QEvent::Paint)
        return false;
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !window->isWindow())
        return false;
    if (event->type() == QEvent::Show) {
        const QPoint ownPlace = window->pos();
        window->setProperty(OwnPlace, window->testAttribute(Qt::WA_Moved) ? QVariant(ownPlace) : QVariant());
        window->setProperty(FrameUnseen, true);
        ::Fit(*window, ownPlace);
        return false;
    }
    if (!window->property(FrameUnseen).toBool() || !FrameKnown(*window))
        return false;
    window->setProperty(FrameUnseen, false);
    const QVariant ownPlace = window->property(OwnPlace);
    ::Fit(*window, ownPlace.isValid() ? ownPlace.toPoint() : window->pos());
    return false;
}
