// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenupdates.h"

// The page draws into its canvas; there is no display server to wait for.
void PreferPlainScreenUpdates() {}
