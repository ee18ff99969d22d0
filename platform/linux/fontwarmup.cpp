// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontwarmup.h"

#include <dlfcn.h>

#include <clocale>

std::thread WarmUpFontConfiguration()
{
    // The configuration reader asks the locale for the decimal point. Qt sets
    // the same locale again when it starts, which changes nothing, but the
    // reader must not see it change from the C locale halfway through.
    std::setlocale(LC_ALL, "");
    // The fontconfig that Qt's font database loaded, if any: the warm-up is
    // only of use to that one.
    using Init = int (*)();
    if (auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit")))
        return std::thread(init);
    return {};
}
