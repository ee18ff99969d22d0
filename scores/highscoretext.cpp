// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscoretext.h"

#include "ansicodec.h"

#include <cstring>

namespace {
// The data ends at the first NUL.
QByteArrayView DataBeforeNul(const QByteArray& text)
{
    const qsizetype nul = text.indexOf('\0');
    return QByteArrayView(text).first(nul < 0 ? text.size() : nul);
}

// Far more than the list's width shows in any font.
constexpr qsizetype ShownLength = 200;
} // namespace

// The data holds no NUL before its end, so the C library's own search (fast
// also on a line of many megabytes) stops at the next line end or there.
QList<QByteArray> ParseHighscoreLines(const QByteArray& text)
{
    const QByteArrayView data = DataBeforeNul(text);
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < data.size()) {
        const qsizetype end = start + static_cast<qsizetype>(std::strcspn(data.data() + start, "\r\n"));
        lines.append(data.sliced(start, end - start).toByteArray());
        start = end + 1;
        if (end + 1 < data.size() && data[end] == '\r' && data[end + 1] == '\n')
            ++start;
    }
    return lines;
}

QByteArray HighscoreFileText(const QList<QByteArray>& table)
{
    QByteArray text;
    for (const QByteArray& line : table)
        text.append(line).append("\r\n");
    return text;
}

QString ShownHighscoreLine(const QByteArray& line)
{
    if (line.size() <= ShownLength)
        return FromAnsi(line);
    return FromAnsi(line.first(ShownLength - 1)) + QChar(0x2026);
}
