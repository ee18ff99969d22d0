// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "timesource.h"

#include <QObject>

#include <functional>

// One Qt precise timer. Qt already keeps missed periods from piling up and
// never fires a timer again while its own handler runs.
class QtTimerSlot : public QObject, public TimerSlot {
    Q_OBJECT
public:
    explicit QtTimerSlot(std::function<void()> due);
    ~QtTimerSlot() override;

    void Start(int intervalMs) override;
    void Stop() override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    std::function<void()> due_;
    int timerId_ = 0;
};
