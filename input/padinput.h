// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "keycodes.h"
#include "playercontrols.h"

#include <array>
#include <map>

// A pad's controls, named as SDL's game-controller layout names them (A is
// the bottom face button, B the right one, whatever the print on the pad).
enum class PadButton { A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
                       DpadUp, DpadDown, DpadLeft, DpadRight, Other };
enum class PadAxis { LeftX, LeftY, RightX, RightY, Other };

// One change on one pad, as the pad thread reports it.
struct PadEvent {
    enum Kind { ButtonDown, ButtonUp, AxisMoved, Removed };
    Kind kind;
    int pad; // stays the same while the pad is attached
    PadButton button = PadButton::Other;
    PadAxis axis = PadAxis::Other;
    int value = 0; // an axis from -32768 to 32767, down and right positive
};

// What a pad's controls turn into: the keyboard's own path, the buttons the
// keyboard has no single key for, and the player's settings.
class PadActions : public PlayerControls {
public:
    virtual void KeyDown(KeyCode key) = 0;
    virtual void KeyUp(KeyCode key) = 0;
    // The bottom button: start, "Mehr Spass", "Speichern", a box's OK.
    virtual void Confirm() = 0;
    // The right button: "Abbrechen", a box's OK.
    virtual void Cancel() = 0;
    virtual void TogglePause() = 0;

protected:
    ~PadActions() = default;
};

// Turns the events of every attached pad into the game's actions. The D-pad
// and the left stick beyond its dead zone hold the arrow keys: an arrow goes
// down when the first control of any pad asks for it and up when the last
// one lets go. The other buttons press and release the keys they stand for;
// Back switches fullscreen, the right stick's click mutes, and each push of
// the right stick beyond its dead zone steps a volume: up and down the
// music's, right and left the crash sounds'.
//
// Pad input counts only while the game is active, as the input router tells
// it: away, nothing goes down, and the arrows that were down go up, so that
// no square runs on unseen. On coming back, the arrows still held go down
// again.
class PadMapping {
public:
    // Inside it the stick is at rest: worn sticks drift, and a push to one
    // side should not also slip into the next direction.
    static constexpr int StickDeadZone = 16000;

    explicit PadMapping(PadActions& actions);

    void Handle(const PadEvent& event);
    void SetActive(bool active);

private:
    static constexpr int Directions = 4;
    using Held = std::array<bool, Directions>;
    struct Pad {
        Held dpad{};
        Held stick{};
        Held volumeStick{};
    };

    void HandleButton(Pad& pad, PadButton button, bool down);
    void PressButton(PadButton button);
    void ReleaseButton(PadButton button);
    void MoveStick(Pad& pad, PadAxis axis, int value);
    void MoveVolumeStick(Pad& pad, PadAxis axis, int value);
    void UpdateArrows();
    bool Wanted(int direction) const;

    PadActions& actions_;
    std::map<int, Pad> pads_;
    Held arrowsDown_{};
    bool active_ = true;
};
