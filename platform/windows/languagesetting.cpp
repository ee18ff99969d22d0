// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "languagesetting.h"

#include <QString>

#include <windows.h>

#include <cstring>

namespace {
// The language the user reads Windows in, which Windows' own texts follow,
// as a locale name.
QByteArray DisplayLocale()
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0) == 0)
        return {};
    return QString::fromWCharArray(name).toLatin1();
}
} // namespace

QByteArray LanguageSetting(const char* name)
{
    return std::strcmp(name, "LANG") == 0 ? DisplayLocale() : QByteArray();
}
