// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "timesource.h"

#include <QElapsedTimer>

#include <memory>
#include <vector>

// Wraps the real time source and notes when every countdown fires, so that a
// benchmark can compare the tick rates it got with the nominal ones.
class CountingTime : public TimeSource {
public:
    struct Record {
        std::vector<qint64> ticks; // ms since the benchmark's start
    };

    explicit CountingTime(TimeSource& real) : real_(real) { clock_.start(); }

    std::uint32_t TickCount() override { return real_.TickCount(); }
    void ProcessMessages() override { real_.ProcessMessages(); }
    std::unique_ptr<TimerSlot> CreateTimer(std::function<void()> due) override
    {
        records_.push_back(std::make_unique<Record>());
        Record* record = records_.back().get();
        return real_.CreateTimer([this, record, due = std::move(due)] {
            record->ticks.push_back(clock_.elapsed());
            due();
        });
    }

    const std::vector<std::unique_ptr<Record>>& Records() const { return records_; }
    qint64 Elapsed() const { return clock_.elapsed(); }

private:
    TimeSource& real_;
    QElapsedTimer clock_;
    std::vector<std::unique_ptr<Record>> records_;
};
