// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paddriver.h"

#include <SDL.h>

#include <map>

namespace {

// Turns SDL's game-controller events into PadEvents. bk_create_pad_driver starts SDL's controller
// subsystem and returns the driver; each Poll then empties SDL's queue, opening and closing pads
// as they come and go and translating button and axis events in the order they were queued. Open
// pads are kept under SDL's instance ID, the same number a PadEvent carries as its pad.
static_assert(int(PadButton::A) == SDL_CONTROLLER_BUTTON_A);
static_assert(int(PadButton::Start) == SDL_CONTROLLER_BUTTON_START);
static_assert(int(PadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(int(PadAxis::RightY) == SDL_CONTROLLER_AXIS_RIGHTY);

// PadButton and PadAxis follow SDL's order up to the last control they name.
PadButton Button(Uint8 button)
{
    // DpadRight is 14 on both sides, so a button numbered 15 or above becomes Other.
    return button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT ? PadButton(button) : PadButton::Other;
}

PadAxis Axis(Uint8 axis)
{
    // RightY is 3; the triggers, 4 and 5, become Other.
    return axis <= SDL_CONTROLLER_AXIS_RIGHTY ? PadAxis(axis) : PadAxis::Other;
}

class SdlPadDriver : public PadDriver {
public:
    ~SdlPadDriver() override
    {
        // The controllers are closed while the subsystem that holds them is still running.
        for (const auto& [id, controller] : controllers_)
            SDL_GameControllerClose(controller);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    std::vector<PadEvent> Poll() override
    {
        std::vector<PadEvent> events;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (event.type) {
            case SDL_CONTROLLERDEVICEADDED:
                // Here `which` is a device index, good only for opening; in the other events it is
                // the instance ID.
                Attach(event.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                // A pad that was never opened goes without a Removed event.
                if (Detach(event.cdevice.which))
                    events.push_back({PadEvent::Removed, event.cdevice.which});
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                events.push_back({event.type == SDL_CONTROLLERBUTTONDOWN ? PadEvent::ButtonDown : PadEvent::ButtonUp,
                                  event.cbutton.which, Button(event.cbutton.button)});
                break;
            case SDL_CONTROLLERAXISMOTION:
                events.push_back({PadEvent::AxisMoved, event.caxis.which, PadButton::Other, Axis(event.caxis.axis),
                                  event.caxis.value});
                break;
            default:
                break;
            }
        }
        return events;
    }

    bool AnyPadAttached() const override { return !controllers_.empty(); }

private:
    void Attach(int deviceIndex)
    {
        // A pad that SDL cannot open is left out, and AnyPadAttached does not count it.
        if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex))
            controllers_.emplace(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)), controller);
    }

    bool Detach(SDL_JoystickID id)
    {
        const auto found = controllers_.find(id);
        if (found == controllers_.end())
            return false;
        SDL_GameControllerClose(found->second);
        controllers_.erase(found);
        return true;
    }

    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
};

} // namespace

// SDL would otherwise turn SIGINT and SIGTERM into quit events that nobody
// reads. The pads already attached come as attachments at the first poll.
extern "C" PadDriver* bk_create_pad_driver(std::string& error)
{
    // Set before the subsystem starts, because SDL reads the hint while it initialises.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    return new SdlPadDriver;
}
