// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Small file helpers for the high-score tests; a missing file reads as empty.
QByteArray ReadFileBytes(const QString& path);
void WriteFileBytes(const QString& path, const QByteArray& bytes);

// The file text a table should be saved as, spelled out independently of
// the code under test.
QByteArray CrLfLines(const QList<QByteArray>& lines);

// The text of a table of `count` lines as a long life of the game would
// leave it, highest score first, each line "SSSSS     P000123" and CR LF.
QByteArray GeneratedTable(int count);
