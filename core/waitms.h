// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "timesource.h"

#include <cstdint>
#include <functional>

// A handler that waits: `ms` milliseconds on the tick counter, with every
// event that comes in meanwhile handled (at least one pass, even for 0),
// then `then`, the rest of the handler. A handler puts nothing after the
// call: all that follows the wait goes into `then`.
//
// CMake builds one of two forms (BK_WAIT_FORM):
// - nested: a busy wait that drains the events in a loop of its own and
//   returns after `then`, as on the desktop;
// - continued: returns at once, and `then` runs from the event loop, as a
//   browser page needs, which cannot run a loop inside a handler.
// In both, a wait begun during another one ends first: the rest of the
// outer one runs only after every wait begun inside it, and every modal box
// opened inside it (ShowModalBox), has ended.
void WaitMs(TimeSource& time, std::int32_t ms, std::function<void()> then = {});

// The program ends: no handler's rest runs any more. Nothing is left for it
// in the nested form, whose waits end with their loops.
void EndWaits();
