// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <utility>

// What a long sort or write of the score file throws when it is asked to
// stop because the program ends: the work is dropped, and the file stays as
// it was. No Failure: nobody is left to be told.
struct SaveStopped {};

// Asks, from the thread that does the work, whether the program's end wants
// it broken off. One made without a question never asks: the work runs to
// its end, as it does without threads.
class StopRequest {
public:
    StopRequest() = default;
    explicit StopRequest(std::function<bool()> asked) : asked_(std::move(asked)) {}

    void ThrowIfAsked() const
    {
        if (asked_ && asked_())
            throw SaveStopped{};
    }

private:
    std::function<bool()> asked_;
};
