// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenupdates.h"

// Qt's Windows platform draws through GDI and waits for nothing at a flush.
void PreferPlainScreenUpdates() {}
