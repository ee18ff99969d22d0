// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the reading of the high-score file: the split into lines, the code
// page and the table's sort, with the properties a load and a save rely on.

#include "ansicodec.h"
#include "highscoreorder.h"
#include "highscoretext.h"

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
    // What a save writes, a later load reads back line for line.
    Require(ParseHighscoreLines(HighscoreFileText(lines)) == lines);
    Require(SameLines(SortedDescending(lines), lines));
    return 0;
}
