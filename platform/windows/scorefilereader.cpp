// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scorefilereader.h"

#include "windowscalls.h"

#include <windows.h>

namespace {
unsigned long long Join(DWORD high, DWORD low)
{
    return (static_cast<unsigned long long>(high) << 32) | low;
}
} // namespace

// The file is opened for nothing but its information, and lets everyone
// else go on reading, writing and replacing it meanwhile.
std::optional<FileStamp> StampOf(const QString& fileName)
{
    const HANDLE handle =
        CreateFileW(WindowsPath(fileName).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool regular = GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &info) &&
                         !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    CloseHandle(handle);
    if (!regular)
        return std::nullopt;
    // The time counts 100 ns steps.
    const FILETIME& modified = info.ftLastWriteTime;
    return FileStamp{info.dwVolumeSerialNumber, Join(info.nFileIndexHigh, info.nFileIndexLow),
                     static_cast<long long>(Join(info.nFileSizeHigh, info.nFileSizeLow)),
                     static_cast<long long>(Join(modified.dwHighDateTime, modified.dwLowDateTime)) * 100};
}
