// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

// How evenly a held arrow key moves the square, on a real X server at the
// usual key repeat settings: for each setting, the gaps from the press to the
// first step and between steps over 20 holds of 1.1 s. The mark is every gap
// within 10 ms of the 50 ms pace; a busy machine misses it, the game should
// not. Run it on a display of its own (it changes the key repeat there).

#include "heldarrow.h"
#include "screenupdates.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int Slack = 10;

qint64 Percentile(QList<qint64> values, int percent)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[(values.size() - 1) * percent / 100];
}

// Prints the figures for one setting; true if every gap was on pace.
bool MeasureRepeat(HeldArrowRig& rig, const QString& name, const QStringList& repeat)
{
    constexpr int Runs = 20, HoldMs = 1100;
    if (!HeldArrowRig::SetKeyRepeat(repeat)) {
        std::printf("%-7s xset failed\n", qPrintable(name));
        return false;
    }
    QList<qint64> gaps;
    for (int run = 0; run < Runs; ++run)
        gaps.append(rig.HoldArrow(HoldMs).Gaps());
    const auto offPace = std::count_if(gaps.cbegin(), gaps.cend(), [](qint64 gap) {
        return gap < Hold::Pace - Slack || gap > Hold::Pace + Slack;
    });
    std::printf("%-7s %4lld gaps: median %3lld ms, 99th percentile %3lld ms, longest %3lld ms, shortest %3lld ms, "
                "%lld outside %d-%d ms\n",
                qPrintable(name), static_cast<long long>(gaps.size()), Percentile(gaps, 50), Percentile(gaps, 99),
                Percentile(gaps, 100), Percentile(gaps, 0), static_cast<long long>(offPace), Hold::Pace - Slack,
                Hold::Pace + Slack);
    return offPace == 0;
}

} // namespace

int main(int argc, char* argv[])
{
    PreferPlainScreenUpdates(); // as the game does
    QApplication application(argc, argv);
    HeldArrowRig rig;
    if (const QString why = rig.SetUp(); !why.isEmpty()) {
        std::printf("held keys: %s\n", qPrintable(why));
        return 1;
    }
    const std::pair<QString, QStringList> settings[] = {{"660-25", {"r", "rate", "660", "25"}},
                                                         {"200-40", {"r", "rate", "200", "40"}},
                                                         {"150-60", {"r", "rate", "150", "60"}},
                                                         {"off", {"r", "off"}}};
    bool onPace = true;
    for (const auto& [name, repeat] : settings)
        onPace = MeasureRepeat(rig, name, repeat) && onPace;
    HeldArrowRig::SetKeyRepeat({"r", "rate", "660", "25"}); // the server's default again
    std::printf("held keys: %s\n", onPace ? "every gap on pace" : "MISSED: gaps off pace");
    if (!rig.Running())
        std::printf("held keys: the square ran into something\n");
    return onPace && rig.Running() ? 0 : 1;
}
