// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mediaplayer.h"

#include <functional>
#include <memory>

// A media player that is made when it is first used: the window holds its
// players from the start, while the sound system behind them is loaded
// only after the first frame. The notification handler waits for it.
class LatePlayer : public MediaPlayer {
public:
    using Make = std::function<std::unique_ptr<MediaPlayer>()>;
    explicit LatePlayer(Make make);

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
    MediaPlayer& Player() const;

    Make make_;
    NotifyHandler onNotify_;
    mutable std::unique_ptr<MediaPlayer> player_;
};
