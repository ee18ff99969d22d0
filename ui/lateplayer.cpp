// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lateplayer.h"

LatePlayer::LatePlayer(Make make) : make_(std::move(make)) {}

MediaPlayer& LatePlayer::Player() const
{
    if (!player_) {
        player_ = make_();
        if (onNotify_)
            player_->SetOnNotify(onNotify_);
    }
    return *player_;
}

QString LatePlayer::FileName() const
{
    return Player().FileName();
}

void LatePlayer::SetFileName(const QString& fileName)
{
    Player().SetFileName(fileName);
}

void LatePlayer::Open()
{
    Player().Open();
}

void LatePlayer::Play()
{
    Player().Play();
}

void LatePlayer::Stop()
{
    Player().Stop();
}

void LatePlayer::Pause()
{
    Player().Pause();
}

bool LatePlayer::Notify() const
{
    return Player().Notify();
}

void LatePlayer::SetNotify(bool notify)
{
    Player().SetNotify(notify);
}

void LatePlayer::SetOnNotify(NotifyHandler handler)
{
    onNotify_ = std::move(handler);
    if (player_)
        player_->SetOnNotify(onNotify_);
}
