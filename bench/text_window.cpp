// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A second floor for the start-up benchmark: the bare window (bench/
// bare_window) plus one line of text in each of the game's six fonts, with
// the font configuration read beside Qt's start as the game does. What is
// left between this and the bare window is the price of showing text at all.

#include "barewindow.h"
#include "controls.h"
#include "fontwarmup.h"

#include <QApplication>
#include <QFont>
#include <QWidget>

#include <thread>

int main(int argc, char* argv[])
{
    std::thread fontConfiguration = WarmUpFontConfiguration();
    QApplication application(argc, argv);
    if (fontConfiguration.joinable())
        fontConfiguration.join();
    QWidget window;
    SetUpBareWindow(window, QStringLiteral("Text"));
    const QFont fonts[] = {WindowFont(),          DisplayFont(24, false), DisplayFont(19, false),
                           DisplayFont(16, true), DisplayFont(19, true),  StartButtonFont()};
    int top = 16;
    for (const QFont& font : fonts) {
        MakeLabel(&window, "Text", 16, top, QStringLiteral("STARTE DEN SPASS 00:00"), font);
        top += 48;
    }
    window.show();
    return QApplication::exec();
}
