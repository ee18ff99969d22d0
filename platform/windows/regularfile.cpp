// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "regularfile.h"

#include "windowscalls.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <io.h>

namespace {
RegularFile::Opening KindOf(HANDLE handle)
{
    if (GetFileType(handle) != FILE_TYPE_DISK)
        return RegularFile::NotRegular; // a pipe, a console, a serial port
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle, &info))
        return RegularFile::Failed;
    return info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? RegularFile::Directory : RegularFile::Opened;
}
} // namespace

// Opening a pipe never waits on Windows, but reading one does, as would a
// device's. The file may be replaced or removed while it is open, as on
// POSIX; a folder opens too, so that it is told apart from a missing file.
RegularFile::RegularFile(const QString& fileName)
{
    const HANDLE handle = CreateFileW(WindowsPath(fileName).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        error_ = LastErrno();
        return;
    }
    const Opening kind = KindOf(handle);
    if (kind != Opened) {
        error_ = kind == Failed ? LastErrno() : 0;
        outcome_ = kind;
        CloseHandle(handle);
        return;
    }
    // The C library's descriptor owns the handle from here on; bytes are
    // read as they are, without the line-end translation of text mode.
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY);
    if (fd < 0) {
        error_ = errno;
        CloseHandle(handle);
        return;
    }
    _setmode(fd, _O_BINARY);
    outcome_ = Opened;
    fd_ = fd;
}

RegularFile::~RegularFile()
{
    if (fd_ >= 0)
        _close(fd_);
}

qsizetype RegularFile::Read(char* buffer, qsizetype size)
{
    const int got = _read(fd_, buffer, static_cast<unsigned>(std::min<qsizetype>(size, INT_MAX)));
    if (got < 0)
        error_ = errno;
    return got;
}

std::FILE* RegularFile::TakeStream()
{
    std::FILE* stream = fd_ >= 0 ? _fdopen(fd_, "rb") : nullptr;
    if (!stream) {
        error_ = fd_ >= 0 ? errno : EBADF;
        return nullptr;
    }
    fd_ = -1;
    return stream;
}
