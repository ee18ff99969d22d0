// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sdlmediaplayer.h"

#include "channelslot.h"
#include "failure.h"
#include "musicslot.h"
#include "regularfile.h"

#include <cerrno>
#include <cstdio>

namespace {
// Looked up when a failure happens, in the language the program chose.
QString NotOpenText()
{
    return SdlMediaPlayer::tr("Kein MCI-Gerät geöffnet");
}

QString UnknownErrorText()
{
    return SdlMediaPlayer::tr("Unbekannter Fehler-Code");
}

QString FileErrorText(int error, const QString& fileName)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return SdlMediaPlayer::tr("Die Datei „%1“ wurde nicht gefunden").arg(fileName);
    case EACCES:
    case EPERM:
        return SdlMediaPlayer::tr("Keine Berechtigung, die Datei „%1“ zu lesen").arg(fileName);
    default:
        return UnknownErrorText();
    }
}

QString NoSoundText(const QString& fileName)
{
    return SdlMediaPlayer::tr("Die Datei „%1“ ist keine abspielbare Audiodatei").arg(fileName);
}

QString TooLongText(const QString& fileName)
{
    return SdlMediaPlayer::tr("Die Datei „%1“ ist für ein Geräusch zu lang (mehr als zwei Minuten)").arg(fileName);
}

// Only a regular file is opened: a named pipe would hold the game until some
// other program wrote into it. errno tells why a file cannot be opened, where
// SDL would only say that it could not.
SDL_RWops* OpenFile(const QString& fileName)
{
    RegularFile opened(fileName);
    switch (opened.Outcome()) {
    case RegularFile::Failed:
        throw Failure(FileErrorText(opened.Error(), fileName));
    case RegularFile::Directory:
        throw Failure(NoSoundText(fileName));
    case RegularFile::NotRegular:
        throw Failure(
            SdlMediaPlayer::tr("Die Datei „%1“ ist keine reguläre Datei und kann nicht gelesen werden").arg(fileName));
    case RegularFile::Opened:
        break;
    }
    std::FILE* file = opened.TakeStream();
    if (!file)
        throw Failure(UnknownErrorText());
    SDL_RWops* source = SDL_RWFromFP(file, SDL_TRUE);
    if (!source) {
        std::fclose(file);
        throw Failure(UnknownErrorText());
    }
    return source;
}
} // namespace

SdlMediaPlayer::SdlMediaPlayer(std::unique_ptr<MixerSlot> slot) : slot_(std::move(slot))
{
    slot_->SetOnEnded([this] { SlotEnded(); });
}

SdlMediaPlayer::~SdlMediaPlayer()
{
    Close();
}

QString SdlMediaPlayer::FileName() const
{
    return fileName_;
}

void SdlMediaPlayer::SetFileName(const QString& fileName)
{
    fileName_ = fileName;
}

void SdlMediaPlayer::Open()
{
    if (AsksNotification(false))
        PostNotification();
    Close();
    Load();
}

// A play on a player that is already playing or paused joins the wait of the
// play in progress instead of superseding it. Were the older wait reported,
// a looping listener, which plays again on every notification, would get one
// report for each of its own plays and never stop playing.
void SdlMediaPlayer::Play()
{
    RequireOpen();
    const bool asks = AsksNotification(true);
    if (mode_ != Mode::Playing) {
        if (slot_->Running())
            slot_->Release();
        else if (!slot_->Start())
            return;
        mode_ = Mode::Playing;
    }
    playWaits_ = playWaits_ || asks;
}

void SdlMediaPlayer::Stop()
{
    RequireOpen();
    const bool asks = AsksNotification(false);
    EndWaitingPlay();
    if (mode_ != Mode::Stopped) {
        slot_->Hold();
        mode_ = Mode::Stopped;
    }
    if (asks)
        PostNotification();
}

void SdlMediaPlayer::Pause()
{
    RequireOpen();
    if (mode_ == Mode::Playing || mode_ == Mode::Paused)
        PauseToggle();
}

bool SdlMediaPlayer::Notify() const
{
    return notify_;
}

void SdlMediaPlayer::SetNotify(bool notify)
{
    notify_ = notify;
    notifySetForNext_ = true;
}

void SdlMediaPlayer::SetOnNotify(NotifyHandler handler)
{
    onNotify_ = std::move(handler);
}

void SdlMediaPlayer::SetVolume(int percent)
{
    slot_->SetVolume(percent);
}

void SdlMediaPlayer::RequireOpen() const
{
    if (mode_ == Mode::Closed)
        throw Failure(NotOpenText());
}

// The notify flag, once set, overrides the command's own habit one time.
bool SdlMediaPlayer::AsksNotification(bool byDefault)
{
    if (!notifySetForNext_)
        return byDefault;
    notifySetForNext_ = false;
    return notify_;
}

void SdlMediaPlayer::Close()
{
    if (mode_ == Mode::Closed)
        return;
    slot_->Unload();
    mode_ = Mode::Closed;
    EndWaitingPlay();
}

// A file that holds no sound near its start, or a sound too long for the
// slot, is refused before a decoder reads the whole of it.
void SdlMediaPlayer::Load()
{
    SDL_RWops* source = OpenFile(fileName_);
    const SoundProbe probe = ProbeSound(source);
    if (!probe.holdsAudio || !slot_->Takes(probe)) {
        SDL_RWclose(source);
        throw Failure(probe.holdsAudio ? TooLongText(fileName_) : NoSoundText(fileName_));
    }
    if (!slot_->Load(source))
        throw Failure(NoSoundText(fileName_));
    mode_ = Mode::Stopped;
}

// A pause interrupts the play without ending it: the play's wait for its end
// goes on after the resume, joined by the resume's own. Were it reported at
// the pause or the resume, a listener that stops on every notification (the
// jukebox) would stop the song it has just paused or resumed.
void SdlMediaPlayer::PauseToggle()
{
    if (mode_ == Mode::Playing) {
        const bool asks = AsksNotification(false);
        slot_->Hold();
        mode_ = Mode::Paused;
        if (asks)
            PostNotification();
    } else {
        const bool asks = AsksNotification(true);
        slot_->Release();
        mode_ = Mode::Playing;
        playWaits_ = playWaits_ || asks;
    }
}

// The mixer's report may be stale (a halt by Open, or an end overtaken by a
// newer play): only a sound that is really over ends the play.
void SdlMediaPlayer::SlotEnded()
{
    if ((mode_ == Mode::Playing || mode_ == Mode::Paused) && !slot_->Running()) {
        mode_ = Mode::Stopped;
        EndWaitingPlay();
    }
}

void SdlMediaPlayer::EndWaitingPlay()
{
    if (playWaits_) {
        playWaits_ = false;
        PostNotification();
    }
}

// Always through the event loop, also when the end is known at once.
void SdlMediaPlayer::PostNotification()
{
    QMetaObject::invokeMethod(
        &mailbox_,
        [this] {
            const NotifyHandler handler = onNotify_;
            if (handler)
                RunReportingFailures(handler);
        },
        Qt::QueuedConnection);
}

std::unique_ptr<MediaPlayer> CreateMusicPlayer(AudioDevice& device)
{
    return std::make_unique<SdlMediaPlayer>(std::make_unique<MusicSlot>(device));
}

std::unique_ptr<MediaPlayer> CreateSoundPlayer(AudioDevice& device)
{
    return std::make_unique<SdlMediaPlayer>(std::make_unique<ChannelSlot>(device));
}
