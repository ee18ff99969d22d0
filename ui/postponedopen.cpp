// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "postponedopen.h"

#include <exception>

// Setters queue a step in steps_ and keep the value for the getters; CarryOut replays the queue on
// player_, after which calls pass straight through. Postponing ends once and never resumes.
PostponedOpen::PostponedOpen(std::unique_ptr<MediaPlayer> player) : player_(std::move(player)) {}

void PostponedOpen::CarryOut()
{
    if (!postponing_)
        return;
    // Cleared before the steps run, so a call that comes back here from a step reaches the player
    // directly instead of being queued.
    postponing_ = false;
    std::exception_ptr failure;
    for (const auto& step : std::exchange(steps_, {})) {
        try {
            step(*player_);
        } catch (...) {
            // A later failure replaces an earlier one: if two steps throw, only the second is
            // rethrown.
            failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

QString PostponedOpen::FileName() const
{
    return postponing_ ? fileName_.value_or(QString()) : player_->FileName();
}

void PostponedOpen::SetFileName(const QString& fileName)
{
    if (!postponing_)
        return player_->SetFileName(fileName);
    fileName_ = fileName;
    steps_.push_back([fileName](MediaPlayer& player) { player.SetFileName(fileName); });
}

void PostponedOpen::Open()
{
    if (postponing_ && !opening_) {
        opening_ = true;
        steps_.push_back([](MediaPlayer& player) { player.Open(); });
        return;
    }
    // A second Open replays the first, then opens again; if the replay throws, the second is not
    // reached.
    CarryOut();
    player_->Open();
}

void PostponedOpen::Play()
{
    CarryOut();
    player_->Play();
}

void PostponedOpen::Stop()
{
    CarryOut();
    player_->Stop();
}

void PostponedOpen::Pause()
{
    CarryOut();
    player_->Pause();
}

bool PostponedOpen::Notify() const
{
    return postponing_ ? notify_.value_or(false) : player_->Notify();
}

void PostponedOpen::SetNotify(bool notify)
{
    if (!postponing_)
        return player_->SetNotify(notify);
    notify_ = notify;
    steps_.push_back([notify](MediaPlayer& player) { player.SetNotify(notify); });
}

void PostponedOpen::SetOnNotify(NotifyHandler handler)
{
    // Never queued, so the handler is set before the noted steps run.
    player_->SetOnNotify(std::move(handler));
}
