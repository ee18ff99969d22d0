// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscoretext.h"

#include "ansicodec.h"

namespace {
// The data ends at the first NUL.
QByteArrayView DataBeforeNul(const QByteArray& text)
{
    const qsizetype nul = text.indexOf('\0');
    return QByteArrayView(text).first(nul < 0 ? text.size() : nul);
}

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Far more than the list's width shows in any font.
constexpr qsizetype ShownLength = 200;
} // namespace

QList<QByteArray> ParseHighscoreLines(const QByteArray& text)
{
    const QByteArrayView data = DataBeforeNul(text);
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < data.size()) {
        qsizetype end = start;
        while (end < data.size() && !IsLineEnd(data[end]))
            ++end;
        lines.append(data.sliced(start, end - start).toByteArray());
        if (end < data.size() && data[end] == '\r' && end + 1 < data.size() && data[end + 1] == '\n')
            ++end;
        start = end + 1;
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
