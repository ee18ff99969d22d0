// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filebytes.h"
#include "highscores.h"
#include "highscoretext.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A byte string that may hold NUL bytes.
template <std::size_t N>
QByteArray Bytes(const char (&text)[N])
{
    // N counts the literal's closing NUL, so N - 1 drops it. Passing the length keeps NULs inside:
    // "\0a\r\n" gives 4 bytes, where a plain conversion from the pointer would stop at once.
    return QByteArray(text, N - 1);
}

// The text handed to the splitter in pieces of `size` bytes, as the file is
// read: a line end or a line may be cut anywhere.
QByteArrayList SplitInPieces(const QByteArray& text, qsizetype size)
{
    // The splitter carries its state from one piece to the next, so one object has to see the
    // whole text. The size must be above zero, or the loop would not advance.
    HighscoreLineSplitter splitter;
    const QByteArrayView whole(text);
    for (qsizetype start = 0; start < text.size(); start += size) {
        // The last piece may be shorter, and sliced must not reach past the end: 5 bytes in pieces
        // of 2 go in as 2, 2 and 1. When Feed returns false the rest is not handed over, but
        // Finish still gives the lines.
        if (!splitter.Feed(whole.sliced(start, std::min(size, text.size() - start))))
            break;
    }
    return splitter.Finish();
}
} // namespace

// Checks how score text becomes lines, whether loaded from a file, split piece by piece or parsed
// in one go, and that writing those lines out and reading them again loses nothing.
class HighscoreLoadTest : public QObject {
    Q_OBJECT

private slots:
    void readsLines_data();
    void readsLines();
    void defaultsWhenNoFile();
    void everyLineByteSurvivesLoadAndSave();
    void corpusSurvivesSaveAndLoad_data();
    void corpusSurvivesSaveAndLoad();
    void listShortensOnlyLinesLongerThanItShows_data();
    void listShortensOnlyLinesLongerThanItShows();
};

void HighscoreLoadTest::readsLines_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArrayList>("lines");

    QTest::newRow("CR LF") << Bytes("00102     Vestro\r\n00046     Ovo\r\n")
                           << QByteArrayList{"00102     Vestro", "00046     Ovo"};
    QTest::newRow("LF") << Bytes("a\nb\n") << QByteArrayList{"a", "b"};
    QTest::newRow("CR") << Bytes("a\rb\r") << QByteArrayList{"a", "b"};
    // Only CR followed by LF is a single end. Here LF ends "a" and the CR then ends an empty line.
    QTest::newRow("LF CR is an end and an empty line") << Bytes("a\n\rb") << QByteArrayList{"a", "", "b"};
    QTest::newRow("mixed ends") << Bytes("a\r\nb\nc\rd") << QByteArrayList{"a", "b", "c", "d"};
    QTest::newRow("last line without end") << Bytes("a\r\nb") << QByteArrayList{"a", "b"};
    QTest::newRow("one line") << Bytes("00007     Solo\r\n") << QByteArrayList{"00007     Solo"};
    QTest::newRow("empty file") << Bytes("") << QByteArrayList{};
    // One line end makes one empty line, while an empty file has no lines at all.
    QTest::newRow("only a line end") << Bytes("\r\n") << QByteArrayList{""};
    QTest::newRow("empty lines inside") << Bytes("a\r\n\r\n\nb\r\n") << QByteArrayList{"a", "", "", "b"};
    QTest::newRow("empty line last") << Bytes("a\r\n\r\n") << QByteArrayList{"a", ""};
    // The unfinished "b" before the NUL still counts as a line; everything after the NUL is
    // ignored, line ends included.
    QTest::newRow("NUL ends the data") << Bytes("a\r\nb\0c\r\nd") << QByteArrayList{"a", "b"};
    QTest::newRow("NUL first") << Bytes("\0a\r\n") << QByteArrayList{};
    // The CR has already ended "a", and the LF behind the NUL is not read, so no empty line
    // follows.
    QTest::newRow("NUL right after a CR") << Bytes("a\r\0\nb") << QByteArrayList{"a"};
    QTest::newRow("spaces kept") << Bytes("  a  \r\n\t\r\n") << QByteArrayList{"  a  ", "\t"};
    QTest::newRow("Windows-1252 bytes kept") << Bytes("00042     M\xfcller \x80\x81\xff\r\n")
                                             << QByteArrayList{Bytes("00042     M\xfcller \x80\x81\xff")};
    // The first CR ends the garbage, the CR LF after it ends an empty line, and the byte 0x1a is
    // kept as data.
    QTest::newRow("binary garbage") << Bytes("\xff\xfe\x01\x02\r\r\n\x7f\x1a")
                                    << QByteArrayList{Bytes("\xff\xfe\x01\x02"), "", Bytes("\x7f\x1a")};
}

