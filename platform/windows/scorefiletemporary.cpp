// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scorefiletemporary.h"

#include "savingname.h"
#include "windowscalls.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <io.h>

// The names are kept as UTF-8, which holds every name Windows' wide calls
// take.

namespace {
std::wstring PathOf(const QByteArray& name)
{
    return WindowsPath(QString::fromUtf8(name));
}

HANDLE HandleOf(int fd)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

// 0, or the reason the writing stopped.
int WriteAll(HANDLE handle, const char* data, qsizetype size)
{
    while (size > 0) {
        DWORD written = 0;
        const auto piece = static_cast<DWORD>(std::min<qsizetype>(size, 1 << 30));
        if (!WriteFile(handle, data, piece, &written, nullptr))
            return LastErrno();
        if (written == 0)
            return ENOSPC;
        data += written;
        size -= written;
    }
    return 0;
}

// The C library's descriptor, which owns the handle from here on; -1, with
// the handle closed, when there is none.
int DescriptorOf(HANDLE handle, int flags)
{
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), flags | _O_BINARY);
    if (fd < 0)
        CloseHandle(handle);
    return fd;
}

// A new file of a fresh name beside `target`, into `fd`: 0, or the reason
// there is none. No one else may open the file while it is being written.
int CreateNamed(const QByteArray& target, QByteArray& name, int& fd)
{
    return WithFreshName(target, name, [&fd](const char* fresh) {
        const HANDLE handle = CreateFileW(PathOf(fresh).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            errno = LastErrno();
            return false;
        }
        fd = DescriptorOf(handle, _O_WRONLY);
        if (fd < 0)
            DeleteFileW(PathOf(fresh).c_str());
        return fd >= 0;
    });
}
} // namespace

// Windows has no unnamed files: a save killed half-way leaves its named file,
// which the next save removes. The new file takes the folder's permissions,
// as the old one did.
ScoreFileTemporary::ScoreFileTemporary(const QString& fileName, Naming)
    : target_(fileName.toUtf8())
{
    error_ = CreateNamed(target_, name_, fd_);
}

ScoreFileTemporary::~ScoreFileTemporary()
{
    if (fd_ >= 0)
        _close(fd_);
    if (!name_.isEmpty())
        DeleteFileW(PathOf(name_).c_str());
}

bool ScoreFileTemporary::Write(const char* data, qsizetype size)
{
    error_ = WriteAll(HandleOf(fd_), data, size);
    return error_ == 0;
}

// The file's data reaches the disk before it takes the old one's place, so
// that a crash of the system cannot leave an empty file in it. A file that
// another program holds open without leave to replace it cannot be replaced
// (EACCES, or EBUSY).
ScoreFileTemporary::Outcome ScoreFileTemporary::Commit()
{
    const int flushed = FlushFileBuffers(HandleOf(fd_)) ? 0 : LastErrno();
    _close(fd_);
    fd_ = -1;
    if (flushed != 0)
        return Failed(flushed);
    if (!MoveFileExW(PathOf(name_).c_str(), PathOf(target_).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return Failed(LastErrno());
    name_.clear();
    return Committed;
}

// Only a regular file takes lines; a folder opens too, so that it is told
// apart from a missing file. Everything written goes onto the end.
ScoreFileAppender::ScoreFileAppender(const QString& fileName)
{
    const HANDLE handle = CreateFileW(WindowsPath(fileName).c_str(), GENERIC_READ | FILE_APPEND_DATA,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        error_ = LastErrno();
        outcome_ = error_ == ENOENT ? Missing : Refused;
        return;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        error_ = 0; // something other than a regular file
    } else if (!GetFileInformationByHandle(handle, &info)) {
        error_ = LastErrno();
    } else if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        error_ = EISDIR;
    } else {
        fd_ = DescriptorOf(handle, _O_WRONLY | _O_APPEND);
        error_ = fd_ < 0 ? errno : 0;
        outcome_ = fd_ < 0 ? Refused : Opened;
        return;
    }
    CloseHandle(handle);
}

ScoreFileAppender::~ScoreFileAppender()
{
    if (fd_ >= 0)
        _close(fd_);
}

std::optional<char> ScoreFileAppender::LastByte()
{
    const HANDLE handle = HandleOf(fd_);
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(handle, &size) || size.QuadPart == 0)
        return std::nullopt;
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(size.QuadPart - 1);
    at.OffsetHigh = static_cast<DWORD>((size.QuadPart - 1) >> 32);
    char last = 0;
    DWORD got = 0;
    if (!ReadFile(handle, &last, 1, &got, &at) || got != 1)
        return std::nullopt;
    return last;
}

bool ScoreFileAppender::Append(const QByteArray& text)
{
    error_ = WriteAll(HandleOf(fd_), text.constData(), text.size());
    return error_ == 0;
}
