// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "colour.h"

#include <QString>

// What the game needs of the window's controls. The main window implements
// it with real widgets; tests implement it with a recorder.
class GameScreen {
public:
    virtual ~GameScreen() = default;

    virtual void SetClockCaption(const QString& caption) = 0;     // LZeit
    virtual void SetLevelCaption(const QString& caption) = 0;     // LLevel
    virtual void SetLevelColour(Colour colour) = 0;               // LLevel font
    virtual void HideStartButton() = 0;                           // BStart
    virtual void EnableRestartButton() = 0;                       // BBNeu
    virtual void ReleaseRestartButtonFocus() = 0;                 // BBNeu off and on again
    virtual void RefreshHighscoreList() = 0;                      // LBAnzeige
    virtual void ShowScoreDialog() = 0;                           // Form2, not modal
    virtual void SetScoreCaption(const QString& caption) = 0;     // LScore of Form2
    virtual void FocusNameField() = 0;                            // EName of Form2
    virtual void ShowPause(bool paused) = 0;                      // the picture over the arena
};
