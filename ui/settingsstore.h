// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

// What the player set in the last run, kept in the platform's usual place
// for settings (on Linux the XDG configuration folder, on Windows the
// user's registry). A first run has the game as it always starts: in its
// window, every sound at full volume.
struct PlayerSettingValues {
    static constexpr int VolumeStep = 10; // percent
    bool fullScreen = false;
    int musicVolume = 100;
    int crashSoundVolume = 100;
    bool muted = false;
};

// Reads and writes the settings. A store that cannot be read, or holds
// values of another kind, gives the defaults for what it cannot give; one
// that cannot be written leaves the game as it is. Either is said once, in
// one line on stderr, and never stops the game.
class SettingsStore {
    Q_DECLARE_TR_FUNCTIONS(SettingsStore)

public:
    // The settings of that name (on Linux brambleknot/NAME.conf).
    explicit SettingsStore(QString name = QStringLiteral("brambleknot"));

    PlayerSettingValues Load();
    void Save(const PlayerSettingValues& values);

private:
    void Complain(const QString& text);

    QString name_;
    bool complained_ = false;
};
