// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ansicodec.h"

#include <QTest>

// Checks FromAnsi and ToAnsi against each other and against Windows-1252 bytes spelled out by
// hand. Qt Test runs a slot once for each row that its _data partner adds. Characters with a byte
// of their own must convert both ways; foreign ones go through ToAnsi only, since a question mark
// cannot be turned back.
class AnsiCodecTest : public QObject {
    Q_OBJECT

private slots:
    void everyByteRoundTrips();
    void convertsBothWays_data();
    void convertsBothWays();
    void storesQuestionMarkForForeignCharacters_data();
    void storesQuestionMarkForForeignCharacters();
};

void AnsiCodecTest::everyByteRoundTrips()
{
    for (int b = 0; b < 256; ++b) {
        const QByteArray byte(1, char(b));
        const QString text = FromAnsi(byte);
        // A size of 1 rules out a byte that is dropped or becomes several characters.
        QCOMPARE(text.size(), 1);
        QCOMPARE(ToAnsi(text), byte);
    }
}

void AnsiCodecTest::convertsBothWays_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("ASCII") << QStringLiteral("00102     Vestro") << QByteArray("00102     Vestro");
    QTest::newRow("German letters") << QStringLiteral("äöüßÄÖÜ") << QByteArray("\xe4\xf6\xfc\xdf\xc4\xd6\xdc");
    QTest::newRow("euro sign") << QStringLiteral("€") << QByteArray("\x80");
    QTest::newRow("German quotes and dash") << QStringLiteral("„Ja“ – …") << QByteArray("\x84Ja\x93 \x96 \x85");
    QTest::newRow("last of 0x80 to 0x9F") << QStringLiteral("Ÿ") << QByteArray("\x9f");
    // Windows-1252 gives 0x81 no character, so it stands for the control code of the same number
    // and still comes back.
    QTest::newRow("unassigned byte") << QStringLiteral("\u0081") << QByteArray("\x81");
    QTest::newRow("no-break space and y diaeresis") << QStringLiteral("\u00a0ÿ") << QByteArray("\xa0\xff");
}

void AnsiCodecTest::convertsBothWays()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(FromAnsi(bytes), text);
    QCOMPARE(ToAnsi(text), bytes);
}

void AnsiCodecTest::storesQuestionMarkForForeignCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("Greek") << QStringLiteral("Ωmega") << QByteArray("?mega");
    // Byte 0x80 is the euro sign, so U+0080 stored as 0x80 would read back as another character.
    QTest::newRow("C1 control that 0x80 does not mean") << QStringLiteral("a\u0080b") << QByteArray("a?b");
    // The emoji is a surrogate pair, two UTF-16 code units, yet gives one mark.
    QTest::newRow("one emoji, one mark") << QStringLiteral("x😀y") << QByteArray("x?y");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + u'z' << QByteArray("?z");
}

void AnsiCodecTest::storesQuestionMarkForForeignCharacters()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(ToAnsi(text), bytes);
}

QTEST_GUILESS_MAIN(AnsiCodecTest)
#include "tst_ansicodec.moc"
