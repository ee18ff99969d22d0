// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screenarea.h"

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <vector>

// The main window in fullscreen: its whole content, every control with its
// text and the arena, enlarged to fill the screen, keeping its shape,
// centred on black. The controls stay the window's own widgets, only placed
// and lettered larger, so clicks, the keyboard focus and screen readers reach
// them as in the window; the arena keeps its raster and shows it enlarged.
// Out of fullscreen, in a window of any size, everything stands at its own
// place and size again, and the window returns to where it stood.
class FullScreen : public QObject {
    Q_OBJECT
public:
    // `window` is at its own size: the content that fills the screen.
    explicit FullScreen(QWidget& window);
    ~FullScreen() override;

    bool On() const;
    void Set(bool on);
    void Toggle() { Set(!On()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A control as the window made it.
    struct Own {
        QPointer<QWidget> control;
        QRect geometry;
        QFont font;
        QString styleSheet;
        QSize iconSize;
    };

    void Rescale();
    void TakeInNewControls();
    void Place(const Own& own) const;
    void PaintSurround();

    QWidget& window_;
    QSize content_;
    QRect windowed_; // the client area's place and size before fullscreen
    std::vector<Own> controls_;
    Enlargement enlargement_;
};
