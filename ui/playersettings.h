// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fullscreen.h"
#include "playercontrols.h"
#include "settingsstore.h"
#include "volumenotice.h"

#include <QCoreApplication>

#include <vector>

class MediaPlayer;
class QWidget;

// The player's settings beyond the game: fullscreen, the music's and the
// crash sounds' volumes in steps of a tenth, and the mute over both. Each
// change shows for a moment in the window, is told to screen readers, and
// is kept for the next run.
class PlayerSettings : public PlayerControls {
    Q_DECLARE_TR_FUNCTIONS(PlayerSettings)

public:
    PlayerSettings(QWidget& window, MediaPlayer& music, std::vector<MediaPlayer*> crashSounds);

    // Shows the main window, in fullscreen if the last run was left so.
    void ShowWindow();

    void ToggleFullScreen() override;
    void StepVolume(Sound sound, int steps) override;
    void ToggleMute() override;

    const PlayerSettingValues& Values() const { return values_; }

private:
    void GiveVolumes();
    QString VolumeText(Sound sound) const;
    void AddTooltips(QWidget& window);

    QWidget& window_;
    MediaPlayer& music_;
    std::vector<MediaPlayer*> crashSounds_;
    SettingsStore store_;
    PlayerSettingValues values_;
    FullScreen fullScreen_;
    VolumeNotice notice_;
};
