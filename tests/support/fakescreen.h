// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "crashsounds.h"
#include "gamescreen.h"

#include <QStringList>

#include <functional>

// Records what the game does to the window, for tests without widgets.
class FakeScreen : public GameScreen {
public:
    // These starting values are what a test still finds for a caption, colour or flag the game has
    // not set.
    QString clock = QStringLiteral("00:00");
    QString level = QStringLiteral("Stufe");
    Colour levelColour = clWindowText;
    // No method here sets this back to true, just as none sets restartEnabled or dialogVisible
    // back to false; a test that needs that resets the field itself.
    bool startVisible = true;
    bool restartEnabled = false;
    // Counted, not flagged, so that a test can tell one call from two.
    int restartFocusReleases = 0;
    int listRefreshes = 0;
    bool dialogVisible = false;
    QString score;
    int nameFocuses = 0;
    bool pauseShown = false;

    void SetClockCaption(const QString& caption) override { clock = caption; }
    void SetLevelCaption(const QString& caption) override { level = caption; }
    void SetLevelColour(Colour colour) override { levelColour = colour; }
    void HideStartButton() override { startVisible = false; }
    void EnableRestartButton() override { restartEnabled = true; }
    void ReleaseRestartButtonFocus() override { ++restartFocusReleases; }
    void RefreshHighscoreList() override { ++listRefreshes; }
    void ShowScoreDialog() override { dialogVisible = true; }
    void SetScoreCaption(const QString& caption) override { score = caption; }
    void FocusNameField() override { ++nameFocuses; }
    void ShowPause(bool paused) override { pauseShown = paused; }
};

// Records the crash sounds asked for; can be told to fail like a missing file.
class FakeCrashSounds : public CrashSounds {
public:
    int prepared = 0;
    QList<int> played;
    // Empty means success. When a test sets one that throws, the exception leaves Prepare before
    // the count goes up; when it returns normally, the call still counts.
    std::function<void()> failPrepare;
    std::function<void()> failPlay;

    void Prepare() override
    {
        if (failPrepare)
            failPrepare();
        ++prepared;
    }
    void Play(std::int32_t elapsed) override
    {
        if (failPlay)
            failPlay();
        played.append(elapsed);
    }
};
