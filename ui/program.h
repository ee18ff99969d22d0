// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "crashsoundplayers.h"
#include "failure.h"
#include "gamepad.h"
#include "keeponscreen.h"
#include "lateplayer.h"
#include "playersettings.h"
#include "quelltext.h"
#include "soundsystem.h"

#include <QObject>
#include <QStringList>

#include <memory>

class TimeSource;

// How the player asked the game to behave, on its command line.
struct ProgramOptions {
    // A running game pauses when the player leaves its windows.
    bool autoPause = true;
};

// The whole game, wired together as the program starts it: the four media
// players, then the main window with its hidden score dialog (the window's
// creation prepares the arena, the music and the high scores).
//
// Nothing slow comes before the window's first frame: the sound system is
// loaded, the button glyphs are looked up, the first song is opened and the
// game pads are set up once that frame is painted, and the
// failures of the window's creation are held back until then, so that their
// boxes come over the window, in the order in which they arose.
class Program : public QObject {
    Q_OBJECT
public:
    explicit Program(TimeSource& time, ProgramOptions options = {});
    ~Program() override;

    TForm1& Form1() { return form1_; }
    Gamepad& Pads() { return pads_; }
    PlayerSettings& Settings() { return settings_; }

    void Show();

signals:
    // The window's first frame is on the screen: what can wait for it may follow.
    void StartedUp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Keeps the failures from being reported while it is in force.
    class HeldReports {
    public:
        HeldReports();
        ~HeldReports();
        // Reporting resumes: `first` runs, then the held failures are told.
        void Release(const std::function<void()>& first);

    private:
        FailureReporter reporter_;
        QStringList held_;
        bool holding_ = true;
    };

    SoundSystem& Sound();
    std::unique_ptr<LatePlayer> LateSoundPlayer();
    void FinishStartUp();

    KeepOnScreen keepOnScreen_; // every window of the game, from the first
    std::unique_ptr<SoundSystem> sound_; // outlives the players
    std::unique_ptr<LatePlayer> music_;
    std::unique_ptr<LatePlayer> sound1_;
    std::unique_ptr<LatePlayer> sound2_;
    std::unique_ptr<LatePlayer> sound3_;
    CrashSoundPlayers crashSounds_;
    HeldReports reports_;
    TForm1 form1_;
    PlayerSettings settings_;
    Gamepad pads_;
};
