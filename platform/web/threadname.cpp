// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "threadname.h"

// Emscripten's C library cannot name a thread, and the browser's tools show
// its workers by their own names.
void NameThisThread(const char*) {}
