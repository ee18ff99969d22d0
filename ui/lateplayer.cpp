// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lateplayer.h"

#include <exception>

// Passes calls on to a real player that Player() makes on first use. While postponing_ is set,
// setup calls are queued in steps_ and mirrored in fields that answer the getters; CarryOut
// replays the queue once, after which calls go straight through. The handler and the volume bypass
// the queue.
LatePlayer::LatePlayer(Make make, Opening opening)
    : make_(std::move(make)), postponing_(opening == Opening::Postponed)
{
}

MediaPlayer& LatePlayer::Player() const
{
    if (!player_) {
        player_ = make_();
        // Set before the new player is handed out, so even the first replayed step runs with
        // handler and volume in place.
        if (onNotify_)
            player_->SetOnNotify(onNotify_);
        if (volume_)
            player_->SetVolume(*volume_);
    }
    return *player_;
}

void LatePlayer::CarryOut()
{
    if (!postponing_)
        return;
    // Cleared before the replay, so a call coming back in from a step goes to the player instead
    // of the queue.
    postponing_ = false;
    std::exception_ptr failure;
    for (const auto& step : std::exchange(steps_, {})) {
        try {
            step(Player());
        } catch (...) {
            // A later failure replaces an earlier one; only the last is rethrown.
            failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

QString LatePlayer::FileName() const
{
    return postponing_ ? fileName_.value_or(QString()) : Player().FileName();
}

void LatePlayer::SetFileName(const QString& fileName)
{
    if (!postponing_)
        return Player().SetFileName(fileName);
    fileName_ = fileName;
    steps_.push_back([fileName](MediaPlayer& player) { player.SetFileName(fileName); });
}

void LatePlayer::Open()
{
    if (postponing_ && !opening_) {
        opening_ = true;
        steps_.push_back([](MediaPlayer& player) { player.Open(); });
        return;
    }
    // If the noted Open fails, this throws and the second Open is not tried.
    CarryOut();
    Player().Open();
}

void LatePlayer::Play()
{
    CarryOut();
    Player().Play();
}

void LatePlayer::Stop()
{
    CarryOut();
    Player().Stop();
}

void LatePlayer::Pause()
{
    CarryOut();
    Player().Pause();
}

bool LatePlayer::Notify() const
{
    return postponing_ ? notify_.value_or(false) : Player().Notify();
}

void LatePlayer::SetNotify(bool notify)
{
    if (!postponing_)
        return Player().SetNotify(notify);
    notify_ = notify;
    steps_.push_back([notify](MediaPlayer& player) { player.SetNotify(notify); });
}

void LatePlayer::SetVolume(int percent)
{
    volume_ = percent;
    if (player_)
        player_->SetVolume(percent);
}

void LatePlayer::SetOnNotify(NotifyHandler handler)
{
    onNotify_ = std::move(handler);
    if (player_)
        player_->SetOnNotify(onNotify_);
}
