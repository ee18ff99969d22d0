// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "crashsoundplayers.h"

#include "mediaplayer.h"

namespace {
const char* const SoundFiles[] = {"Fail.mp3", "Fail2.mp3", "GG.mp3"};
}

CrashSoundPlayers::CrashSoundPlayers(MediaPlayer& sound1, MediaPlayer& sound2, MediaPlayer& sound3)
    : players_{&sound1, &sound2, &sound3}
{
}

// A player that fails to open leaves itself and the ones after it closed.
void CrashSoundPlayers::Prepare()
{
    for (std::size_t i = 0; i < players_.size(); ++i) {
        players_[i]->SetFileName(QString::fromLatin1(SoundFiles[i]));
        players_[i]->Open();
    }
}

// The bands include their upper limits: 30 is still a small fail, 60 a big one.
void CrashSoundPlayers::Play(std::int32_t elapsed)
{
    if (elapsed <= 30)
        players_[0]->Play();
    else if (elapsed <= 60)
        players_[1]->Play();
    else
        players_[2]->Play();
}
