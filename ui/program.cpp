// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program.h"

#include "sdlmediaplayer.h"

Program::Program(TimeSource& time)
    : music_(CreateMusicPlayer(device_)), sound1_(CreateSoundPlayer(device_)), sound2_(CreateSoundPlayer(device_)),
      sound3_(CreateSoundPlayer(device_)), crashSounds_(*sound1_, *sound2_, *sound3_),
      form1_(time, crashSounds_, *music_), form2_(form1_)
{
    form1_.SetScoreDialog(&form2_);
    music_->SetOnNotify([this] { form1_.Music().MPMusikNotify(); });
}
