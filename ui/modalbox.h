// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QMessageBox;

// Shows `box` modal, with the ticks going on behind it, and runs `then` once
// it is closed: a handler waits for it as for WaitMs (waitms.h), in the same
// form. The box is this function's from here on, and goes when closed.
void ShowModalBox(QMessageBox* box, std::function<void()> then = {});
