// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "interfacelanguage.h"

#include "languagesetting.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QList>
#include <QTranslator>

#include <optional>

namespace {

// "de_AT.UTF-8@euro" speaks "de", and so does Windows' "de-AT".
QByteArray LanguageOf(const QByteArray& locale)
{
    // Without a separator the whole name is kept; "DE-at" stops at index 2 and gives "de".
    qsizetype end = 0;
    while (end < locale.size() && !QByteArrayView("_.@-").contains(locale.at(end)))
        ++end;
    return locale.left(end).toLower();
}

bool IsCLocale(const QByteArray& locale)
{
    // The dot in the prefix matters: "C.UTF-8" matches, but a longer name that merely starts with
    // "C" does not.
    return locale.isEmpty() || locale == "C" || locale.startsWith("C.") || locale == "POSIX";
}

// An empty result means neither language, which leaves the fallback to the caller.
std::optional<InterfaceLanguage> Translation(const QByteArray& locale)
{
    const QByteArray language = LanguageOf(locale);
    if (language == "de")
        return InterfaceLanguage::German;
    if (language == "en")
        return InterfaceLanguage::English;
    return std::nullopt;
}

QByteArray MessagesLocale(const EnvironmentLookup& environment)
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty counts as unset: with an empty LC_ALL and LC_MESSAGES,
        // LANG decides.
        if (QByteArray value = environment(name); !value.isEmpty())
            return value;
    }
    return {};
}

void Install(const QString& name, const QString& folder)
{
    // installTranslator takes no ownership, so the application as parent keeps the translator
    // alive and deletes it at the end.
    auto* translator = new QTranslator(QCoreApplication::instance());
    // A file that cannot be loaded is no error; the texts then stay untranslated.
    if (translator->load(name, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

InterfaceLanguage ChooseInterfaceLanguage(const EnvironmentLookup& environment)
{
    const QByteArray locale = MessagesLocale(environment);
    if (IsCLocale(locale))
        return InterfaceLanguage::German;
    // "fr:en:de" gives English, as "fr" is passed over. An unset LANGUAGE splits into one empty
    // entry, which matches nothing, so the locale decides below.
    for (const QByteArray& preference : environment("LANGUAGE").split(':')) {
        if (const auto language = Translation(preference))
            return *language;
    }
    // A locale such as "fr_FR" has no translation and ends up in English.
    return Translation(locale).value_or(InterfaceLanguage::English);
}

InterfaceLanguage ChooseInterfaceLanguage()
{
    return ChooseInterfaceLanguage(LanguageSetting);
}

// Qt's own texts (context menus, standard buttons) are English without a
// translation; German ones come from Qt's translations when installed.
void InstallInterfaceTranslations(InterfaceLanguage language)
{
    if (language == InterfaceLanguage::English)
        Install(QStringLiteral("brambleknot_en"), QStringLiteral(":/i18n"));
    else
        Install(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
