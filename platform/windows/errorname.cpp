// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "errorname.h"

#include <cstring>

// Windows' C library has no symbolic names; its texts are English whatever
// the system's language.
QString ErrorName(int error)
{
    return QString::fromLatin1(std::strerror(error));
}
