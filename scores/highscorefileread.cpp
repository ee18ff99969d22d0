// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscorefileread.h"

#include "highscorefailures.h"
#include "highscoretext.h"
#include "scorefilereader.h"

#include <new>
#include <vector>

namespace {
// Reads the score file in pieces of 65536 bytes and splits them into lines as they arrive.
// ReadHighscoreFile sorts out a missing or refused file first, and only an opened one reaches
// ReadLines.
constexpr qsizetype PieceSize = 1 << 16;

QList<QByteArray> ReadLines(ScoreFileReader& file, const QString& fileName)
{
    HighscoreLineSplitter lines;
    std::vector<char> piece(PieceSize);
    for (;;) {
        const qsizetype got = file.Read(piece.data(), PieceSize);
        if (got < 0)
            throw OpenFailure(fileName, file.Reason());
        // Zero bytes mean the end of the file; Feed returning false ends the reading earlier, with
        // the rest left unread.
        if (got == 0 || !lines.Feed(QByteArrayView(piece.data(), got)))
            return lines.Finish();
    }
}
} // namespace

std::optional<QList<QByteArray>> ReadHighscoreFile(const QString& fileName)
{
    ScoreFileReader file(fileName);
    switch (file.Outcome()) {
    case ScoreFileReader::Missing:
        return std::nullopt;
    case ScoreFileReader::Refused:
        throw OpenFailure(fileName, file.Reason());
    case ScoreFileReader::Opened:
        break;
    }
    // Covers the buffer and the growing lines, so running out of memory reaches callers as a
    // Failure too.
    try {
        return ReadLines(file, fileName);
    } catch (const std::bad_alloc&) {
        throw OpenFailure(fileName, OutOfMemoryReason());
    }
}
