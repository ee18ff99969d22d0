// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscoreorder.h"

#include "ansicodec.h"

#include <QCollator>

#include <algorithm>
#include <vector>

namespace {
struct CollatedLine {
    QString text;
    QByteArray line;
};

std::vector<CollatedLine> Decoded(const QList<QByteArray>& lines)
{
    std::vector<CollatedLine> decoded;
    decoded.reserve(lines.size());
    for (const QByteArray& line : lines)
        decoded.push_back({FromAnsi(line), line});
    return decoded;
}
} // namespace

QList<QByteArray> SortedDescending(const QList<QByteArray>& lines)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<CollatedLine> scratch = Decoded(lines);
    std::sort(scratch.begin(), scratch.end(), [&collator](const CollatedLine& a, const CollatedLine& b) {
        return collator.compare(a.text, b.text) < 0;
    });
    QList<QByteArray> sorted;
    sorted.reserve(lines.size());
    for (auto it = scratch.rbegin(); it != scratch.rend(); ++it)
        sorted.append(it->line);
    return sorted;
}
