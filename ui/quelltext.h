// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game.h"
#include "gamescreen.h"
#include "highscores.h"
#include "jukebox.h"
#include "jukeboxscreen.h"
#include "ticker.h"
#include "unit2.h"

#include <QWidget>

#include <memory>

class CrashSounds;
class HighscoreReading;
class InputRouter;
class MediaPlayer;
class PauseCover;
class PlayfieldView;
class QLabel;
class QListWidget;
class QPushButton;
class TimeSource;

// The main window: the arena image, the labels, the buttons, the high-score
// list, and the routing of clicks into the game and the jukebox; its keys go
// through its input router. It owns the score dialog and the high-score
// table, and saves what the dialog asks it to. Its controls carry their
// names as object names.
class TForm1 : public QWidget, private GameScreen, private JukeboxScreen, private TForm2::Owner {
    Q_OBJECT
public:
    TForm1(TimeSource& time, CrashSounds& sounds, MediaPlayer& music);
    ~TForm1() override;

    // The stock glyphs of both windows' buttons, after the first frame:
    // searching the icon theme takes longer than building the window.
    void ShowButtonGlyphs();

    Game& GameModel() { return game_; }
    Jukebox& Music() { return jukebox_; }
    InputRouter& Input() { return *input_; }
    const GameState& State() const { return game_.State(); }
    const HighscoreTable& Highscores() const { return highscores_; }

signals:
    void Closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void ConnectHandlers();
    void FormCreate();
    void LoadHighscores();
    void TakeReadHighscores();
    void ShowLoadedHighscores();
    void BBAbbruchClick();
    void BHilfeMPClick();
    void BHilfeSpielClick();
    void LBAnzeigeEnter();
    void ReleaseFocus(QWidget* control);

    void SetClockCaption(const QString& caption) override;
    void SetLevelCaption(const QString& caption) override;
    void SetLevelColour(Colour colour) override;
    void HideStartButton() override;
    void EnableRestartButton() override;
    void ReleaseRestartButtonFocus() override;
    void ShowScoreDialog() override;
    void SetScoreCaption(const QString& caption) override;
    void FocusNameField() override;
    void ShowPause(bool paused) override;
    void RefreshHighscoreList() override;

    void SaveScore(const QString& name) override;
    void CancelScore() override;
    void StoreScore(const QString& name, int score);
    void RetrySave();
    void FocusRestartButton();

    void SetSongCaption(const QString& caption) override;
    void SetLoopColour(Colour colour) override;
    void SetButtonEnabled(Button button, bool enabled) override;
    void ReleaseButtonFocus(Button button) override;
    QPushButton* MusicButton(Button button) const;
    void ShowHelp(const QStringList& texts, QWidget* helpButton);

    Game game_;
    Jukebox jukebox_;
    HighscoreTable highscores_;
    // A huge score file is still being read; the scores saved meanwhile
    // wait for it.
    std::unique_ptr<HighscoreReading> highscoreReading_;
    QList<std::pair<QString, int>> scoresWaitingForTable_;
    TForm2 form2_;
    std::unique_ptr<InputRouter> input_;
    Ticker saveRetry_;

    PlayfieldView* IH;
    PauseCover* pauseCover_;
    QLabel* LZeit;
    QLabel* LSong;
    QLabel* LLoop;
    QLabel* LLevel;
    QPushButton* BBNeu;
    QPushButton* BBAbbruch;
    QListWidget* LBAnzeige;
    QPushButton* BStart;
    QPushButton* BZurueck;
    QPushButton* BVor;
    QPushButton* BPause;
    QPushButton* BHilfeMP;
    QPushButton* BHilfeSpiel;
};
