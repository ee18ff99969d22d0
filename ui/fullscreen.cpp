// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fullscreen.h"

#include "keeponscreen.h"
#include "playfieldview.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QRegion>
#include <QRegularExpression>

#include <algorithm>

namespace {

QFont Enlarged(QFont font, qreal scale)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * scale)));
    else
        font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

// A style sheet's pixel sizes (the high-score list's row height).
QString Enlarged(const QString& styleSheet, qreal scale)
{
    static const QRegularExpression pixels(QStringLiteral("(\\d+)px"));
    QString enlarged;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : pixels.globalMatch(styleSheet)) {
        enlarged += styleSheet.mid(from, match.capturedStart() - from);
        enlarged += QString::number(qRound(match.captured(1).toInt() * scale)) + QStringLiteral("px");
        from = match.capturedEnd();
    }
    return enlarged + styleSheet.mid(from);
}

QRect Enlarged(const QRect& rect, const Enlargement& enlargement)
{
    const qreal s = enlargement.scale;
    return QRectF(rect.x() * s, rect.y() * s, rect.width() * s, rect.height() * s).toRect().translated(
        enlargement.offset);
}

} // namespace

FullScreen::FullScreen(QWidget& window) : window_(window), content_(window.size())
{
    window_.installEventFilter(this);
}

FullScreen::~FullScreen()
{
    window_.removeEventFilter(this);
}

bool FullScreen::On() const
{
    return window_.windowState().testFlag(Qt::WindowFullScreen);
}

// Out of fullscreen, the window comes back as it stood, or, should its
// screen be gone, onto a screen; some window managers give back neither
// its size nor its place themselves. The client area's place is the one
// that holds whether the frame is known yet or not.
void FullScreen::Set(bool on)
{
    if (on == On())
        return;
    if (on) {
        windowed_ = window_.geometry();
        window_.showFullScreen();
        return;
    }
    window_.showNormal();
    window_.setGeometry(windowed_);
    if (!QGuiApplication::screenAt(windowed_.center()))
        KeepOnScreen::Fit(window_);
}

bool FullScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window_)
        return false;
    if (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange)
        Rescale();
    else if (event->type() == QEvent::Paint)
        PaintSurround();
    return false;
}

void FullScreen::Rescale()
{
    const Enlargement wanted = On() ? FillKeepingShape(content_, window_.size()) : Enlargement{};
    if (wanted.scale == enlargement_.scale && wanted.offset == enlargement_.offset)
        return;
    enlargement_ = wanted;
    TakeInNewControls();
    for (const Own& own : controls_) {
        if (own.control)
            Place(own);
    }
    window_.update();
}

// The controls as the window made them, each taken in once, at its own size.
void FullScreen::TakeInNewControls()
{
    for (QWidget* control : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow() ||
            std::any_of(controls_.begin(), controls_.end(), [&](const Own& own) { return own.control == control; }))
            continue;
        auto* button = qobject_cast<QAbstractButton*>(control);
        controls_.push_back({control, control->geometry(), control->font(), control->styleSheet(),
                             button ? button->iconSize() : QSize()});
    }
}

// A label sizes itself to its text; the arena shows its raster enlarged.
void FullScreen::Place(const Own& own) const
{
    const qreal scale = enlargement_.scale;
    QWidget& control = *own.control;
    if (!own.styleSheet.isEmpty())
        control.setStyleSheet(Enlarged(own.styleSheet, scale));
    control.setFont(Enlarged(own.font, scale));
    if (auto* button = qobject_cast<QAbstractButton*>(&control))
        button->setIconSize(own.iconSize * scale);
    const QRect place = Enlarged(own.geometry, enlargement_);
    if (auto* arena = qobject_cast<PlayfieldView*>(&control)) {
        arena->SetScale(scale);
        arena->move(place.topLeft());
    } else if (qobject_cast<QLabel*>(&control)) {
        control.move(place.topLeft());
        control.adjustSize();
    } else {
        control.setGeometry(place);
    }
}

// Painted over the window's green background, which stays the content's.
void FullScreen::PaintSurround()
{
    if (!On())
        return;
    const QRect content = Enlarged(QRect(QPoint(), content_), enlargement_);
    QPainter painter(&window_);
    for (const QRect& rect : QRegion(window_.rect()).subtracted(content))
        painter.fillRect(rect, Qt::black);
}
