// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "errorname.h"

#include <cstring>

// The symbolic name: strerror's text would follow the system's locale and mix
// languages in one box.
QString ErrorName(int error)
{
    const char* name = strerrorname_np(error);
    return QString::fromLatin1(name ? name : "?");
}
