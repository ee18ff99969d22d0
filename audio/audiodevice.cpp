// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audiodevice.h"

#include "failure.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QtGlobal>

#include <atomic>

namespace {
// The mixer's callbacks are plain functions; they find the device here.
std::atomic<AudioDevice*> current{nullptr};

constexpr int Frequency = 44100;
constexpr int Channels = 2;
constexpr int SamplesPerBuffer = 1024;
constexpr int MixingVolume = MIX_MAX_VOLUME * 6 / 10;

bool OpenMixer()
{
    // SDL would otherwise turn SIGINT and SIGTERM into quit events that
    // nobody reads, and the game could no longer be ended by a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(Frequency, MIX_DEFAULT_FORMAT, Channels, SamplesPerBuffer) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}
} // namespace

AudioDevice::AudioDevice()
{
    Q_ASSERT(current.load() == nullptr);
    if (!OpenMixer()) {
        qWarning("Keine Tonausgabe (%s), das Spiel läuft ohne Ton", SDL_GetError());
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!OpenMixer())
            throw Failure(QStringLiteral("Die Tonausgabe kann nicht geöffnet werden: %1")
                              .arg(QString::fromUtf8(SDL_GetError())));
    }
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0)
        qWarning("Kein MP3-Decoder verfügbar (%s)", Mix_GetError());
    // Headroom: the music and a crash sound each peak near -3 dBFS, and
    // played together at full volume they would clip.
    Mix_VolumeMusic(MixingVolume);
    current = this;
    Mix_ChannelFinished(&AudioDevice::ChannelEnded);
    Mix_HookMusicFinished(&AudioDevice::MusicEnded);
}

AudioDevice::~AudioDevice()
{
    Mix_ChannelFinished(nullptr);
    Mix_HookMusicFinished(nullptr);
    current = nullptr;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

QString AudioDevice::DriverName() const
{
    return QString::fromUtf8(SDL_GetCurrentAudioDriver());
}

int AudioDevice::AttachChannel(std::function<void()> ended)
{
    int channel = 0;
    while (listeners_.contains(channel))
        ++channel;
    if (channel >= Mix_AllocateChannels(-1))
        Mix_AllocateChannels(channel + 1);
    Mix_Volume(channel, MixingVolume);
    listeners_[channel] = std::move(ended);
    return channel;
}

void AudioDevice::AttachMusic(std::function<void()> ended)
{
    Q_ASSERT_X(!listeners_.contains(MusicStream), "AudioDevice", "one music player only");
    listeners_[MusicStream] = std::move(ended);
}

void AudioDevice::Detach(int channel)
{
    listeners_.erase(channel);
}

// Runs on the audio thread, or inside Mix_HaltChannel on the UI thread:
// never call the listener here, only post.
void AudioDevice::ChannelEnded(int channel)
{
    AudioDevice* device = current;
    if (device)
        QMetaObject::invokeMethod(device, [device, channel] { device->Forward(channel); }, Qt::QueuedConnection);
}

void AudioDevice::MusicEnded()
{
    ChannelEnded(MusicStream);
}

void AudioDevice::Forward(int channel)
{
    auto listener = listeners_.find(channel);
    if (listener != listeners_.end()) {
        auto ended = listener->second;
        ended();
    }
}
