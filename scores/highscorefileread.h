// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The lines of the high-score file, or nothing when no file of that name
// exists (a directory of that name does not count). The reading stops where
// the data ends, at the first NUL, and holds no more than the lines. Throws
// Failure when the file exists but cannot be read, is not a regular file, or
// holds more than the memory takes.
std::optional<QList<QByteArray>> ReadHighscoreFile(const QString& fileName);
