// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscorefilewrite.h"

#include "highscorefailures.h"
#include "highscoretext.h"
#include "savestopped.h"
#include "scorefiletemporary.h"

namespace {
// Whole lines go out in pieces of about this size: a huge line is written
// from where it lies, without a copy of the whole text.
constexpr qsizetype WritePiece = 1 << 16;

// A false return leaves the reason in `file`. A stop leaves as an exception instead, and unwinding
// destroys the temporary, which deletes its unfinished file.
bool WriteLines(ScoreFileTemporary& file, const QList<QByteArray>& table, const StopRequest& stop)
{
    QByteArray piece;
    piece.reserve(WritePiece + 2);
    for (const QByteArray& line : table) {
        // The lines collected so far go out first, to keep the table's order. With "A", a line of
        // 70000 bytes and "B", the writes are "A\r\n", the long line, then "\r\nB\r\n".
        if (line.size() > WritePiece) {
            if (!file.Write(piece.constData(), piece.size()) || !file.Write(line.constData(), line.size()))
                return false;
            piece = "\r\n";
            continue;
        }
        piece.append(line).append("\r\n");
        // Two lines of 40000 bytes go out together: the first leaves 40002 bytes waiting, the
        // second makes it 80004.
        if (piece.size() >= WritePiece) {
            stop.ThrowIfAsked();
            if (!file.Write(piece.constData(), piece.size()))
                return false;
            piece.clear();
        }
    }
    // Also brings the line end of a long last line; an empty table writes zero bytes, which
    // succeeds.
    return file.Write(piece.constData(), piece.size());
}
} // namespace

void WriteHighscoreFile(const QString& fileName, const QList<QByteArray>& table, const StopRequest& stop)
{
    if (const std::optional<QString> reason = UnwritableReason(fileName))
        throw CreateFailure(fileName, *reason); // before anything is made
    // Must come before the new temporary exists, which it could otherwise take for a leftover.
    RemoveStaleTemporaries(fileName);
    ScoreFileTemporary file(fileName);
    if (!file.Created())
        throw CreateFailure(fileName, file.Reason());
    if (!WriteLines(file, table, stop))
        throw WriteFailure();
    // The last point at which a stop still keeps the old file.
    stop.ThrowIfAsked();
    switch (file.Commit()) {
    case ScoreFileTemporary::Committed:
        return;
    case ScoreFileTemporary::WriteStopped:
        throw WriteFailure();
    case ScoreFileTemporary::Refused:
        throw CreateFailure(fileName, file.Reason());
    }
}

bool AppendHighscoreLines(const QString& fileName, const QList<QByteArray>& lines)
{
    ScoreFileAppender file(fileName);
    switch (file.Outcome()) {
    case ScoreFileAppender::Missing:
        return false;
    case ScoreFileAppender::Refused:
        throw CreateFailure(fileName, file.Reason());
    case ScoreFileAppender::Opened:
        break;
    }
    // Empty for a file without bytes or a failed read; then no line end goes first.
    const std::optional<char> last = file.LastByte();
    const QByteArray text = (last && *last != '\n' && *last != '\r' ? "\r\n" : "") + HighscoreFileText(lines);
    if (!file.Append(text))
        throw WriteFailure();
    return true;
}
