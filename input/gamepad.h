// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "padinput.h"

#include <QObject>

#include <functional>
#include <memory>
#include <thread>

// The game pads, through the pad module on a thread of their own, so that
// SDL's set-up, which can block for seconds, never holds the window up. The
// thread asks SDL about the pads once a second while none is attached (a pad
// plugged in then plays within that second), and every 10 ms while one is,
// so that a button reaches the game well within one of its 20 ms steps.
// Whatever the pads do is handed to the window's thread, to `take`, which
// gives it its meaning.
class Gamepad : public QObject {
    Q_OBJECT
public:
    explicit Gamepad(std::function<void(const PadEvent&)> take);
    ~Gamepad() override;

    // Sets the pads up; before that none is heard. Once only.
    void Start();

signals:
    // The pad thread is set up, or has given up: from now on every attached
    // pad plays.
    void Ready();

private:
    struct Shared;

    void TakeEvents();

    std::function<void(const PadEvent&)> take_;
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};
