// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "failure.h"
#include "mediaplayer.h"

#include <QStringList>

// A media player that only keeps the contract's bookkeeping: which file is
// open, whether it plays, the notify flag. Missing files are named up front.
class FakeMediaPlayer : public MediaPlayer {
public:
    QStringList missing;  // files whose Open fails
    QStringList commands; // "open <file>", "play", "stop", "pause"
    QString openFile;     // empty while closed
    bool playing = false;
    bool paused = false;
    int volume = 100;
    NotifyHandler onNotify;

    QString FileName() const override { return fileName_; }
    void SetFileName(const QString& fileName) override { fileName_ = fileName; }
    void Open() override
    {
        openFile.clear();
        playing = paused = false;
        commands.append(QStringLiteral("open ") + fileName_);
        if (missing.contains(fileName_))
            throw Failure(QStringLiteral("Datei nicht gefunden: ") + fileName_);
        openFile = fileName_;
    }
    void Play() override
    {
        RequireOpen();
        commands.append(QStringLiteral("play"));
        playing = true;
        paused = false;
    }
    void Stop() override
    {
        RequireOpen();
        commands.append(QStringLiteral("stop"));
        playing = paused = false;
    }
    void Pause() override
    {
        RequireOpen();
        commands.append(QStringLiteral("pause"));
        if (playing || paused) {
            paused = !paused;
            playing = !paused;
        }
    }
    bool Notify() const override { return notify_; }
    void SetNotify(bool notify) override { notify_ = notify; }
    void SetOnNotify(NotifyHandler handler) override { onNotify = std::move(handler); }
    void SetVolume(int percent) override { volume = percent; }

private:
    void RequireOpen() const
    {
        if (openFile.isEmpty())
            throw Failure(QStringLiteral("Kein MCI-Gerät geöffnet"));
    }

    QString fileName_;
    bool notify_ = false;
};
