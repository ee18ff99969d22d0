// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modules.h"

#include <array>
#include <cstring>
#include <string>

// The page loads no libraries: the modules are linked into the program, and
// their entries are found here by the names the desktops load them by.
// Declared with their own types, which a wasm call through the pointer has
// to match.
class SoundSystem;
struct SoundModuleHost;
class PadDriver;
extern "C" SoundSystem* CreateSoundSystem(const SoundModuleHost& host);
extern "C" PadDriver* bk_create_pad_driver(std::string& error);

namespace {
struct LinkedEntry {
    const char* module;
    const char* entry;
    QFunctionPointer function;
};

const std::array LinkedEntries = {
    LinkedEntry{"brambleknot-sound", "CreateSoundSystem", reinterpret_cast<QFunctionPointer>(&CreateSoundSystem)},
    LinkedEntry{"brambleknot-pad", "bk_create_pad_driver", reinterpret_cast<QFunctionPointer>(&bk_create_pad_driver)},
};
} // namespace

QFunctionPointer ResolveModuleEntry(const QString& name, const char* entry, QStringList& errors)
{
    for (const LinkedEntry& linked : LinkedEntries)
        if (name == QLatin1String(linked.module) && std::strcmp(entry, linked.entry) == 0)
            return linked.function;
    // Only a build that left a module out gets here; the names say which.
    errors.append(name + u' ' + QLatin1String(entry));
    return nullptr;
}