void HighscoreLoadTest::readsLines()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArrayList, lines);
    QTemporaryDir dir;
    const QString path = dir.filePath("Highscores.dat");
    WriteFileBytes(path, file);

    // The table starts with a line of its own, so the comparison fails if Load adds to the old
    // lines instead of replacing them.
    HighscoreTable table(path, {"left over"});
    table.Load();

    QCOMPARE(table.Lines(), lines);
    QCOMPARE(ReadFileBytes(path), file);
    // With pieces of 1 byte each CR LF is split between two calls; sizes 2 and 3 move the cuts to
    // other places.
    for (const qsizetype piece : {1, 2, 3})
        QCOMPARE(SplitInPieces(file, piece), lines);
}

void HighscoreLoadTest::defaultsWhenNoFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Highscores.dat");
    HighscoreTable table(path, {"left over"});

    table.Load();

    QCOMPARE(table.Lines(), (QByteArrayList{"00102     Vestro", "00046     Ovo", "00024     Pendrix"}));
    // Loading the defaults must not create the file.
    QVERIFY(!QFileInfo::exists(path));
}

// Every byte a line can hold comes back from the file unchanged after it has
// been through the table's sort and a save.
void HighscoreLoadTest::everyLineByteSurvivesLoadAndSave()
{
    QByteArray allBytes;
    // Starts at 1 because a NUL would end the data. Without CR and LF, 253 byte values remain.
    for (int b = 1; b < 256; ++b) {
        if (b != '\r' && b != '\n')
            allBytes.append(char(b));
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("Highscores.dat");
    WriteFileBytes(path, "00050     " + allBytes + "\r\n00010     Ovo\r\n");
    HighscoreTable table(path);
    table.Load();

    // Add also saves. 20 lies between 50 and 10, so the new line has to be sorted in between the
    // loaded ones.
    table.Add("Mira", 20);

    QCOMPARE(ReadFileBytes(path), "00050     " + allBytes + "\r\n00020     Mira\r\n00010     Ovo\r\n");
}

void HighscoreLoadTest::corpusSurvivesSaveAndLoad_data()
{
    QTest::addColumn<QString>("path");
    const QDir corpus(QStringLiteral(BK_SCORES_CORPUS));
    for (const QFileInfo& seed : corpus.entryInfoList(QDir::Files))
        QTest::newRow(qPrintable(seed.fileName())) << seed.filePath();
}

void HighscoreLoadTest::corpusSurvivesSaveAndLoad()
{
    QFETCH(QString, path);
    const QByteArrayList lines = ParseHighscoreLines(ReadFileBytes(path));
    // Lines are compared, not bytes: a seed may use other line ends or hold data after a NUL, and
    // neither comes back in the written text.
    QCOMPARE(ParseHighscoreLines(HighscoreFileText(lines)), lines);
}

void HighscoreLoadTest::listShortensOnlyLinesLongerThanItShows_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("shown");
    // 10 bytes of score and spaces plus 190 make exactly 200, the longest line shown whole.
    const QByteArray longest = "00001     " + QByteArray(190, '\xe4');
    const QString longestShown = "00001     " + QString(190, u'ä');
    QTest::newRow("200 bytes, whole") << longest << longestShown;
    // The 201 bytes become 199 characters and the ellipsis, so the row is again 200 characters
    // long.
    QTest::newRow("201 bytes, cut to 199 and an ellipsis") << longest + 'x' << longestShown.chopped(1) + QChar(0x2026);
    QTest::newRow("a short line") << QByteArray("00057     Ada") << QStringLiteral("00057     Ada");
}

// The table and the file keep every byte; only the list's row is shortened.
void HighscoreLoadTest::listShortensOnlyLinesLongerThanItShows()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, shown);
    QCOMPARE(ShownHighscoreLine(line), shown);
}

QTEST_GUILESS_MAIN(HighscoreLoadTest)
#include "tst_highscoreload.moc"
