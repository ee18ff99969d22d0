// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontwarmup.h"

// Qt for the web reads its fonts from its own file system, without
// fontconfig: nothing to warm up.
std::thread WarmUpFontConfiguration()
{
    return {};
}
