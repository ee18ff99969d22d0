// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowscalls.h"

#include <QDir>

#include <windows.h>

#include <array>
#include <cerrno>

namespace {
// Turns failures of Windows' file calls into C library error numbers, and Qt file names into wide
// strings for those calls. LastErrno takes the calling thread's last error and hands it to
// ErrnoOf, which looks it up in one table of pairs. It has to be asked before another Windows
// call, such as CloseHandle, can overwrite that error. The path conversion shares no state with
// the lookup.
struct Mapping {
    DWORD windowsError;
    int error;
};

// The errors a file operation meets; a file open elsewhere without leave to
// share it is busy.
constexpr std::array Mappings = {
    Mapping{ERROR_FILE_NOT_FOUND, ENOENT},
    Mapping{ERROR_PATH_NOT_FOUND, ENOENT},
    Mapping{ERROR_INVALID_DRIVE, ENOENT},
    Mapping{ERROR_INVALID_NAME, ENOENT},
    Mapping{ERROR_BAD_NETPATH, ENOENT},
    Mapping{ERROR_BAD_NET_NAME, ENOENT},
    Mapping{ERROR_DIRECTORY, ENOTDIR},
    Mapping{ERROR_ACCESS_DENIED, EACCES},
    Mapping{ERROR_PRIVILEGE_NOT_HELD, EPERM},
    Mapping{ERROR_SHARING_VIOLATION, EBUSY},
    Mapping{ERROR_LOCK_VIOLATION, EBUSY},
    Mapping{ERROR_BUSY, EBUSY},
    Mapping{ERROR_DISK_FULL, ENOSPC},
    Mapping{ERROR_HANDLE_DISK_FULL, ENOSPC},
    Mapping{1295, EDQUOT}, // ERROR_DISK_QUOTA_EXCEEDED, which mingw-w64 does not name
    Mapping{ERROR_FILE_TOO_LARGE, EFBIG},
    Mapping{ERROR_WRITE_PROTECT, EROFS},
    Mapping{ERROR_TOO_MANY_LINKS, EMLINK},
    Mapping{ERROR_CANT_RESOLVE_FILENAME, ELOOP},
    Mapping{ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
    Mapping{ERROR_CRC, EIO},
    Mapping{ERROR_READ_FAULT, EIO},
    Mapping{ERROR_WRITE_FAULT, EIO},
    Mapping{ERROR_GEN_FAILURE, EIO},
    Mapping{ERROR_IO_DEVICE, EIO},
    Mapping{ERROR_TOO_MANY_OPEN_FILES, EMFILE},
    Mapping{ERROR_NOT_ENOUGH_MEMORY, ENOMEM},
    Mapping{ERROR_OUTOFMEMORY, ENOMEM},
    Mapping{ERROR_NETNAME_DELETED, ESTALE},
    Mapping{ERROR_UNEXP_NET_ERR, ESTALE},
    Mapping{ERROR_FILE_EXISTS, EEXIST},
    Mapping{ERROR_ALREADY_EXISTS, EEXIST},
};
} // namespace

int ErrnoOf(unsigned long windowsError)
{
    for (const Mapping& mapping : Mappings)
        if (mapping.windowsError == windowsError)
            return mapping.error;
    // Zero is not in the table either, so even ERROR_SUCCESS ends here: the result is never 0,
    // which callers such as WriteAll keep for success.
    return EINVAL;
}

int LastErrno()
{
    return ErrnoOf(GetLastError());
}

std::wstring WindowsPath(const QString& fileName)
{
    // Forward slashes become backslashes, so "C:/a/b" turns into "C:\a\b"; a relative name stays
    // relative.
    return QDir::toNativeSeparators(fileName).toStdWString();
}
