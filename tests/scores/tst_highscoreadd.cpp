// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filebytes.h"
#include "highscoreline.h"
#include "highscores.h"

#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <climits>

namespace {
// Three lines, already in falling order; the tests below pass them to a table as what it holds
// before a score is added.
const QByteArrayList Defaults{"00102     Vestro", "00046     Ovo", "00024     Pendrix"};
}

// Tests adding a score, in memory and in the file, and the building of a single line. The table
// tests work in a temporary folder of their own, so no row sees a file left by another.
class HighscoreAddTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void ordersTable_data();
    void ordersTable();
    void addsNothingToShortTable_data();
    void addsNothingToShortTable();
    void writesEveryLineWithCrLf();
    void rewritesLfFileWithCrLf();
    void takesInWhatTheFileHoldsNow_data();
    void takesInWhatTheFileHoldsNow();
    void buildsLine_data();
    void buildsLine();

private:
    QLocale startLocale_;
};

void HighscoreAddTest::initTestCase()
{
    startLocale_ = QLocale();
}

// Qt Test calls this after each row, also after a failed one. A failed QCOMPARE leaves the test
// function at once, so a reset at the end of ordersTable would be skipped and German sorting would
// reach later tests.
void HighscoreAddTest::cleanup()
{
    QLocale::setDefault(startLocale_);
}

// The same table in the C locale and in German: both put digits before
// letters and ignore letter case; only German sorts an umlaut with its letter.
void HighscoreAddTest::ordersTable_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArrayList>("before");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("score");
    QTest::addColumn<QByteArrayList>("after");

    for (const QString& locale : {QStringLiteral("C"), QStringLiteral("de_DE")}) {
        // The row already carries its locale when it is returned, so what is streamed next starts
        // at the "before" column. The locale in the row's name keeps the two passes apart in the
        // test output.
        const auto row = [&locale](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(locale + ": " + name)) << locale;
        };
        row("57 on the defaults") << Defaults << "Mira" << 57
            << QByteArrayList{"00102     Vestro", "00057     Mira", "00046     Ovo", "00024     Pendrix"};
        // Lines stand in falling order, so b comes above a. A comparison of bytes would put alpha
        // on top, as a lower-case 'a' is greater than 'B'.
        row("Beta above alpha") << QByteArrayList{"00042     alpha", "00010     Zed"} << "Beta" << 42
            << QByteArrayList{"00042     Beta", "00042     alpha", "00010     Zed"};
        row("alpha below Beta") << QByteArrayList{"00042     Beta", "00010     Zed"} << "alpha" << 42
            << QByteArrayList{"00042     Beta", "00042     alpha", "00010     Zed"};
        // Letters sort after digits, which in falling order puts such a line above even the best
        // score.
        row("line starting with a letter to the top") << QByteArrayList{"00102     Vestro", "Handarbeit"} << "Mira" << 5
            << QByteArrayList{"Handarbeit", "00102     Vestro", "00005     Mira"};
        // Empty lines are the smallest and are kept, not dropped: two go in and two come out.
        row("empty lines to the bottom") << QByteArrayList{"00102     Vestro", "", "00046     Ovo", ""} << "Mira" << 57
            << QByteArrayList{"00102     Vestro", "00057     Mira", "00046     Ovo", "", ""};
        row("unsorted lines sorted") << QByteArrayList{"00001     Ovo", "00050     Vestro"} << "Mira" << 20
            << QByteArrayList{"00050     Vestro", "00020     Mira", "00001     Ovo"};
        // An entry equal to one already there is added all the same; the table does not merge
        // duplicates.
        row("the same line twice") << Defaults << "Ovo" << 46
            << QByteArrayList{"00102     Vestro", "00046     Ovo", "00046     Ovo", "00024     Pendrix"};
        row("score 0") << Defaults << "Nil" << 0
            << QByteArrayList{"00102     Vestro", "00046     Ovo", "00024     Pendrix", "00000     Nil"};
        row("empty name") << Defaults << "" << 12
            << QByteArrayList{"00102     Vestro", "00046     Ovo", "00024     Pendrix", "00012     "};
        // The two long lines share 10 + 5000 characters and differ only in the 5011th, so a
        // comparison that stops earlier would take them for equal.
        const QByteArray longName(5000, 'a');
        row("long lines that differ only near their ends")
            << QByteArrayList{"00042     " + longName + "c", "00010     Zed"} << QString::fromLatin1(longName + "b") << 42
            << QByteArrayList{"00042     " + longName + "c", "00042     " + longName + "b", "00010     Zed"};
        // The new line has 10 + 4086 = 4096 characters and is the beginning of the 5010 characters
        // of the other. The shorter one counts as smaller and goes below.
        row("a short line against a long one with the same start")
            << QByteArrayList{"00042     " + longName, "00010     Zed"} << QString::fromLatin1(longName.first(4086)) << 42
            << QByteArrayList{"00042     " + longName, "00042     " + longName.first(4086), "00010     Zed"};
        // Digits in names compare one by one, not as numbers: 9, 2, 1 in falling order. By number,
        // P10 would be on top.
        row("numbered names among equal scores") << QByteArrayList{"00042     P9", "00042     P10"} << "P2" << 42
            << QByteArrayList{"00042     P9", "00042     P2", "00042     P10"};
        // The letters a and A count as equal, so the digit after them decides and 9 goes above 1.
        // If case counted first, a1 could win.
        row("letter case before a digit decides nothing")
            << QByteArrayList{"00042     a1", "00010     Zed"} << "A9" << 42
            << QByteArrayList{"00042     A9", "00042     a1", "00010     Zed"};
        row("six digits widen the field") << Defaults << "Ausdauer" << 123456
            << QByteArrayList{"123456     Ausdauer", "00102     Vestro", "00046     Ovo", "00024     Pendrix"};
    }
    // Outside the loop, because the expected order holds for German only: Ä counts as A and so
    // goes below B. The expected line holds Ä as its single Windows-1252 byte.
    QTest::newRow("de_DE: umlaut sorts with its letter")
        << QStringLiteral("de_DE") << QByteArrayList{"00042     Birne", "00010     Zed"} << QStringLiteral("Äpfel") << 42
        << QByteArrayList{"00042     Birne", "00042     \xc4pfel", "00010     Zed"};
}

