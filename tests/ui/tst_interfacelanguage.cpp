// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "interfacelanguage.h"

#include <QMap>
#include <QTest>

// Feeds ChooseInterfaceLanguage one made-up environment per data row and checks whether it picks
// English. Qt Test runs the data method first, then the test once for each row it added. The
// chooser gets its variables through a function passed to it, so the values come from a map built
// from the row and not from the process's real environment.
class TestInterfaceLanguage : public QObject {
    Q_OBJECT
private slots:
    void chosenFromTheEnvironment_data();
    void chosenFromTheEnvironment();
};

void TestInterfaceLanguage::chosenFromTheEnvironment_data()
{
    QTest::addColumn<QString>("language"); // LANGUAGE
    QTest::addColumn<QString>("all");      // LC_ALL
    QTest::addColumn<QString>("messages"); // LC_MESSAGES
    QTest::addColumn<QString>("lang");     // LANG
    // The result is only compared with English, so false stands for German.
    QTest::addColumn<bool>("english");

    const auto row = [](const char* name, const char* language, const char* all, const char* messages,
                        const char* lang, bool english) {
        QTest::newRow(name) << language << all << messages << lang << english;
    };
    // Nothing set, or the C locale: the game's own German.
    row("nothing set", "", "", "", "", false);
    row("C", "", "", "", "C", false);
    row("C.UTF-8", "", "", "", "C.UTF-8", false);
    row("POSIX", "", "", "", "POSIX", false);
    row("LANGUAGE alone is not asked", "en", "", "", "", false);
    row("LANGUAGE under a C locale is not asked", "en_GB:en", "", "", "C.UTF-8", false);
    // The locale's language.
    row("German", "", "", "", "de_DE.UTF-8", false);
    row("Austrian, with codeset and modifier", "", "", "", "de_AT.UTF-8@euro", false);
    row("bare de", "", "", "", "de", false);
    row("English", "", "", "", "en_US.UTF-8", true);
    row("British", "", "", "", "en_GB", true);
    row("French", "", "", "", "fr_FR.UTF-8", true);
    row("Japanese", "", "", "", "ja_JP.eucJP", true);
    // The language part decides, not the territory: DE after the underscore must not make Dutch
    // count as German.
    row("Dutch, not German", "", "", "", "nl_DE.UTF-8", true);
    // Windows names the display language's locale so.
    row("Windows German", "", "", "", "de-DE", false);
    row("Windows Swiss German", "", "", "", "de-CH", false);
    row("Windows English", "", "", "", "en-US", true);
    row("Windows Dutch", "", "", "", "nl-NL", true);
    // LC_ALL before LC_MESSAGES before LANG.
    row("LC_MESSAGES before LANG", "", "", "en_US.UTF-8", "de_DE.UTF-8", true);
    // The empty LC_ALL is passed over, but C in LC_MESSAGES settles the matter, so the English
    // LANG has no say.
    row("LC_MESSAGES C before LANG", "", "", "C", "en_US.UTF-8", false);
    row("LC_ALL before LC_MESSAGES", "", "de_DE.UTF-8", "en_US.UTF-8", "en_US.UTF-8", false);
    row("LC_ALL C before all", "", "C", "fr_FR.UTF-8", "en_US.UTF-8", false);
    // LANGUAGE before the locale's language: its first German or English entry.
    row("LANGUAGE German over English", "de", "", "", "en_US.UTF-8", false);
    row("LANGUAGE English over German", "en", "", "", "de_DE.UTF-8", true);
    // fr is neither German nor English and is skipped; de comes next and wins over the later en
    // and the English locale.
    row("LANGUAGE first known entry", "fr:de:en", "", "", "en_US.UTF-8", false);
    // pt_BR is skipped, then en_GB counts as English by its language part, which overrides the
    // German locale.
    row("LANGUAGE with territories", "pt_BR:en_GB:de", "", "", "de_DE.UTF-8", true);
    row("LANGUAGE without a known entry", "fr:it", "", "", "de_DE.UTF-8", false);
    // Empty entries are skipped as fr is; the Spanish locale then gives English.
    row("LANGUAGE empty entries", ":fr::", "", "", "es_ES.UTF-8", true);
}

void TestInterfaceLanguage::chosenFromTheEnvironment()
{
    QFETCH(QString, language);
    QFETCH(QString, all);
    QFETCH(QString, messages);
    QFETCH(QString, lang);
    QFETCH(bool, english);
    // An unset variable is an empty value here, which is also what value() returns for a name the
    // map lacks.
    const QMap<QByteArray, QByteArray> environment{{"LANGUAGE", language.toLatin1()},
                                                   {"LC_ALL", all.toLatin1()},
                                                   {"LC_MESSAGES", messages.toLatin1()},
                                                   {"LANG", lang.toLatin1()}};
    const InterfaceLanguage chosen =
        ChooseInterfaceLanguage([&](const char* name) { return environment.value(QByteArray(name)); });
    QCOMPARE(chosen == InterfaceLanguage::English, english);
}

QTEST_GUILESS_MAIN(TestInterfaceLanguage)
#include "tst_interfacelanguage.moc"
