// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jukebox.h"

#include "mediaplayer.h"
#include "waitms.h"

namespace {
const QString Mp3 = QStringLiteral(".mp3");
}

Jukebox::Jukebox(MediaPlayer& music, TimeSource& time, JukeboxScreen& screen)
    : music_(music), time_(time), screen_(screen)
{
}

// Opens the first song without playing it: every song change begins with a
// stop, and a stop needs an open player. Order is behaviour: a first song that
// cannot be opened still stands chosen under "Song wählen", so the next
// change goes on from it.
void Jukebox::PrepareMusic()
{
    TakeSong(FirstSong());
    screen_.SetSongCaption(tr("Song wählen"));
    music_.Open();
    music_.SetNotify(false);
}

void Jukebox::BVorClick()
{
    ChangeSong(NextSong, JukeboxScreen::NextButton);
}

void Jukebox::BZurueckClick()
{
    ChangeSong(PreviousSong, JukeboxScreen::PreviousButton);
}

// During the wait a second change may run; the open then takes the file the
// inner one chose, so the song chosen last is the one that plays.
//
// The inner change plays the song at once, and the outer one's open ends
// that play again. Were the inner play to ask for a notification, its end
// would be reported only after the outer play had begun, and the end-of-play
// handling would stop the song chosen last. So a change that another one
// still waits around plays without asking; the outer play asks as usual.
//
// Order is behaviour: a stop that fails changes nothing; an open or play that
// fails after the wait leaves the new song chosen and captioned, and silent.
void Jukebox::ChangeSong(std::optional<SongRow> (*table)(std::int32_t), JukeboxScreen::Button clicked)
{
    music_.Stop();
    if (const auto row = table(song_.SongIndex)) {
        TakeSong(*row);
        screen_.SetSongCaption(QString::fromLatin1(row->title));
    }
    screen_.ReleaseButtonFocus(clicked);
    ++changesWaiting_;
    WaitMs(time_, 100, [this] {
        --changesWaiting_;
        music_.Open();
        if (changesWaiting_ > 0)
            music_.SetNotify(music_.Notify()); // the loop stays; only this play's wish follows it
        music_.Play();
    });
}

// The file is named for the next open; the title is the caller's to show.
void Jukebox::TakeSong(const SongRow& row)
{
    song_ = {row.index, QLatin1String(SongFolder) + QLatin1String(row.title)};
    music_.SetFileName(song_.SongPath + Mp3);
}

void Jukebox::BPauseClick()
{
    music_.Pause();
    screen_.ReleaseButtonFocus(JukeboxScreen::PauseButton);
}

void Jukebox::LLoopClick()
{
    const bool loop = !music_.Notify();
    music_.SetNotify(loop);
    screen_.SetLoopColour(loop ? clBlue : clRed);
    for (auto button : {JukeboxScreen::PauseButton, JukeboxScreen::NextButton, JukeboxScreen::PreviousButton})
        screen_.SetButtonEnabled(button, !loop);
}

void Jukebox::MPMusikNotify()
{
    if (music_.Notify())
        music_.Play();
    else
        music_.Stop();
}

bool Jukebox::LoopOn() const
{
    return music_.Notify();
}
