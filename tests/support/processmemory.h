// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <fstream>
#include <string>

// One of the sizes the kernel tells of this process ("VmHWM:"), in bytes.
inline long ProcessSizeBytes(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    for (std::string field; status >> field;) {
        if (field == name) {
            long kb = 0;
            status >> kb;
            return kb * 1024;
        }
    }
    return 0;
}

// The most memory this process has held at once since the last
// ResetPeakMemory (or its start).
inline long PeakMemoryBytes()
{
    return ProcessSizeBytes("VmHWM:");
}

// The address space this process has taken.
inline long AddressSpaceBytes()
{
    return ProcessSizeBytes("VmSize:");
}

// The peak starts again from what the process holds now, so that each test
// of a process measures its own.
inline void ResetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The sanitizer's build: its shadow memory is not the game's, and it runs
// without optimisation, at a third of the pace.
constexpr bool Sanitized()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
    return __has_feature(address_sanitizer);
#else
    return false;
#endif
}
