// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the reading of the high-score file: the split into lines (whole and
// in pieces), the code page and the table's order, with the properties a
// load and a save rely on.

#include "ansicodec.h"
#include "highscoreorder.h"
#include "highscoretext.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
void Require(bool condition)
{
    if (!condition)
        std::abort();
}

bool HoldsLineBreakOrNul(const QByteArray& line)
{
    return line.contains('\r') || line.contains('\n') || line.contains('\0');
}

// Sorting must only reorder; a comparison that is no strict weak order would
// let std::sort lose or duplicate lines, or run off the ends.
bool SameLines(QList<QByteArray> a, QList<QByteArray> b)
{
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

// In order by the collation itself, without the order's shortcut for lines
// that differ first in a digit.
bool CollatedDescending(const QList<QByteArray>& lines)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (collator.compare(FromAnsi(lines[i - 1]), FromAnsi(lines[i])) < 0)
            return false;
    }
    return true;
}

// The text split as it is read from the file: in pieces of three bytes.
QList<QByteArray> SplitInPieces(const QByteArray& text)
{
    HighscoreLineSplitter splitter;
    const QByteArrayView whole(text);
    for (qsizetype start = 0; start < text.size(); start += 3) {
        if (!splitter.Feed(whole.sliced(start, std::min<qsizetype>(3, text.size() - start))))
            break;
    }
    return splitter.Finish();
}
} // namespace

// Sorting in German goes through the system's collation library, not through
// the plain case-folding compare Qt uses for the C locale.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QByteArray> lines = ParseHighscoreLines(text);
    for (const QByteArray& line : lines) {
        Require(!HoldsLineBreakOrNul(line));
        Require(ToAnsi(FromAnsi(line)) == line);
    }
    Require(SplitInPieces(text) == lines);
    // What a save writes, a later load reads back line for line.
    Require(ParseHighscoreLines(HighscoreFileText(lines)) == lines);
    const QList<QByteArray> sorted = SortedDescending(lines);
    Require(SameLines(sorted, lines));
    Require(InDescendingOrder(sorted) && CollatedDescending(sorted)); // inputs stay far below 4096 bytes a line
    // A line put into its place in an ordered table keeps the order.
    if (!lines.isEmpty()) {
        const QList<QByteArray> merged = MergedDescending(SortedDescending(lines.first(lines.size() - 1)),
                                                          {lines.last()}, true);
        Require(SameLines(merged, lines) && CollatedDescending(merged));
    }
    return 0;
}
