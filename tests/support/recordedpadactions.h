// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "padinput.h"

#include <QStringList>

#include <utility>

// Writes down what the pads asked for, one word each, arrows by their names.
class RecordedPadActions : public PadActions {
public:
    QStringList said;

    void KeyDown(KeyCode key) override { said << QStringLiteral("down ") + Name(key); }
    void KeyUp(KeyCode key) override { said << QStringLiteral("up ") + Name(key); }
    void Confirm() override { said << QStringLiteral("confirm"); }
    void Cancel() override { said << QStringLiteral("cancel"); }
    void TogglePause() override { said << QStringLiteral("pause"); }
    void ToggleFullScreen() override { said << QStringLiteral("fullscreen"); }
    void StepVolume(Sound sound, int steps) override
    {
        // A negative step count keeps its sign, so two steps down on the music reads "music -2";
        // every sound other than Music is written as "sounds".
        said << QStringLiteral("%1 %2").arg(sound == Sound::Music ? "music" : "sounds").arg(steps);
    }
    void ToggleMute() override { said << QStringLiteral("mute"); }

    // Hands over the list and leaves it empty, so the next call returns only what was asked for
    // since this one.
    QStringList Take() { return std::exchange(said, {}); }

private:
    static QString Name(KeyCode key)
    {
        switch (key) {
        // The leading :: is needed for KeyUp and KeyDown: inside this class those names mean the
        // methods above, which hide the key constants and cannot be case labels.
        case ::KeyLeft:
            return QStringLiteral("left");
        case ::KeyUp:
            return QStringLiteral("up");
        case ::KeyRight:
            return QStringLiteral("right");
        case ::KeyDown:
            return QStringLiteral("down");
        default:
            return QString(QChar(key));
        }
    }
};
