// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for the idle benchmark: the least plain Qt needs to show what the
// game shows before the first game. A window of the game's size with an arena
// image, and for each mover that wanders there a box of its size that
// steps at its ticker's interval, the screen updated the way the game does it
// (plain image requests). No game rules, no sound, no labels.

#include "barewindow.h"
#include "screenupdates.h"
#include "tickingarena.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    PreferPlainScreenUpdates();
    QApplication application(argc, argv);
    QWidget window;
    SetUpBareWindow(window, QStringLiteral("Ticking"));
    auto* arena = new TickingArena(&window);
    arena->AddBoxes({{Game::TH1, H1}, {Game::TH2, H2}, {Game::TH3, H3}, {Game::TH4, H4}});
    window.show();
    return QApplication::exec();
}
