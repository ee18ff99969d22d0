// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

// An invisible media player that holds at most one open file. The jukebox
// and the crash sounds drive it only through these operations; the game
// relies on exactly the behaviour written here, whatever plays the sound.
//
// Commands on a player that is not open (Play, Stop, Pause) throw
// Failure("Kein MCI-Gerät geöffnet"). Nothing here waits for the sound.
class MediaPlayer {
public:
    using NotifyHandler = std::function<void()>;

    virtual ~MediaPlayer() = default; // closes the open file

    // The file for the next Open. Setting it does nothing else.
    virtual QString FileName() const = 0;
    virtual void SetFileName(const QString& fileName) = 0;

    // Closes the open file, if any, then opens FileName and returns with the
    // player stopped at the start of the file. If the file cannot be opened
    // it throws Failure with a text naming the reason (or "Unbekannter
    // Fehler-Code") and the player stays closed.
    virtual void Open() = 0;

    // Plays from the current position and returns at once; a player that
    // stands at the end of its file starts again from the beginning, and one
    // that is already playing goes on. Asks for a notification when the
    // playing ends; a play that goes on asks for the same end as the one
    // before it, so that end is told once. A play the sound system refuses
    // throws nothing and brings no notification.
    virtual void Play() = 0;

    // Stops where it is: the next Play goes on from there. Asks for no
    // notification of its own.
    virtual void Stop() = 0;

    // The pause toggle: a playing player pauses (no notification of its
    // own), a paused one resumes and asks for a notification when the
    // playing ends, in any other state nothing happens. A pause does not end
    // the play: its notification comes when the resumed playing ends.
    virtual void Pause() = 0;

    // The notify flag: false at creation, read back as last set. Setting it,
    // to either value, decides for the next command only (Open, Play, Stop or
    // a Pause that pauses or resumes) whether it asks for a notification.
    virtual bool Notify() const = 0;
    virtual void SetNotify(bool notify) = 0;

    // The loudness, 0 (silent) to 100 (as the file has it, the loudness at
    // creation), from now on, for this play and every later one. It changes
    // nothing else: what plays, where, and every notification stay the same.
    virtual void SetVolume(int percent) = 0;

    // Called on the UI thread from the event loop, never inside a command,
    // whenever a command that asked for a notification ends: finished,
    // aborted (by Stop or Open) or failed. A Failure thrown by the handler goes to the error box.
    virtual void SetOnNotify(NotifyHandler handler) = 0;
};
