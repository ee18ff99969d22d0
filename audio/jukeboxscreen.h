// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "colour.h"

#include <QString>

// What the jukebox needs of the window's controls.
class JukeboxScreen {
public:
    enum Button { PauseButton, NextButton, PreviousButton }; // BPause, BVor, BZurueck

    virtual ~JukeboxScreen() = default;
    virtual void SetSongCaption(const QString& caption) = 0;     // LSong
    virtual void SetLoopColour(Colour colour) = 0;               // LLoop font
    virtual void SetButtonEnabled(Button button, bool enabled) = 0;
    virtual void ReleaseButtonFocus(Button button) = 0;          // ReleaseFocus
};
