// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "keycodes.h"
#include "padinput.h"

#include <QObject>

#include <memory>
#include <set>
#include <vector>

class Game;
class Jukebox;
class KeysFollowClicks;
class QKeyEvent;
class QPushButton;
class QWidget;

// Turns the keyboard and the game pads into the game's actions: the arrows,
// the shortcuts, the start, the pause and the buttons of the dialogs. It
// hears the keys of the main window, of its controls and of the score
// dialog, moves the focus ring between the controls, gives the pads'
// controls their meaning, and is the one that notices the player leaving
// the game's windows: then every held key and pad direction is let go and,
// unless asked otherwise, a running game pauses. Everything runs on the UI
// thread.
class InputRouter : public QObject, public PadActions {
    Q_OBJECT
public:
    // What the router needs of the score dialog.
    class ScoreDialog {
    public:
        // The dialog's window, whose keys the router hears.
        virtual QWidget& Window() = 0;
        // As a click on "Speichern" and on "Abbrechen".
        virtual void Save() = 0;
        virtual void Cancel() = 0;

    protected:
        ~ScoreDialog() = default;
    };

    // The main window's controls that keys act on, and the order in which
    // the arrow keys move the focus between them.
    struct Controls {
        QWidget& window;
        QPushButton& restart; // "Mehr Spass"
        QPushButton& quit;
        ScoreDialog& scoreDialog;
        std::vector<QWidget*> focusRing;
    };

    InputRouter(Game& game, Jukebox& music, Controls controls);
    ~InputRouter() override;

    // A key goes down (again, while it is held) or up, as the main window
    // hears it. The shortcuts act with and without Shift alike; P pauses once
    // per press, however long it is held.
    void KeyDown(KeyCode key) override;
    void KeyUp(KeyCode key) override;

    // A message box's OK; in the open score dialog "Speichern"; before the
    // first game its start; after it "Mehr Spass".
    void Confirm() override;
    // A message box's OK; in the open score dialog "Abbrechen"; else nothing.
    void Cancel() override;
    void TogglePause() override;

    // The player's settings, as the pads and the keys F11 (or Alt+Enter),
    // F5 to F8 and F9 ask for them, anywhere in the game's windows.
    void SetPlayerControls(PlayerControls& controls) { player_ = &controls; }
    void ToggleFullScreen() override;
    void StepVolume(Sound sound, int steps) override;
    void ToggleMute() override;

    // What a pad did, as the pad thread reports it.
    void HandlePadEvent(const PadEvent& event);

    // The score dialog asks for the name: its keys go where the window
    // system sends them, even after a click into the main window.
    void LeaveKeysWithTheDialog();

    // Pause when the player leaves a running game; on unless asked otherwise.
    void SetAutoPause(bool on) { autoPause_ = on; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WindowKeyPressed(const QKeyEvent& key);
    void WindowKeyReleased(const QKeyEvent& key);
    bool WindowHoldsFocus() const;
    bool HandleControlKey(QWidget* control, const QKeyEvent& key);
    bool HandleDialogKey(const QKeyEvent& key);
    bool HandleSettingsKey(const QKeyEvent& key);
    void MoveFocusInTabOrder(QWidget* from, bool forward);
    void ApplicationStateChanged(Qt::ApplicationState state);
    void LetGoIfLeft();

    Game& game_;
    Jukebox& music_;
    Controls controls_;
    std::unique_ptr<KeysFollowClicks> keysFollowClicks_;
    PadMapping pads_;
    std::set<KeyCode> keysDown_; // on the keyboard, as the game heard them
    PlayerControls* player_ = nullptr;
    bool autoPause_ = true;
    bool pauseKeyDown_ = false;
};
