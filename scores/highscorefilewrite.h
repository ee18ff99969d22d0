// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "savestopped.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Replaces the file with the table as a whole: the new text goes to a file
// beside it that takes the old one's place only when it is complete, so a
// failed, stopped or killed save leaves the old file as it was. Call it only
// under the file's lock: it removes what earlier killed saves left. Throws
// Failure when the file cannot be created or the writing stops part-way,
// SaveStopped once `stop` asks.
void WriteHighscoreFile(const QString& fileName, const QList<QByteArray>& table, const StopRequest& stop = {});

// Puts `lines` onto the end of the file as it is, without reading it, each
// followed by CR LF (and a line end first where the last line has none):
// every line the file holds stays. False when there is no file to take them.
// Call it only under the file's lock. Throws Failure as WriteHighscoreFile
// does.
bool AppendHighscoreLines(const QString& fileName, const QList<QByteArray>& lines);
