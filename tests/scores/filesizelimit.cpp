// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filesizelimit.h"

#include <cstdlib>

// Lowers only the soft limit, so that the destructor may raise it again, and ignores SIGXFSZ
// first, before a write can meet the limit.
FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    signalBefore_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limit = before_;
    limit.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        std::abort();
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, signalBefore_);
}
