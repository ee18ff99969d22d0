// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audiodevice.h"
#include "failure.h"
#include "sdlmediaplayer.h"
#include "soundsystem.h"

namespace {
SoundModuleHost host{};

class SdlSoundSystem : public SoundSystem {
public:
    std::unique_ptr<MediaPlayer> CreateMusicPlayer() override { return ::CreateMusicPlayer(device_); }
    std::unique_ptr<MediaPlayer> CreateSoundPlayer() override { return ::CreateSoundPlayer(device_); }

private:
    AudioDevice device_;
};
} // namespace

// The players' notifications run through the program's own, so that their
// failures are reported with all others.
void RunReportingFailures(const std::function<void()>& handler)
{
    host.runReportingFailures(handler);
}

extern "C" Q_DECL_EXPORT SoundSystem* CreateSoundSystem(const SoundModuleHost& programHost)
{
    host = programHost;
    return new SdlSoundSystem;
}
