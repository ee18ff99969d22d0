// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mediaplayer.h"

#include <memory>
#include <optional>

// A media player whose first opening can wait: Open and what follows it (the
// file name, the notify flag) are only noted, and happen in their order when
// the opening is carried out. A command that needs the open file (Play,
// Stop, Pause, a second Open) carries it out first.
//
// The window uses it to show its first frame before the sound system and
// the first song are set up.
class PostponedOpen : public MediaPlayer {
public:
    explicit PostponedOpen(std::unique_ptr<MediaPlayer> player);

    // Carries a postponed opening out, with what was noted after it, and
    // ends the postponing. A failure of the opening is thrown here; the
    // notes after it are applied all the same.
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
    bool pending_ = false;
    std::optional<QString> laterFileName_;
    std::optional<bool> laterNotify_;
};
