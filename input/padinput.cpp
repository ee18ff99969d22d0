// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "padinput.h"

#include <utility>

namespace {

// The directions in the order of their arrow keys' codes: left, up, right, down.
enum Direction { Left, Up, Right, Down };

KeyCode ArrowKey(int direction)
{
    return KeyCode(KeyLeft + direction);
}

int DpadDirection(PadButton button)
{
    switch (button) {
    case PadButton::DpadLeft:
        return Left;
    case PadButton::DpadUp:
        return Up;
    case PadButton::DpadRight:
        return Right;
    case PadButton::DpadDown:
        return Down;
    default:
        return -1;
    }
}

// The shoulder and the upper face buttons stand for the jukebox's letters.
KeyCode LetterKey(PadButton button)
{
    switch (button) {
    case PadButton::LeftShoulder:
        return KeyA;
    case PadButton::RightShoulder:
        return KeyD;
    case PadButton::X:
        return KeyW;
    case PadButton::Y:
        return KeyS;
    default:
        return KeyNone;
    }
}

} // namespace

PadMapping::PadMapping(PadActions& actions)
    : actions_(actions)
{
}

void PadMapping::Handle(const PadEvent& event)
{
    switch (event.kind) {
    case PadEvent::Removed:
        pads_.erase(event.pad);
        break;
    case PadEvent::AxisMoved:
        MoveStick(pads_[event.pad], event.axis, event.value);
        break;
    case PadEvent::ButtonDown:
    case PadEvent::ButtonUp:
        HandleButton(pads_[event.pad], event.button, event.kind == PadEvent::ButtonDown);
        break;
    }
    UpdateArrows();
}

void PadMapping::SetActive(bool active)
{
    active_ = active;
    UpdateArrows();
}

// The D-pad is tracked even while the game is not active, so that it holds
// its arrows again when the game comes back.
void PadMapping::HandleButton(Pad& pad, PadButton button, bool down)
{
    if (const int direction = DpadDirection(button); direction >= 0)
        pad.dpad[direction] = down;
    else if (active_ && down)
        PressButton(button);
    else if (active_)
        ReleaseButton(button);
}

void PadMapping::PressButton(PadButton button)
{
    if (const KeyCode letter = LetterKey(button); letter != KeyNone)
        actions_.KeyDown(letter);
    else if (button == PadButton::A)
        actions_.Confirm();
    else if (button == PadButton::B)
        actions_.Cancel();
    else if (button == PadButton::Start)
        actions_.TogglePause();
    else if (button == PadButton::Back)
        actions_.ToggleFullScreen();
    else if (button == PadButton::RightStick)
        actions_.ToggleMute();
}

void PadMapping::ReleaseButton(PadButton button)
{
    if (const KeyCode letter = LetterKey(button); letter != KeyNone)
        actions_.KeyUp(letter);
}

void PadMapping::MoveStick(Pad& pad, PadAxis axis, int value)
{
    if (axis == PadAxis::RightX || axis == PadAxis::RightY)
        MoveVolumeStick(pad, axis, value);
    if (axis != PadAxis::LeftX && axis != PadAxis::LeftY)
        return;
    const bool horizontal = axis == PadAxis::LeftX;
    pad.stick[horizontal ? Left : Up] = value < -StickDeadZone;
    pad.stick[horizontal ? Right : Down] = value > StickDeadZone;
}

// A push steps once, however long it is held; the stick must come back
// into its dead zone before the next step.
void PadMapping::MoveVolumeStick(Pad& pad, PadAxis axis, int value)
{
    const bool horizontal = axis == PadAxis::RightX;
    const int lower = horizontal ? Left : Up;
    const int higher = horizontal ? Right : Down;
    const bool wasLower = std::exchange(pad.volumeStick[lower], value < -StickDeadZone);
    const bool wasHigher = std::exchange(pad.volumeStick[higher], value > StickDeadZone);
    if (!active_)
        return;
    const auto sound = horizontal ? PlayerControls::Sound::CrashSounds : PlayerControls::Sound::Music;
    // Up is louder for the music, right for the crash sounds.
    const int louder = horizontal ? higher : lower;
    if (pad.volumeStick[lower] && !wasLower)
        actions_.StepVolume(sound, lower == louder ? 1 : -1);
    if (pad.volumeStick[higher] && !wasHigher)
        actions_.StepVolume(sound, higher == louder ? 1 : -1);
}

bool PadMapping::Wanted(int direction) const
{
    if (!active_)
        return false;
    for (const auto& [id, pad] : pads_) {
        if (pad.dpad[direction] || pad.stick[direction])
            return true;
    }
    return false;
}

// Releases first, so that a quick flip from one side to the other never
// holds both arrows at once.
void PadMapping::UpdateArrows()
{
    Held wanted{};
    for (int direction = 0; direction < Directions; ++direction)
        wanted[direction] = Wanted(direction);
    for (int direction = 0; direction < Directions; ++direction) {
        if (arrowsDown_[direction] && !wanted[direction]) {
            arrowsDown_[direction] = false;
            actions_.KeyUp(ArrowKey(direction));
        }
    }
    for (int direction = 0; direction < Directions; ++direction) {
        if (!arrowsDown_[direction] && wanted[direction]) {
            arrowsDown_[direction] = true;
            actions_.KeyDown(ArrowKey(direction));
        }
    }
}
