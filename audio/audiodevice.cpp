// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audiodevice.h"

#include "audioworkarounds.h"
#include "failure.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QtGlobal>

#include <atomic>
#include <chrono>

namespace {
// The mixer's callbacks are plain functions; they find the device here.
std::atomic<AudioDevice*> current{nullptr};

constexpr int Frequency = 44100;
constexpr int Channels = 2;
constexpr int SamplesPerBuffer = 1024;
constexpr int MixingVolume = MIX_MAX_VOLUME * 6 / 10;
// Long enough that a song change (stop, 100 ms, play) keeps the output open.
constexpr int IdleBeforeClosingMs = 500;
constexpr auto ClosingDeadline = std::chrono::milliseconds(800);
// An opening takes some 10 to 100 ms, several times that on a busy machine;
// a sound server that has not answered by then is taken to hang.
constexpr auto OpeningDeadline = std::chrono::milliseconds(500);
// How often the UI thread looks whether an opening that is out has ended.
constexpr int OpeningWatchMs = 250;

// SDL_mixer initialises SDL's audio itself when it finds it not initialised:
// the driver is chosen through the hint, never by calling the driver directly.
// `driver` null: SDL's own choice, or the user's.
bool InitAudio(const char* driver)
{
    LeaveSignalsToTheProgram();
    if (driver)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

// Every opening, the one that prepares the decoders too, asks for the same
// format and buffer size, converted by SDL if the output wants another:
// decoded sounds keep them from one opening of the output to the next. A
// song loaded while the output is closed is set up for the format of the
// last opening (SDL_mixer keeps it), and dr_mp3 sizes its buffer from the
// buffer size then but fills it by the one in force when it plays: a song
// loaded after a smaller opening overran its buffer on the audio thread.
bool OpenMixer()
{
    return Mix_OpenAudioDevice(Frequency, MIX_DEFAULT_FORMAT, Channels, SamplesPerBuffer, nullptr, 0) == 0;
}

Failure OutputFailure(const QString& reason)
{
    return Failure(AudioDevice::tr("Die Tonausgabe kann nicht geöffnet werden: %1").arg(reason));
}

void WarnOfSilence()
{
    qWarning("Keine Tonausgabe (%s), das Spiel läuft ohne Ton", SDL_GetError());
}

bool OnSilentDriver()
{
    return SDL_GetCurrentAudioDriver() == QByteArrayLiteral("dummy");
}

template <typename Result>
bool Ended(const std::future<Result>& work)
{
    return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void CloseEverything(bool open, bool driver)
{
    if (open)
        Mix_CloseAudio();
    Mix_Quit();
    if (driver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
} // namespace

AudioDevice::AudioDevice()
{
    Q_ASSERT(current.load() == nullptr);
    current = this;
    idle_.setSingleShot(true);
    idle_.setInterval(IdleBeforeClosingMs);
    connect(&idle_, &QTimer::timeout, this, &AudioDevice::Sleep);
    openingWatch_.setInterval(OpeningWatchMs);
    connect(&openingWatch_, &QTimer::timeout, this, &AudioDevice::WatchOpening);
}

// A sound server that hangs must not hang the end of the program with it:
// the closing gets a deadline, after which the process leaves it unfinished.
// An opening that is out may never end; the closing follows it, and the
// program does not wait for either. The device goes last, after the scores.
// An output given up for lost may have left a thread in the driver as well
// (Wine's PulseAudio driver keeps the lost stream's timer thread).
AudioDevice::~AudioDevice()
{
    current = nullptr;
    if (awake_) {
        Mix_ChannelFinished(nullptr);
        Mix_HookMusicFinished(nullptr);
        if (AudioThreadStuck()) {
            EndWithTheSoundLeftBehind();
            return;
        }
    }
    const auto deadline = Opening() ? std::chrono::milliseconds(0) : ClosingDeadline;
    const auto closing = RunWithDeadline(
        [opening = std::move(opening_), leftovers = std::move(leftovers_),
         opened = Opened{driverReady_, awake_, false, {}}]() mutable {
            if (opening.valid())
                opened = opening.get();
            for (const auto& free : leftovers)
                free();
            CloseEverything(opened.output, opened.driver);
        },
        deadline);
    if (!Ended(closing) || outputGivenUp_)
        EndWithTheSoundLeftBehind();
}

QString AudioDevice::DriverName()
{
    Wake();
    return awake_ ? QString::fromUtf8(SDL_GetCurrentAudioDriver()) : QString();
}

// SDL_mixer sets its music decoders up when an output opens for the first
// time. Done on the silent driver, that costs the sound server no stream.
void AudioDevice::PrepareDecoders()
{
    if (decodersReady_ || Opening())
        return;
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0)
        qWarning("Kein MP3-Decoder verfügbar (%s)", Mix_GetError());
    if (driverReady_) {
        Wake();
        return;
    }
    if (InitAudio("dummy")) {
        if (OpenMixer())
            Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    decodersReady_ = true;
}

// The environment is set here, on the UI thread: the opening thread must not
// change it while others read it.
void AudioDevice::Wake()
{
    const bool lost = awake_ && OutputLost();
    if (lost)
        GiveUpLostOutput();
    if (awake_)
        return;
    if (!Opening())
        StartOpening(lost);
    if (Ended(opening_)) {
        TakeOpened();
        return;
    }
    if (!openingWatch_.isActive()) {
        qWarning("Die Tonausgabe antwortet nicht, das Spiel läuft vorerst ohne Ton");
        openingWatch_.start();
    }
}

// A lost output is closed on the opening thread, before the new opening:
// closing it waits for a server that hangs, and the deadline covers both.
void AudioDevice::StartOpening(bool closeLostOutput)
{
    if (!driverReady_) {
        QuietenAlsa();
        NameTheStream();
    }
    opening_ = RunWithDeadline(
        [driver = driverReady_, closeLostOutput, lost = serverLost_] {
            if (closeLostOutput)
                Mix_CloseAudio();
            return OpenOutput(driver, lost);
        },
        OpeningDeadline);
}

// The server went away (its driver says so) or stopped answering (the audio
// thread no longer mixes) under an open output, which would stay silent even
// after the server came back. A playing song goes on where it stood once the
// output is open again.
void AudioDevice::GiveUpLostOutput()
{
    qWarning("Die Tonausgabe ist verloren gegangen, der nächste Ton öffnet sie neu");
    idle_.stop();
    if (suspendMusic_)
        suspendMusic_();
    awake_ = false;
    serverLost_ = true;
    outputGivenUp_ = true;
}

// On the opening thread: SDL's own choice of driver or the user's, else the
// silent one. A server that kept SDL waiting past the deadline before it
// failed, or one that went away under an open output, is not given up for
// the silent driver, though: it may answer again, and the next opening asks
// it anew.
AudioDevice::Opened AudioDevice::OpenOutput(bool driverReady, bool serverLost)
{
    const auto start = std::chrono::steady_clock::now();
    Opened opened;
    opened.driver = driverReady || InitAudio(nullptr);
    opened.output = opened.driver && OpenMixer();
    if (!opened.output && (serverLost || std::chrono::steady_clock::now() - start > OpeningDeadline)) {
        opened.askAgain = true;
        return opened;
    }
    if (!opened.output && !(opened.driver && OnSilentDriver())) {
        WarnOfSilence();
        if (opened.driver)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        opened.driver = InitAudio("dummy");
        opened.output = opened.driver && OpenMixer();
    }
    if (!opened.output)
        opened.failure = QString::fromUtf8(SDL_GetError());
    return opened;
}

// The opening is back, and SDL's audio with it.
void AudioDevice::TakeOpened()
{
    openingWatch_.stop();
    const Opened opened = opening_.get();
    driverReady_ = opened.driver;
    for (const auto& free : std::exchange(leftovers_, {}))
        free();
    if (opened.askAgain)
        return;
    if (!opened.output)
        throw OutputFailure(opened.failure);
    awake_ = true;
    serverLost_ = false;
    decodersReady_ = true;
    SetUpMixer();
    Quieted();
    if (takeUpMusic_)
        takeUpMusic_();
}

// An opening that came back late opened the output for a sound that has
// given up on it: the output closes again unless a sound comes first.
void AudioDevice::WatchOpening()
{
    if (Ended(opening_))
        RunReportingFailures([this] { TakeOpened(); });
}

void AudioDevice::Dispose(std::function<void()> free)
{
    if (Opening())
        leftovers_.push_back(std::move(free));
    else
        free();
}

int AudioDevice::MixerVolume(int percent)
{
    return percent * MixingVolume / 100;
}

// Every opening of the output starts the mixer afresh.
void AudioDevice::SetUpMixer()
{
    int channels = 0;
    for (const auto& [channel, ended] : listeners_)
        channels = std::max(channels, channel + 1);
    Mix_AllocateChannels(channels);
    Mix_Volume(-1, MixingVolume);
    // Headroom: the music and a crash sound each peak near -3 dBFS, and
    // played together at full volume they would clip.
    Mix_VolumeMusic(MixingVolume);
    NoteOpened();
    Mix_SetPostMix(&AudioDevice::Mixed, nullptr);
    Mix_ChannelFinished(&AudioDevice::ChannelEnded);
    Mix_HookMusicFinished(&AudioDevice::MusicEnded);
}

void AudioDevice::Quieted()
{
    if (awake_)
        idle_.start();
}

// A paused song gives its place up and takes it again when resumed. An
// output whose audio thread hangs stays as it is: closing it would hang.
void AudioDevice::Sleep()
{
    if (!awake_ || SomethingSounds() || AudioThreadStuck())
        return;
    if (suspendMusic_)
        suspendMusic_();
    Mix_CloseAudio();
    awake_ = false;
}

// Paused sounds count, apart from the music, which can be suspended.
bool AudioDevice::SomethingSounds() const
{
    return Mix_Playing(-1) > 0 || (Mix_PlayingMusic() && !Mix_PausedMusic());
}

int AudioDevice::AttachChannel(std::function<void()> ended)
{
    int channel = 0;
    while (listeners_.contains(channel))
        ++channel;
    listeners_[channel] = std::move(ended);
    if (awake_ && channel >= Mix_AllocateChannels(-1)) {
        Mix_AllocateChannels(channel + 1);
        Mix_Volume(channel, MixingVolume);
    }
    return channel;
}

void AudioDevice::AttachMusic(std::function<void()> ended, std::function<void()> suspend,
                              std::function<void()> takeUp)
{
    Q_ASSERT_X(!listeners_.contains(MusicStream), "AudioDevice", "one music player only");
    listeners_[MusicStream] = std::move(ended);
    suspendMusic_ = std::move(suspend);
    takeUpMusic_ = std::move(takeUp);
}

void AudioDevice::Detach(int channel)
{
    listeners_.erase(channel);
    if (channel == MusicStream) {
        suspendMusic_ = nullptr;
        takeUpMusic_ = nullptr;
    }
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

void AudioDevice::Mixed(void*, unsigned char*, int)
{
    NoteMixed();
}

void AudioDevice::Forward(int channel)
{
    auto listener = listeners_.find(channel);
    if (listener != listeners_.end()) {
        auto ended = listener->second;
        ended();
    }
    Quieted();
}
