// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "slowfilecalls.h"

#include <QFile>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace {
// A file is known by its device and inode, also when a link leads to it; a
// folder by its path, which is the start of the path of every file in it,
// an unnamed one's too.
struct Rule {
    QByteArray folder;
    dev_t device;
    ino_t inode;
    int delayMs;
};

// One rule for read(), one for write().
std::atomic<const Rule*> activeRules[2];

// A thread may still look at a rule after its SlowFileCalls has gone: rules
// live until the program ends.
const Rule* Keep(Rule rule)
{
    static std::mutex mutex;
    static std::vector<std::unique_ptr<Rule>> rules;
    const std::lock_guard lock(mutex);
    rules.push_back(std::make_unique<Rule>(std::move(rule)));
    return rules.back().get();
}

bool Matches(const Rule& rule, int fd)
{
    if (rule.folder.isEmpty()) {
        struct stat info {};
        return ::fstat(fd, &info) == 0 && info.st_dev == rule.device && info.st_ino == rule.inode;
    }
    char link[32];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t length = ::readlink(link, target, sizeof target);
    if (length <= 0)
        return false;
    const std::string_view path(target, length);
    const std::string_view folder(rule.folder.constData(), rule.folder.size());
    return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

void WaitIfSlow(SlowFileCalls::Calls calls, int fd)
{
    const Rule* rule = activeRules[calls].load();
    if (!rule || !Matches(*rule, fd))
        return;
    const int delayMs = rule->delayMs;
    if (delayMs == SlowFileCalls::Stuck) {
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
}

template <class Function>
Function Next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}
} // namespace

extern "C" ssize_t read(int fd, void* buffer, size_t size)
{
    static const auto next = Next<ssize_t (*)(int, void*, size_t)>("read");
    WaitIfSlow(SlowFileCalls::ReadsOf, fd);
    return next(fd, buffer, size);
}

extern "C" ssize_t write(int fd, const void* buffer, size_t size)
{
    static const auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
    WaitIfSlow(SlowFileCalls::WritesInto, fd);
    return next(fd, buffer, size);
}

SlowFileCalls::SlowFileCalls(Calls calls, const QString& path, int delayMs)
    : calls_(calls)
{
    Rule rule{{}, 0, 0, delayMs};
    struct stat info {};
    if (calls_ == WritesInto)
        rule.folder = QFile::encodeName(path);
    else if (::stat(QFile::encodeName(path).constData(), &info) == 0)
        rule = Rule{{}, info.st_dev, info.st_ino, delayMs};
    activeRules[calls_].store(Keep(std::move(rule)));
}

SlowFileCalls::~SlowFileCalls()
{
    activeRules[calls_].store(nullptr);
}
