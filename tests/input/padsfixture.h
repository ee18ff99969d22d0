// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamepad.h"
#include "virtualpad.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

// The pads set up as the program sets them up, with one pad inside SDL
// attached and taken; for a whole test case, since a pad plugged in waits
// for the next look for pads, up to a second.
struct PadsFixture {
    std::unique_ptr<Gamepad> gamepad;
    std::unique_ptr<VirtualPad> pad;

    // From initTestCase; a failure ends the test case there. `take` gets
    // what the pads did, as the program's input router does.
    void SetUp(std::function<void(const PadEvent&)> take)
    {
        VirtualPad::HideRealPads();
        gamepad = std::make_unique<Gamepad>(std::move(take));
        QSignalSpy ready(gamepad.get(), &Gamepad::Ready);
        gamepad->Start();
        QVERIFY(ready.wait());
        pad = std::make_unique<VirtualPad>();
        QTRY_VERIFY(pad->Taken());
    }

    void TearDown()
    {
        pad.reset();
        gamepad.reset();
    }
};
