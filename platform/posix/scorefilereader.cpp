// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scorefilereader.h"

#include <QFile>

#include <sys/stat.h>

// Builds the stamp from a single stat call, so its fields describe the same file; a time of 2 s
// and 5 ns becomes 2000000005.
std::optional<FileStamp> StampOf(const QString& fileName)
{
    struct stat info {};
    if (::stat(QFile::encodeName(fileName).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return FileStamp{info.st_dev, info.st_ino, info.st_size,
                     info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec};
}
