// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "languagesetting.h"

QByteArray LanguageSetting(const char* name)
{
    return qgetenv(name);
}
