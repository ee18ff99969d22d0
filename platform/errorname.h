// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The C library's name for an error number that SystemReason has no text
// for, as a player would quote it in a report ("EIO"); "?" for none.
QString ErrorName(int error);
