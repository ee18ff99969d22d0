// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// One table line: the score filled with zeros on the left to `digitCount`
// digits (a longer score keeps all its digits), `padCount` copies of
// `padChar`, then the name in the file's code page. CR, LF and NUL in the
// name become spaces, so a pasted name cannot split or cut the file's lines.
QByteArray HighscoreLine(const QString& name, int score, char padChar, int padCount, int digitCount);
