// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <future>
#include <unordered_map>
#include <vector>

// The sound output of the whole program. Create exactly one, on the UI
// thread, and keep it alive longer than every player.
//
// The output is open only while something sounds: the players wake it
// before they play, and it closes itself a moment after the last sound has
// ended, stopped or paused. So nothing streams silence to the sound server
// while the game is quiet, and creating the device costs nothing.
//
// Without a usable sound card it falls back to SDL's silent "dummy" driver:
// the game then runs without sound, but plays still take their time and
// their ends are still reported. Throws Failure only when not even that
// works.
//
// The mixer reports the end of a sound on its own audio thread (or, for a
// halt, inside the halting call). The device posts every report to the UI
// thread and hands it there to whoever listens on that mixer channel.
//
// Opening the output talks to the sound server, which may hang. The opening
// runs on a thread of its own, and the UI thread waits for it only until a
// deadline: past it the game goes on without sound, and the output opens at
// the first sound after the opening has come back. An output whose server
// has gone away or hangs is given up at the next sound and opened anew, with
// the same deadline.
class AudioDevice : public QObject {
    Q_OBJECT

public:
    // The listener key of the mixer's single music stream.
    static constexpr int MusicStream = -1;

    AudioDevice();
    ~AudioDevice() override;

    // The mixer's volume for a player's `percent`: full volume keeps the
    // headroom that the music and a crash sound need to sound together.
    static int MixerVolume(int percent);

    // The SDL driver that carries the sound, for example "pulseaudio",
    // "alsa" or "dummy"; found by opening the output. Empty while an opening
    // is out.
    QString DriverName();

    // Makes the mixer ready to load music, without opening the output.
    void PrepareDecoders();
    // Opens the output, if it is closed, for a sound that is about to be
    // loaded, started or resumed. Returns with the output still closed when
    // the opening is out.
    void Wake();
    // True while the output is open; the mixer's channels exist only then.
    bool Awake() const { return awake_; }
    // True while an opening of the output that overran its deadline has not
    // come back. SDL's audio is the opening thread's until then: nothing else
    // may call SDL_mixer, and no sound can be loaded or started.
    bool Opening() const { return opening_.valid(); }
    // Frees what a slot decoded: at once, or after an opening that is out.
    void Dispose(std::function<void()> free);
    // Something may have fallen silent: the output closes a moment later
    // when by then nothing sounds.
    void Quieted();

    // A free mixer channel whose ends call `ended` (on the UI thread).
    int AttachChannel(std::function<void()> ended);
    // Listens to the music stream; there is one, so one listener at a time.
    // `suspend` runs just before the output closes under a song, paused or,
    // when the output was lost, playing; `takeUp` after every opening.
    void AttachMusic(std::function<void()> ended, std::function<void()> suspend, std::function<void()> takeUp);
    // Stops listening on a channel, or on MusicStream.
    void Detach(int channel);

private:
    // What an opening found, with SDL's reason when the output did not open
    // (SDL keeps its reasons for each thread apart).
    struct Opened {
        bool driver = false;
        bool output = false;
        bool askAgain = false; // the server hung or went away: the next sound asks it anew
        QString failure;
    };

    void StartOpening(bool closeLostOutput);
    static Opened OpenOutput(bool driverReady, bool serverLost);
    void GiveUpLostOutput();
    void TakeOpened();
    void WatchOpening();
    void SetUpMixer();
    void Sleep();
    bool SomethingSounds() const;
    static void ChannelEnded(int channel);
    static void MusicEnded();
    static void Mixed(void* unused, unsigned char* stream, int length);
    void Forward(int channel);

    bool driverReady_ = false;
    bool decodersReady_ = false;
    bool awake_ = false;
    bool serverLost_ = false; // since a loss, until an opening reaches a server again
    bool outputGivenUp_ = false; // once in the run
    QTimer idle_;
    std::future<Opened> opening_;
    QTimer openingWatch_;
    std::vector<std::function<void()>> leftovers_; // waiting for the opening
    std::unordered_map<int, std::function<void()>> listeners_;
    std::function<void()> suspendMusic_;
    std::function<void()> takeUpMusic_;
};
