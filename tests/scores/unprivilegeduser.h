// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <vector>

// Root may read and write any file, so tests of permission failures run
// their step as the user "nobody" while an UnprivilegedUser exists. Real and
// effective ids both change (access() checks the real one); root stays the
// saved id, which lets the destructor switch back. A process that is not root
// is left as it is: permissions already apply to it.
class UnprivilegedUser {
public:
    UnprivilegedUser();
    ~UnprivilegedUser();
    UnprivilegedUser(const UnprivilegedUser&) = delete;
    UnprivilegedUser& operator=(const UnprivilegedUser&) = delete;

    // False when this process is root and could not become "nobody"; the
    // caller should skip then.
    bool Active() const { return active_; }

private:
    bool wasRoot_ = false;
    bool active_ = false;
    std::vector<gid_t> groups_;
};
