// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fakemediaplayer.h"
#include "fakescreen.h"
#include "qttimesource.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class FakeKeyboard;
class TForm1;
struct GameState;

// What one hold of an arrow key brought, in milliseconds since the rig began:
// when the square's move ticker was switched on and off, and when the square
// actually stepped.
struct Hold {
    static constexpr int Pace = 50; // the move ticker's interval

    QList<qint64> on, off, steps;

    qint64 Held() const { return off.value(0) - on.value(0); }
    // From the switch-on to the first step, and from each step to the next.
    QList<qint64> Gaps() const;
    // How much later than a pace apart the steps came, summed.
    qint64 LateMs() const;
    QString Describe() const;
};

// Real Qt time that notes when a player ticker is switched on and off and
// when the square steps.
class RecordingTime : public TimeSource {
public:
    enum Kind { On, Off, Step };

    RecordingTime() { clock_.start(); }

    std::uint32_t TickCount() override { return real_.TickCount(); }
    void ProcessMessages() override { real_.ProcessMessages(); }
    std::unique_ptr<TimerSlot> CreateTimer(std::function<void()> due) override;

    void Note(Kind kind);
    const Hold& Current() const { return hold_; }
    Hold Take();
    void Watch(const GameState& state) { state_ = &state; }

private:
    class Slot;
    std::pair<int, int> Position() const;

    Hold hold_;
    const GameState* state_ = nullptr;
    QtTimeSource real_;
    QElapsedTimer clock_;
};

// The game's window on a real X server, started, with its movers stopped
// and wiped away so that only the walls can end the game. Arrow keys go down
// and up through the X test extension at known moments.
class HeldArrowRig {
public:
    HeldArrowRig();
    ~HeldArrowRig();

    // Shows the window and starts the game; tells why it could not.
    QString SetUp();
    // Arguments for `xset`, e.g. {"r", "rate", "660", "25"}; true if it took them.
    static bool SetKeyRepeat(const QStringList& arguments);
    // Holds an arrow key for holdMs and waits for the release to be handled.
    // Each hold goes the other way than the one before, so the square stays
    // clear of the walls however many holds there are.
    Hold HoldArrow(int holdMs);
    bool Running() const;

private:
    void ClearTheArena();

    QTemporaryDir folder_;
    RecordingTime time_;
    FakeCrashSounds sounds_;
    FakeMediaPlayer music_;
    std::unique_ptr<FakeKeyboard> keyboard_;
    std::unique_ptr<TForm1> form1_;
    bool towardsRight_ = true;
};
