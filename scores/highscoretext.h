// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The text of the high-score file, split into table lines. A line ends at
// CR LF, CR, LF or the end of the data (so LF CR is a line end and then an
// empty line); a NUL ends the data; a line end at the very end adds no empty
// line. Lines keep their bytes exactly.
QList<QByteArray> ParseHighscoreLines(const QByteArray& text);

// The file text for a table: every line followed by CR LF.
QByteArray HighscoreFileText(const QList<QByteArray>& table);

// A table line as the list shows it: decoded, and a line far longer than the
// list is wide cut short with an ellipsis, so that no row costs more than a
// short one to lay out. The table keeps the whole line.
QString ShownHighscoreLine(const QByteArray& line);
