// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "postponedopen.h"

PostponedOpen::PostponedOpen(std::unique_ptr<MediaPlayer> player) : player_(std::move(player)) {}

void PostponedOpen::CarryOut()
{
    postponing_ = false;
    if (!pending_)
        return;
    pending_ = false;
    const auto applyNotes = [this] {
        if (laterFileName_)
            player_->SetFileName(*std::exchange(laterFileName_, std::nullopt));
        if (laterNotify_)
            player_->SetNotify(*std::exchange(laterNotify_, std::nullopt));
    };
    try {
        player_->Open();
    } catch (...) {
        applyNotes();
        throw;
    }
    applyNotes();
}

QString PostponedOpen::FileName() const
{
    return laterFileName_.value_or(player_->FileName());
}

void PostponedOpen::SetFileName(const QString& fileName)
{
    if (pending_)
        laterFileName_ = fileName;
    else
        player_->SetFileName(fileName);
}

void PostponedOpen::Open()
{
    if (postponing_ && !pending_) {
        pending_ = true;
        return;
    }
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
    return laterNotify_.value_or(player_->Notify());
}

void PostponedOpen::SetNotify(bool notify)
{
    if (pending_)
        laterNotify_ = notify;
    else
        player_->SetNotify(notify);
}

void PostponedOpen::SetOnNotify(NotifyHandler handler)
{
    player_->SetOnNotify(std::move(handler));
}