void HighscoreAddTest::ordersTable()
{
    QFETCH(QString, locale);
    QFETCH(QByteArrayList, before);
    QFETCH(QString, name);
    QFETCH(int, score);
    QFETCH(QByteArrayList, after);
    // The default locale belongs to the whole process, so it is set before the table exists and
    // cleanup() puts it back.
    QLocale::setDefault(QLocale(locale));
    QTemporaryDir dir;
    const QString path = dir.filePath("Highscores.dat");
    HighscoreTable table(path, before);

    table.Add(name, score);

    QCOMPARE(table.Lines(), after);
    // The folder was empty before, so these bytes come from Add alone.
    QCOMPARE(ReadFileBytes(path), CrLfLines(after));
}

// Both rows stay below two lines, the least a table must have for Add to put a line in.
void HighscoreAddTest::addsNothingToShortTable_data()
{
    QTest::addColumn<QByteArrayList>("table");

    QTest::newRow("no lines") << QByteArrayList{};
    QTest::newRow("one line") << QByteArrayList{"00007     Solo"};
}

void HighscoreAddTest::addsNothingToShortTable()
{
    QFETCH(QByteArrayList, table);
    QTemporaryDir dir;
    const QString path = dir.filePath("Highscores.dat");
    // The second table has no file behind it, which shows that Add neither rewrites an existing
    // file nor creates a new one here.
    const QString absentPath = dir.filePath("Absent.dat");
    WriteFileBytes(path, CrLfLines(table));
    HighscoreTable stored(path, table);
    HighscoreTable unstored(absentPath, table);

    stored.Add("Mira", 57);
    unstored.Add("Mira", 57);

    QCOMPARE(stored.Lines(), table);
    QCOMPARE(unstored.Lines(), table);
    QCOMPARE(ReadFileBytes(path), CrLfLines(table));
    QVERIFY(!QFileInfo::exists(absentPath));
}

void HighscoreAddTest::writesEveryLineWithCrLf()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Highscores.dat");
    HighscoreTable table(path, Defaults);

    table.Add("Mira", 57);

    // The bytes are written out in full instead of through CrLfLines, so a mistake in that helper
    // cannot hide one in the save.
    QCOMPARE(ReadFileBytes(path),
             QByteArray("00102     Vestro\r\n00057     Mira\r\n00046     Ovo\r\n00024     Pendrix\r\n"));
}

void HighscoreAddTest::rewritesLfFileWithCrLf()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Highscores.dat");
    // Line feeds only, and none after the last line. The save must give all three lines a CR LF,
    // the last one included.
    WriteFileBytes(path, "00050     A\n00040     B");
    HighscoreTable table(path);
    table.Load();

    table.Add("C", 45);

    QCOMPARE(ReadFileBytes(path), QByteArray("00050     A\r\n00045     C\r\n00040     B\r\n"));
}

