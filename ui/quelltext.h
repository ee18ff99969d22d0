// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game.h"
#include "gamescreen.h"
#include "jukebox.h"
#include "jukeboxscreen.h"

#include <QWidget>

#include <memory>
#include <vector>

class CrashSounds;
class KeysFollowClicks;
class MediaPlayer;
class PlayfieldView;
class QLabel;
class QListWidget;
class QPushButton;
class TForm2;
class TimeSource;

// The main window: the arena image, the labels, the buttons, the high-score
// list, and the routing of keys and clicks into the game and the jukebox.
class TForm1 : public QWidget, private GameScreen, private JukeboxScreen {
    Q_OBJECT
public:
    TForm1(TimeSource& time, CrashSounds& sounds, MediaPlayer& music);
    ~TForm1() override;

    void SetScoreDialog(TForm2* dialog);
    void ShowButtonGlyphs();

    Game& GameModel() { return game_; }
    Jukebox& Music() { return jukebox_; }
    GameState& State() { return game_.State(); }

    void FormCreate();
    void FormKeyDown(int key, Qt::KeyboardModifiers shift);
    void FormKeyUp(int key);
    void BBAbbruchClick();
    void BHilfeMPClick();
    void BHilfeSpielClick();
    void LBAnzeigeEnter();
    void ReleaseFocus(QWidget* control);
    void RefreshHighscoreList() override;

    QString HighscoreFileName;

    PlayfieldView* IH;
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

signals:
    void Closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void ConnectHandlers();
    bool HandleControlKey(QWidget* control, const QKeyEvent& key);
    void MoveFocusInTabOrder(QWidget* from, bool forward);
    bool WindowHoldsFocus() const;

    void SetClockCaption(const QString& caption) override;
    void SetLevelCaption(const QString& caption) override;
    void SetLevelColour(Colour colour) override;
    void HideStartButton() override;
    void EnableRestartButton() override;
    void ReleaseRestartButtonFocus() override;
    void ShowScoreDialog() override;
    void SetScoreCaption(const QString& caption) override;
    void FocusNameField() override;

    void SetSongCaption(const QString& caption) override;
    void SetLoopColour(Colour colour) override;
    void SetButtonEnabled(Button button, bool enabled) override;
    void ReleaseButtonFocus(Button button) override;
    QPushButton* MusicButton(Button button) const;
    void ShowHelp(const QStringList& texts, QWidget* helpButton);

    Game game_;
    Jukebox jukebox_;
    TForm2* form2_ = nullptr;
    std::unique_ptr<KeysFollowClicks> keysFollowClicks_;
    std::vector<QWidget*> tabOrder_;
};
