// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "audiodevice.h"
#include "crashsoundplayers.h"
#include "mediaplayer.h"
#include "quelltext.h"
#include "unit2.h"

#include <memory>

class TimeSource;

// The whole game, wired together as the program starts it: the sound output
// and its four players, then the main window (whose creation prepares the
// arena, the music and the high scores), then the hidden score dialog.
class Program {
public:
    explicit Program(TimeSource& time);

    TForm1& Form1() { return form1_; }

private:
    AudioDevice device_;
    std::unique_ptr<MediaPlayer> music_;
    std::unique_ptr<MediaPlayer> sound1_;
    std::unique_ptr<MediaPlayer> sound2_;
    std::unique_ptr<MediaPlayer> sound3_;
    CrashSoundPlayers crashSounds_;
    TForm1 form1_;
    TForm2 form2_;
};
