// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audioworkarounds.h"

#include <QByteArray>

#include <dlfcn.h>

namespace {
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
} // namespace

// SDL brings ALSA along; where it does not, there is nothing to quieten.
void QuietenAlsa()
{
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")))
        setHandler(&IgnoreAlsaMessage);
}

// The process's end leaves a thread that waits inside PulseAudio's or
// PipeWire's client library alone.
void EndWithTheSoundLeftBehind() {}

namespace {
// Through Qt, under the lock Qt reads the environment with: its other
// threads (a test's watchdog, for one) read it at any time, and a read
// while the C library grows the environment crashed.
void SetUnlessSet(const char* name, const char* value)
{
    if (!qEnvironmentVariableIsSet(name))
        qputenv(name, QByteArray(value));
}
} // namespace

// The icon is the installed one. SDL has no hint for the icon, and its
// PulseAudio driver passes no role on: PulseAudio's client library takes both
// from the environment, PipeWire's takes the icon from PIPEWIRE_PROPS. What
// the player has set there already stays.
void NameTheStreamForTheSoundServer()
{
    SetUnlessSet("PULSE_PROP_application.icon_name", BK_APP_ID);
    SetUnlessSet("PULSE_PROP_media.role", "game");
    SetUnlessSet("PIPEWIRE_PROPS", "{ application.icon-name = \"" BK_APP_ID "\" }");
}
