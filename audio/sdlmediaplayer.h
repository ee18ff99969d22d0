// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mediaplayer.h"
#include "mixerslot.h"

#include <QCoreApplication>
#include <QObject>

#include <memory>

class AudioDevice;

// The media player on SDL2_mixer. It keeps the player's rules (states,
// notify flag, notifications) and leaves the sound itself to a MixerSlot.
//
// The players are made with the factories below, over one AudioDevice: in
// the game the sound module's SoundSystem holds the device, in the tests and
// tools the caller does. Every player must be gone before the device.
class SdlMediaPlayer : public MediaPlayer {
    Q_DECLARE_TR_FUNCTIONS(SdlMediaPlayer)

public:
    explicit SdlMediaPlayer(std::unique_ptr<MixerSlot> slot);
    ~SdlMediaPlayer() override;

    QString FileName() const override;
    void SetFileName(const QString& fileName) override;
    void Open() override;
    void Play() override;
    void Stop() override;
    void Pause() override;
    bool Notify() const override;
    void SetNotify(bool notify) override;
    void SetOnNotify(NotifyHandler handler) override;
    void SetVolume(int percent) override;

private:
    enum class Mode { Closed, Stopped, Playing, Paused };

    void RequireOpen() const;
    bool AsksNotification(bool byDefault);
    void Close();
    void Load();
    void PauseToggle();
    void SlotEnded();
    void EndWaitingPlay();
    void PostNotification();

    std::unique_ptr<MixerSlot> slot_;
    QString fileName_;
    Mode mode_ = Mode::Closed;
    bool notify_ = false;
    bool notifySetForNext_ = false;
    bool playWaits_ = false; // a play that asked for a notification has not ended yet
    NotifyHandler onNotify_;
    QObject mailbox_; // notifications still posted when the player dies die with it
};

// The music player: streams its file, for long songs. One at a time.
std::unique_ptr<MediaPlayer> CreateMusicPlayer(AudioDevice& device);

// A sound player: decodes its file into memory and plays it on a mixer
// channel of its own, over the music and the other sounds.
std::unique_ptr<MediaPlayer> CreateSoundPlayer(AudioDevice& device);
