// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Why a file operation failed, given by the system's error number, in the
// game's own language: the C library's texts follow the system's locale and
// would mix languages in one box.
QString SystemReason(int error);

// The reason for something that is there but is no regular file (a named
// pipe, a device, a socket).
QString NotRegularFileReason();
