// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// The player's language settings by the names gettext reads them under
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG): on POSIX systems the environment's
// variables; on Windows, LANG is the locale of the user's display language
// ("de-DE") and the others are empty. Empty when not set.
QByteArray LanguageSetting(const char* name);
