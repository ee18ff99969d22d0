// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscoreorder.h"

#include "ansicodec.h"

#include <QCollator>

#include <algorithm>
#include <vector>

namespace {
// Lines are compared by their first characters only, decoded once: a line
// shorter than that is decided within them, also against a longer one, since
// the comparison has not gone past the shorter line's end there. Only two
// lines that are both longer are decoded whole, for each comparison: a huge
// hand-written line would otherwise be decoded at twice its size.
constexpr qsizetype HeadLength = 4096;

struct CollatedLine {
    QString head;
    QByteArray line;
    bool Cut() const { return line.size() > HeadLength; }
};

std::vector<CollatedLine> Decoded(const QList<QByteArray>& lines)
{
    std::vector<CollatedLine> decoded;
    decoded.reserve(lines.size());
    for (const QByteArray& line : lines)
        decoded.push_back({FromAnsi(line.first(std::min(line.size(), HeadLength + 1))), line});
    return decoded;
}

int Compare(const QCollator& collator, const CollatedLine& a, const CollatedLine& b)
{
    if (a.Cut() && b.Cut())
        return collator.compare(FromAnsi(a.line), FromAnsi(b.line));
    return collator.compare(a.head, b.head);
}
} // namespace

QList<QByteArray> SortedDescending(const QList<QByteArray>& lines)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<CollatedLine> scratch = Decoded(lines);
    std::sort(scratch.begin(), scratch.end(), [&collator](const CollatedLine& a, const CollatedLine& b) {
        return Compare(collator, a, b) < 0;
    });
    QList<QByteArray> sorted;
    sorted.reserve(lines.size());
    for (auto it = scratch.rbegin(); it != scratch.rend(); ++it)
        sorted.append(it->line);
    return sorted;
}
