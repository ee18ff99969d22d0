// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <unordered_map>

// The sound output of the whole program, opened once at start (before any
// player, so that the sound system has settled when the first one plays) and
// closed at the end (after the last player). Create exactly one, on the UI
// thread, and keep it alive longer than every player.
//
// Without a usable sound card it falls back to SDL's silent "dummy" driver:
// the game then runs without sound, but plays still take their time and
// their ends are still reported. Throws Failure only when not even that
// works.
//
// The mixer reports the end of a sound on its own audio thread (or, for a
// halt, inside the halting call). The device posts every report to the UI
// thread and hands it there to whoever listens on that mixer channel.
class AudioDevice : public QObject {
    Q_OBJECT

public:
    // The listener key of the mixer's single music stream.
    static constexpr int MusicStream = -1;

    AudioDevice();
    ~AudioDevice() override;

    // The SDL driver in use, for example "pulseaudio", "alsa" or "dummy".
    QString DriverName() const;

    // A free mixer channel whose ends call `ended` (on the UI thread).
    int AttachChannel(std::function<void()> ended);
    // Listens to the music stream; there is one, so one listener at a time.
    void AttachMusic(std::function<void()> ended);
    // Stops listening on a channel, or on MusicStream.
    void Detach(int channel);

private:
    static void ChannelEnded(int channel);
    static void MusicEnded();
    void Forward(int channel);

    std::unordered_map<int, std::function<void()>> listeners_;
};
