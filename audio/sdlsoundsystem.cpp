// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audiodevice.h"
#include "modulehost.h"
#include "sdlmediaplayer.h"
#include "soundsystem.h"

namespace {
class SdlSoundSystem : public SoundSystem {
public:
    // The :: reaches the free factory; the bare name would find this member, which takes no
    // argument.
    std::unique_ptr<MediaPlayer> CreateMusicPlayer() override { return ::CreateMusicPlayer(device_); }
    std::unique_ptr<MediaPlayer> CreateSoundPlayer() override { return ::CreateSoundPlayer(device_); }

private:
    AudioDevice device_;
};
} // namespace

extern "C" Q_DECL_EXPORT SoundSystem* CreateSoundSystem(const SoundModuleHost& programHost)
{
    // Done first, so the host is kept before any player can exist and report a failure.
    KeepProgramHost(programHost);
    // Nothing here keeps the pointer; deleting it falls to the caller.
    return new SdlSoundSystem;
}
