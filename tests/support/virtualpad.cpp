// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "virtualpad.h"

#include <QtGlobal>

#include <cstdlib>
#include <utility>

// Attaches a virtual joystick to SDL and works it through a handle of its own, joystick_. Tilt and
// SetButton only store a value, which SDL applies at its next joystick update, so a test has to
// wait until Shows agrees. Detach leaves the handle null, which makes the destructor's second call
// do nothing.
VirtualPad::VirtualPad()
{
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    description.name = "Virtual pad";
    const int index = SDL_JoystickAttachVirtualEx(&description);
    if (index < 0 || !(joystick_ = SDL_JoystickOpen(index)))
        qFatal("no virtual pad: %s", SDL_GetError());
}

VirtualPad::~VirtualPad()
{
    Detach();
}

void VirtualPad::HideRealPads()
{
    // SDL reads its hints from the environment, so this must run before its joystick support
    // starts.
    setenv("SDL_JOYSTICK_HIDAPI", "0", 1);
    setenv("SDL_JOYSTICK_DISABLE_UDEV", "1", 1);
}

void VirtualPad::Tilt(SDL_GameControllerAxis axis, Sint16 value)
{
    SDL_JoystickSetVirtualAxis(joystick_, axis, value);
}

void VirtualPad::SetButton(SDL_GameControllerButton button, bool down)
{
    SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED);
}

bool VirtualPad::Taken() const
{
    // Finds only pads opened as a game controller; the constructor's plain joystick handle does
    // not count.
    return SDL_GameControllerFromInstanceID(SDL_JoystickInstanceID(joystick_)) != nullptr;
}

// The test's handle is the pad thread's joystick too: SDL opens each once.
bool VirtualPad::Shows(SDL_GameControllerButton button) const
{
    return SDL_JoystickGetButton(joystick_, button) == SDL_PRESSED;
}

// Device indices shift as pads come and go; the instance stays.
void VirtualPad::Detach()
{
    if (!joystick_)
        return;
    // Asked before the close, after which the handle is no longer valid.
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(std::exchange(joystick_, nullptr));
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == id)
            SDL_JoystickDetachVirtual(index);
    }
}
