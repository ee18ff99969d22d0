// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscoretext.h"

#include "ansicodec.h"

#include <string_view>
#include <utility>

namespace {
// Far more than the list's width shows in any font.
constexpr qsizetype ShownLength = 200;
} // namespace

bool HighscoreLineSplitter::Feed(QByteArrayView piece)
{
    if (ended_)
        return false;
    const qsizetype nul = piece.indexOf('\0');
    if (nul >= 0) {
        piece = piece.first(nul);
        ended_ = true;
    }
    // Returning here keeps data.front() off an empty view and leaves afterCr_ set, so a CR still
    // finds its LF across an empty piece.
    if (piece.isEmpty())
        return !ended_;
    const std::string_view data(piece.data(), piece.size());
    // The CR that closed the last piece has already ended its line, so "a\r" followed by "\nb"
    // gives "a" and "b" with no empty line between.
    std::size_t start = afterCr_ && data.front() == '\n' ? 1 : 0;
    afterCr_ = false;
    while (start < data.size()) {
        const std::size_t end = data.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            open_.append(piece.sliced(start));
            break;
        }
        EndLine(piece.sliced(start, end - start));
        start = end + 1;
        if (data[end] == '\r' && start < data.size() && data[start] == '\n')
            ++start;
        else if (data[end] == '\r' && start == data.size())
            afterCr_ = true;
    }
    return !ended_;
}

// A line within one piece gets exactly the room it needs.
void HighscoreLineSplitter::EndLine(QByteArrayView rest)
{
    if (open_.isEmpty()) {
        lines_.append(rest.toByteArray());
        return;
    }
    open_.append(rest);
    // Appending piece by piece can leave spare room, which would stay allocated for as long as the
    // line is kept.
    open_.squeeze();
    lines_.append(std::exchange(open_, {}));
}

QList<QByteArray> HighscoreLineSplitter::Finish()
{
    if (!open_.isEmpty())
        EndLine({});
    // The lines are moved out, not copied, so a splitter serves for one text.
    return std::move(lines_);
}

QList<QByteArray> ParseHighscoreLines(const QByteArray& text)
{
    HighscoreLineSplitter splitter;
    splitter.Feed(text);
    return splitter.Finish();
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
    // The cut is made in bytes before decoding: 200 bytes are shown whole, 201 become the first
    // 199 and the ellipsis.
    return FromAnsi(line.first(ShownLength - 1)) + QChar(0x2026);
}
