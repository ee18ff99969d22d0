// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>

// The window the start-up and idle benchmarks compare the game with: the
// game window's size, place and green background, and nothing else. The
// start-up benchmark waits for that green on the screen.
inline void SetUpBareWindow(QWidget& window, const QString& title)
{
    window.setWindowTitle(title);
    window.move(214, 300);
    window.resize(854, 558);
    QPalette background = window.palette();
    background.setColor(QPalette::Window, QColor(0, 128, 0));
    window.setPalette(background);
    window.setAutoFillBackground(true);
}
