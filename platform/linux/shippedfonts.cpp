// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shippedfonts.h"

// The packages bring the fonts as the system's (Debian's by dependency, the
// Flatpak in its own folder), where fontconfig finds them.
void AddShippedFonts() {}
