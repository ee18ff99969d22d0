// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// The continued form's handlers that wait, kept as nested event loops would
// keep them on the call stack: the rest of each runs once its wait is over
// and every wait begun after it has ended, the last begun first. WaitMs
// (waitms_continued.cpp) and the modal boxes (modalbox_continued.cpp) wait
// here.
namespace WaitStack {

using WaitId = int;

// A handler begins to wait; `rest` is what it still has to do.
WaitId Begin(std::function<void()> rest);

// The wait is over. Its rest runs now if no wait begun after it is still on;
// otherwise when the last of those has ended.
void End(WaitId id);

} // namespace WaitStack
