// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

// The CPU time a benchmark's own process has used, whole and per thread, and
// the summary line bench/run-benchmarks reads to set a program against its
// floor.

inline double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct ThreadTime {
    std::string name;
    double seconds = 0;
};

// Per thread, by id: its name and the CPU time it has run so far.
inline std::map<std::string, ThreadTime> ThreadTimes()
{
    std::map<std::string, ThreadTime> times;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        ThreadTime time;
        std::ifstream(task.path() / "comm") >> time.name;
        long long ns = 0;
        std::ifstream(task.path() / "schedstat") >> ns;
        time.seconds = static_cast<double>(ns) / 1e9;
        times[task.path().filename()] = time;
    }
    return times;
}

// Each thread's share of one core, then one line
// `load: whole W main M audio A` (percent of one core): the main thread is
// the process's first, the audio threads are SDL's (named SDLAudio...).
inline void PrintThreadTimes(const std::map<std::string, ThreadTime>& before,
                             const std::map<std::string, ThreadTime>& after, double cpu, double wall)
{
    const std::string mainId = std::to_string(getpid());
    double main = 0, audio = 0;
    for (const auto& [id, time] : after) {
        const auto earlier = before.find(id);
        const double used = time.seconds - (earlier == before.end() ? 0 : earlier->second.seconds);
        if (used <= 0)
            continue;
        std::printf("  thread %-16s %5.2f %% of one core\n", time.name.c_str(), 100.0 * used / wall);
        if (id == mainId)
            main += used;
        else if (time.name.rfind("SDLAudio", 0) == 0)
            audio += used;
    }
    std::printf("load: whole %.3f main %.3f audio %.3f\n", 100.0 * cpu / wall, 100.0 * main / wall,
                100.0 * audio / wall);
}
