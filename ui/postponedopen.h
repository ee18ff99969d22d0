// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mediaplayer.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A media player whose setting up can wait: until it is carried out, the
// file name, the first Open and the notify flag are only noted, and happen
// in their order then. A command that needs the open file (Play, Stop,
// Pause, a second Open) carries it out first.
//
// The window uses it to show its first frame before the sound system and
// the first song are set up.
class PostponedOpen : public MediaPlayer {
public:
    // `player` must be new: until the postponing ends, it is not asked.
    explicit PostponedOpen(std::unique_ptr<MediaPlayer> player);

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

private:
    std::unique_ptr<MediaPlayer> player_;
    bool postponing_ = true;
    bool opening_ = false;
    std::vector<std::function<void(MediaPlayer&)>> steps_;
    std::optional<QString> fileName_;
    std::optional<bool> notify_;
};
