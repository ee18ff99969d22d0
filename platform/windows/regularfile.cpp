// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "regularfile.h"

#include "windowscalls.h"

#include <windows.h>

#include <cerrno>
#include <fcntl.h>
#include <io.h>

namespace {
RegularFile::Outcome KindOf(HANDLE handle)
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
RegularFile OpenRegularFile(const QString& fileName)
{
    const HANDLE handle = CreateFileW(WindowsPath(fileName).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return {RegularFile::Failed, -1, LastErrno()};
    const RegularFile::Outcome kind = KindOf(handle);
    if (kind != RegularFile::Opened) {
        const int error = kind == RegularFile::Failed ? LastErrno() : 0;
        CloseHandle(handle);
        return {kind, -1, error};
    }
    // The C library's descriptor owns the handle from here on; bytes are
    // read as they are, without the line-end translation of text mode.
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY);
    if (fd < 0) {
        const int error = errno;
        CloseHandle(handle);
        return {RegularFile::Failed, -1, error};
    }
    _setmode(fd, _O_BINARY);
    return {RegularFile::Opened, fd, 0};
}
