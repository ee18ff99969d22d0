// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game.h"
#include "gamescreen.h"
#include "jukebox.h"
#include "jukeboxscreen.h"
#include "scorekeeper.h"
#include "unit2.h"
#include "waitingscorebox.h"

#include <QWidget>

#include <memory>
#include <optional>

class CrashSounds;
class HighscoreListModel;
class InputRouter;
class MediaPlayer;
class PauseCover;
class PlayfieldView;
class QLabel;
class QListView;
class QPushButton;
class TimeSource;

// The main window: the arena image, the labels, the buttons, the high-score
// list, and the routing of clicks into the game and the jukebox; its keys go
// through its input router. It owns the score dialog and the keeper of the
// high-score table, hands it what the dialog asks to save, and shows the
// table as the keeper reports it. Its controls carry their names as object
// names.
class TForm1 : public QWidget,
               private GameScreen,
               private JukeboxScreen,
               private TForm2::Owner,
               private ScoreKeeper::Screen {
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
    const ScoreKeeper& Highscores() const { return scores_; }

signals:
    void Closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void CreateArena();
    void CreateLabels();
    void CreateGameButtons();
    void CreateHighscoreList();
    void CreateStartButton();
    void CreateSongAndHelpButtons();
    void DescribeForScreenReaders();
    void CreateInputRouter();
    void ConnectHandlers();
    void FormCreate();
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

    void HighscoresLoaded() override;
    void HighscoresSaved() override;
    void HighscoresNotSaved() override;

    void SaveScore(const QString& name) override;
    void CancelScore() override;
    void FocusRestartButton();

    void SetSongCaption(const QString& caption) override;
    void SetLoopColour(Colour colour) override;
    void SetButtonEnabled(Button button, bool enabled) override;
    void ReleaseButtonFocus(Button button) override;
    QPushButton* MusicButton(Button button) const;
    void ShowHelp(const QStringList& texts, QWidget* helpButton);

    Game game_;
    Jukebox jukebox_;
    ScoreKeeper scores_;
    TForm2 form2_;
    WaitingScoreBox waitingScore_;
    std::optional<QString> savedName_; // the dialog's last save, until it ends well
    std::unique_ptr<InputRouter> input_;

    PlayfieldView* IH;
    PauseCover* pauseCover_;
    QLabel* LZeit;
    QLabel* LSong;
    QLabel* LLoop;
    QLabel* LLevel;
    QPushButton* BBNeu;
    QPushButton* BBAbbruch;
    QListView* LBAnzeige;
    HighscoreListModel* highscoreList_;
    QPushButton* BStart;
    QPushButton* BZurueck;
    QPushButton* BVor;
    QPushButton* BPause;
    QPushButton* BHilfeMP;
    QPushButton* BHilfeSpiel;
};
