// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for the start-up benchmark: an empty Qt window of the game's
// size, place and background, and nothing else.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.move(214, 300);
    window.resize(854, 558);
    QPalette background = window.palette();
    background.setColor(QPalette::Window, QColor(0, 128, 0));
    window.setPalette(background);
    window.setAutoFillBackground(true);
    window.show();
    return QApplication::exec();
}
