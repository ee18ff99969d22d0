// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mediaplayer.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A media player that is made when it is first needed: the window holds its
// players from the start, while the sound system behind them is loaded only
// after the first frame.
//
// A postponed one waits even with its setting up: the file name, the first
// Open and the notify flag are only noted until CarryOut, and happen in
// their order then. A command that needs the open file (Play, Stop, Pause,
// a second Open) carries them out first.
class LatePlayer : public MediaPlayer {
public:
    using Make = std::function<std::unique_ptr<MediaPlayer>()>;
    enum class Opening { AtOnce, Postponed };

    LatePlayer(Make make, Opening opening);

    // Carries out what was noted, and ends the postponing. A failure of the
    // opening is thrown here; what was noted after it happens all the same.
    void CarryOut();

    QString FileName() const override;
    void SetFileName(const QString& fileName) override;
    void Open() override;
    void Play() override;
    void Stop() override;
    void Pause() override;
    bool Notify() const override;
    void SetNotify(bool notify) override;
    void SetOnNotify(NotifyHandler handler) override;
    // Noted until the player is made: a volume is no reason to load the sound.
    void SetVolume(int percent) override;

private:
    MediaPlayer& Player() const;

    Make make_;
    NotifyHandler onNotify_;
    mutable std::unique_ptr<MediaPlayer> player_;
    bool postponing_;
    bool opening_ = false;
    std::vector<std::function<void(MediaPlayer&)>> steps_;
    // What was noted, as a new player answers before it is made.
    std::optional<QString> fileName_;
    std::optional<bool> notify_;
    std::optional<int> volume_;
};
