// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMetaType>

#include <SDL.h>

// A game controller that exists only inside SDL, attached, worked and
// detached by the test as a player would a real one. SDL's controller
// support must be set up first (Gamepad::Ready).
class VirtualPad {
public:
    VirtualPad();
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // SDL hears only virtual pads: no real pad of the machine joins in, and
    // no HID or udev probing slows the set-up.
    static void HideRealPads();

    void Press(SDL_GameControllerButton button) { SetButton(button, true); }
    void Release(SDL_GameControllerButton button) { SetButton(button, false); }
    void Tilt(SDL_GameControllerAxis axis, Sint16 value);
    void Detach();
    // The game has taken the pad: its buttons count from now on.
    bool Taken() const;
    // The pad thread has taken the button's state from SDL.
    bool Shows(SDL_GameControllerButton button) const;

private:
    void SetButton(SDL_GameControllerButton button, bool down);

    SDL_Joystick* joystick_ = nullptr;
};

Q_DECLARE_METATYPE(SDL_GameControllerButton)
