// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for the start-up benchmark: an empty Qt window of the game's
// size, place and background, and nothing else.

#include "barewindow.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    SetUpBareWindow(window, QStringLiteral("Bare"));
    window.show();
    return QApplication::exec();
}