// Another copy of the game, or a hand, changed the file after this table was
// read: the save adds its line to the file as it is now.
void HighscoreAddTest::takesInWhatTheFileHoldsNow_data()
{
    QTest::addColumn<QByteArray>("file"); // "-" for no file
    QTest::addColumn<QByteArrayList>("after");

    QTest::newRow("another save") << CrLfLines({"00102     Vestro", "00080     Ada", "00046     Ovo", "00024     Pendrix"})
        << QByteArrayList{"00102     Vestro", "00080     Ada", "00057     Mira", "00046     Ovo", "00024     Pendrix"};
    // Ovo and Pendrix are still in the table's memory but gone from the file, and the save must
    // not bring them back.
    QTest::newRow("lines taken out by hand") << CrLfLines({"00102     Vestro", "00001     Z"})
        << QByteArrayList{"00102     Vestro", "00057     Mira", "00001     Z"};
    // The limit of two lines applies to the file as it is now: Mira is not added, though the table
    // itself holds three lines.
    QTest::newRow("cut to one line") << CrLfLines({"00007     Solo"}) << QByteArrayList{"00007     Solo"};
    QTest::newRow("emptied") << QByteArray() << QByteArrayList{};
    // Without a file the table's own lines are used, unlike the emptied file above, which counts
    // as a table of no lines.
    QTest::newRow("removed") << QByteArray("-")
        << QByteArrayList{"00102     Vestro", "00057     Mira", "00046     Ovo", "00024     Pendrix"};
}

void HighscoreAddTest::takesInWhatTheFileHoldsNow()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArrayList, after);
    QTemporaryDir dir;
    const QString path = dir.filePath("Highscores.dat");
    if (file != "-")
        WriteFileBytes(path, file);
    // There is no Load() here: the table holds Defaults while the file says something else, as if
    // it had changed since it was read.
    HighscoreTable table(path, Defaults);

    table.Add("Mira", 57);

    QCOMPARE(table.Lines(), after);
    QCOMPARE(ReadFileBytes(path), after.size() < 2 ? file : CrLfLines(after)); // a short file is left alone
    // The lock file beside the table must be gone after Add, also when nothing was saved.
    QVERIFY(!QFileInfo::exists(path + ".lock"));
}

void HighscoreAddTest::buildsLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("score");
    QTest::addColumn<char>("padChar");
    QTest::addColumn<int>("padCount");
    QTest::addColumn<int>("digitCount");
    QTest::addColumn<QByteArray>("line");

    // A plain string literal is streamed as a QString, which suits the name column; the expected
    // line needs an explicit QByteArray to match its column's type.
    QTest::newRow("zero-filled") << "Vestro" << 102 << ' ' << 5 << 5 << QByteArray("00102     Vestro");
    QTest::newRow("five digits as they are") << "X" << 99999 << ' ' << 5 << 5 << QByteArray("99999     X");
    QTest::newRow("largest score widens") << "X" << INT_MAX << ' ' << 5 << 5 << QByteArray("2147483647     X");
    // The minus sign takes one of the five places and the zeros go in front of it.
    QTest::newRow("negative score ends") << "X" << -5 << ' ' << 5 << 5 << QByteArray("000-5     X");
    // The digit count is a least width: these eleven characters are not cut to five.
    QTest::newRow("smallest score ends") << "X" << INT_MIN << ' ' << 5 << 5 << QByteArray("-2147483648     X");
    QTest::newRow("other pad and counts") << "X" << 7 << '.' << 2 << 3 << QByteArray("007..X");
    QTest::newRow("digit count 0") << "X" << 7 << ' ' << 1 << 0 << QByteArray("7 X");
    // Five pad characters and the name's own two spaces make seven in a row.
    QTest::newRow("name not trimmed") << "  a  " << 1 << ' ' << 5 << 5 << QByteArray("00001       a  ");
    // CR and LF each become a space, so a name cannot split its line in the file. The NUL is added
    // as a QChar because it would end a string literal early.
    QTest::newRow("line breaks and NUL become spaces")
        << QString("a\r\nb") + QChar(0) + "c" << 1 << ' ' << 5 << 5 << QByteArray("00001     a  b c");
    QTest::newRow("Windows-1252") << "Jürgen €" << 1 << ' ' << 5 << 5 << QByteArray("00001     J\xfcrgen \x80");
    // The emoji at the end gives one question mark, not one for each half of its surrogate pair.
    QTest::newRow("foreign characters") << "Ωmega😀" << 1 << ' ' << 5 << 5 << QByteArray("00001     ?mega?");
}

void HighscoreAddTest::buildsLine()
{
    QFETCH(QString, name);
    QFETCH(int, score);
    QFETCH(char, padChar);
    QFETCH(int, padCount);
    QFETCH(int, digitCount);
    QFETCH(QByteArray, line);
    QCOMPARE(HighscoreLine(name, score, padChar, padCount, digitCount), line);
}

// Supplies a main() with a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(HighscoreAddTest)
#include "tst_highscoreadd.moc"
