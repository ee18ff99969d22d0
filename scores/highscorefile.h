// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The lines of the high-score file, or nothing when no file of that name
// exists (a directory of that name does not count). Throws Failure when the
// file exists but cannot be read.
std::optional<QList<QByteArray>> ReadHighscoreFile(const QString& fileName);

// Replaces the file with the table as a whole: the new text goes to a
// temporary file next to it that is renamed over the old one only when it is
// complete, so a failed save leaves the old file as it was. Throws Failure
// when the file cannot be created or the writing stops part-way.
void WriteHighscoreFile(const QString& fileName, const QList<QByteArray>& table);
