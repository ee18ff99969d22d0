// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "errorname.h"

#include <array>
#include <cerrno>

// Emscripten's C library has no symbolic names (strerrorname_np); these are
// the errors its file system and its calls report.
namespace {
struct Name {
    int error;
    const char* name;
};

#define BK_ERROR(name) Name{name, #name}
constexpr std::array Names = {
    BK_ERROR(EPERM), BK_ERROR(ENOENT), BK_ERROR(EINTR), BK_ERROR(EIO), BK_ERROR(ENXIO),
    BK_ERROR(E2BIG), BK_ERROR(EBADF), BK_ERROR(EAGAIN), BK_ERROR(ENOMEM), BK_ERROR(EACCES),
    BK_ERROR(EFAULT), BK_ERROR(EBUSY), BK_ERROR(EEXIST), BK_ERROR(EXDEV), BK_ERROR(ENODEV),
    BK_ERROR(ENOTDIR), BK_ERROR(EISDIR), BK_ERROR(EINVAL), BK_ERROR(ENFILE), BK_ERROR(EMFILE),
    BK_ERROR(ENOTTY), BK_ERROR(ETXTBSY), BK_ERROR(EFBIG), BK_ERROR(ENOSPC), BK_ERROR(ESPIPE),
    BK_ERROR(EROFS), BK_ERROR(EMLINK), BK_ERROR(EPIPE), BK_ERROR(ERANGE), BK_ERROR(EDEADLK),
    BK_ERROR(ENAMETOOLONG), BK_ERROR(ENOLCK), BK_ERROR(ENOSYS), BK_ERROR(ENOTEMPTY),
    BK_ERROR(ELOOP), BK_ERROR(ENOTSUP), BK_ERROR(EOVERFLOW), BK_ERROR(ETIMEDOUT),
    BK_ERROR(ESTALE), BK_ERROR(EDQUOT), BK_ERROR(ECANCELED),
};
#undef BK_ERROR
} // namespace

QString ErrorName(int error)
{
    for (const Name& name : Names)
        if (name.error == error)
            return QString::fromLatin1(name.name);
    return QStringLiteral("?");
}
