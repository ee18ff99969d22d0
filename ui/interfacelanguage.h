// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <functional>

// The game is written in German; English is its one translation so far and
// serves every player whose language it does not speak.
enum class InterfaceLanguage { German, English };

// The value of an environment variable, empty when it is not set.
using EnvironmentLookup = std::function<QByteArray(const char* name)>;

// The language of the player's messages, the way gettext finds it: the first
// of LC_ALL, LC_MESSAGES and LANG that is set names the locale; a C or POSIX
// locale, or none, keeps the game's own German and LANGUAGE is not asked.
// Otherwise LANGUAGE, a list of preferences, comes before the locale's
// language: the first German or English entry of it wins. A locale may be
// named as on POSIX ("de_AT.UTF-8") or as on Windows ("de-AT").
InterfaceLanguage ChooseInterfaceLanguage(const EnvironmentLookup& environment);
// By the player's settings, as the platform keeps them (LanguageSetting).
InterfaceLanguage ChooseInterfaceLanguage();

// Installs the game's translation, and Qt's own texts in the same language,
// into the running application.
void InstallInterfaceTranslations(InterfaceLanguage language);
