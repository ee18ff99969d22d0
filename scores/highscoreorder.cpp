// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscoreorder.h"

#include "ansicodec.h"
#include "savestopped.h"

#include <QCollator>

#include <algorithm>
#include <vector>

namespace {
// Lines are compared by their first characters only: a line shorter than
// that is decided within them, also against a longer one, since the
// comparison has not gone past the shorter line's end there. Only two lines
// that are both longer are decoded whole, for each comparison: a huge
// hand-written line would otherwise be decoded at twice its size for every
// line it meets.
constexpr qsizetype HeadLength = 4096;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsPlainAscii(char c)
{
    return c >= ' ' && c <= '~';
}

// Plain ASCII text that is the same in both lines up to two different
// digits is decided by those digits in every locale's collation: no
// contraction or expansion joins a digit to what stands beside it. That
// decides most comparisons of a table (different scores, or numbered names)
// without decoding either line. 0 when it does not decide.
int CompareByFirstDigits(const QByteArray& a, const QByteArray& b)
{
    const qsizetype length = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < length && a[i] == b[i] && IsPlainAscii(a[i]))
        ++i;
    if (i == length || !IsDigit(a[i]) || !IsDigit(b[i]))
        return 0;
    return a[i] < b[i] ? -1 : 1;
}

class LineOrder {
public:
    explicit LineOrder(const StopRequest& stop) : stop_(stop)
    {
        collator_.setCaseSensitivity(Qt::CaseInsensitive);
    }

    int Compare(const QByteArray& a, const QByteArray& b) const
    {
        stop_.ThrowIfAsked();
        if (const int byDigits = CompareByFirstDigits(a, b))
            return byDigits;
        if (a.size() > HeadLength && b.size() > HeadLength)
            return collator_.compare(FromAnsi(a), FromAnsi(b));
        return collator_.compare(Head(a), Head(b));
    }

private:
    static QString Head(const QByteArray& line) { return FromAnsi(line.first(std::min(line.size(), HeadLength + 1))); }

    QCollator collator_;
    const StopRequest& stop_;
};

bool InOrder(const QList<QByteArray>& lines, const LineOrder& order)
{
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (order.Compare(lines[i - 1], lines[i]) < 0)
            return false;
    }
    return true;
}

QList<QByteArray> Sorted(QList<QByteArray> lines, const LineOrder& order)
{
    std::sort(lines.begin(), lines.end(),
              [&order](const QByteArray& a, const QByteArray& b) { return order.Compare(a, b) > 0; });
    return lines;
}
} // namespace

QList<QByteArray> SortedDescending(const QList<QByteArray>& lines, const StopRequest& stop)
{
    return Sorted(lines, LineOrder(stop));
}

bool InDescendingOrder(const QList<QByteArray>& lines, const StopRequest& stop)
{
    return InOrder(lines, LineOrder(stop));
}

// Each added line goes after every line that is not below it.
QList<QByteArray> MergedDescending(QList<QByteArray> lines, const QList<QByteArray>& added, bool inOrder,
                                   const StopRequest& stop)
{
    const LineOrder order(stop);
    if (!inOrder && !InOrder(lines, order))
        return Sorted(lines + added, order);
    for (const QByteArray& line : added) {
        const auto place = std::partition_point(lines.cbegin(), lines.cend(), [&](const QByteArray& standing) {
            return order.Compare(standing, line) >= 0;
        });
        lines.insert(place, line);
    }
    return lines;
}
