// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QWidget;

// Keeps every window of the game wholly on the screen's free area (without
// panels or the task bar): each one, the main window, the score dialog and
// the boxes, keeps its own place wherever the area holds it and is moved
// otherwise, never resized, just far enough. It looks when a window is
// shown, and once more when the window manager has framed it, since only
// then is the frame's size known. Where the compositor places the windows
// itself (Wayland), a move does nothing.
class KeepOnScreen : public QObject {
    Q_OBJECT
public:
    explicit KeepOnScreen(QObject* parent = nullptr);
    ~KeepOnScreen() override;

    // Moves `window` onto its screen's free area, if it is not wholly there.
    static void Fit(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
