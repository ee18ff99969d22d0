// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// The high-score file's 8-bit code page is Windows-1252, the code page of the
// game's own German texts. Every byte decodes to one character and encodes
// back to itself; the five bytes Windows-1252 leaves unassigned decode to the
// C1 control of the same number, as Windows does.
QString FromAnsi(const QByteArray& bytes);

// A character Windows-1252 cannot hold becomes "?" (one per character, also
// for characters outside the Basic Multilingual Plane).
QByteArray ToAnsi(const QString& text);
