// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// Splits the text of the high-score file into table lines, piece by piece
// as it is read, so that the whole text is never held at once. A line ends
// at CR LF, CR, LF or the end of the data (so LF CR is a line end and then
// an empty line); a NUL ends the data; a line end at the very end adds no
// empty line. Lines keep their bytes exactly.
class HighscoreLineSplitter {
public:
    // Takes the next piece of the text. False once the data has ended at a
    // NUL: what follows does not count, and need not be read.
    bool Feed(QByteArrayView piece);
    // All lines, the last one also when the data ended without a line end.
    QList<QByteArray> Finish();

private:
    void EndLine(QByteArrayView rest);

    QList<QByteArray> lines_;
    QByteArray open_;       // the start of a line that goes on in the next piece
    bool afterCr_ = false;  // the last piece ended in a CR: an LF first in this one belongs to it
    bool ended_ = false;
};

// The whole text of the file, split as above.
QList<QByteArray> ParseHighscoreLines(const QByteArray& text);

// The file text for a table: every line followed by CR LF.
QByteArray HighscoreFileText(const QList<QByteArray>& table);

// A table line as the list shows it: decoded, and a line far longer than the
// list is wide cut short with an ellipsis, so that no row costs more than a
// short one to lay out. The table keeps the whole line.
QString ShownHighscoreLine(const QByteArray& line);
