// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The application's title, the caption of every message box: the program
// file's name without folder, cut at its first dot, first letter kept and
// the rest in lower case.
QString ApplicationTitle(const QString& programPath);

// The running program's title.
QString ApplicationTitle();
