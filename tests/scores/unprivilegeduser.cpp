// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unprivilegeduser.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

UnprivilegedUser::UnprivilegedUser()
{
    wasRoot_ = geteuid() == 0;
    if (!wasRoot_) {
        active_ = true;
        return;
    }
    const passwd* nobody = getpwnam("nobody");
    if (!nobody)
        return;
    // Size 0 only asks for the number of groups; the second call fetches them.
    groups_.resize(getgroups(0, nullptr));
    groups_.resize(getgroups(int(groups_.size()), groups_.data()));
    // The user id changes last: without root's rights the process could no longer change its
    // groups.
    active_ = setgroups(0, nullptr) == 0 && setresgid(nobody->pw_gid, nobody->pw_gid, 0) == 0
        && setresuid(nobody->pw_uid, nobody->pw_uid, 0) == 0;
}

// Takes the user id back first, since setting the group ids and list needs root's rights again.
UnprivilegedUser::~UnprivilegedUser()
{
    if (!wasRoot_)
        return;
    // Going on as a half-restored root would spoil every later test.
    if (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0
        || setgroups(groups_.size(), groups_.data()) != 0)
        std::abort();
}
