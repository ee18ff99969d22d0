// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>

// The lines in descending order of a whole-line comparison in the default
// locale with letter case ignored: digits before letters, so zero-filled
// scores come highest first, and among equal scores the name that sorts last
// comes first. Lines that compare equal end in no defined order.
QList<QByteArray> SortedDescending(const QList<QByteArray>& lines);
