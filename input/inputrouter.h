// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "keycodes.h"
#include "padinput.h"

#include <QObject>

#include <vector>

class Game;
class Jukebox;
class QKeyEvent;
class QPushButton;
class QWidget;
class TForm2;

// Turns the keyboard and the gamepad into the game's actions: the arrows,
// the shortcuts, the start, the pause and the buttons of the dialogs. It
// listens to the main window's keys and those of its controls, moves the
// focus ring between the controls, and pauses a running game when the
// player leaves the game's windows. Everything runs on the UI thread.
class InputRouter : public QObject, public PadActions {
    Q_OBJECT
public:
    // The main window's controls that keys act on, and the order in which
    // the arrow keys move the focus between them.
    struct Controls {
        QWidget& window;
        QPushButton& restart; // "Mehr Spass"
        QPushButton& quit;
        TForm2& scoreDialog;
        std::vector<QWidget*> focusRing;
    };

    InputRouter(Game& game, Jukebox& music, Controls controls);

    // A key goes down (again, while it is held) or up, as the main window
    // hears it. The shortcuts act with and without Shift alike; P pauses once
    // per press, however long it is held.
    void KeyDown(KeyCode key, bool shift) override;
    void KeyUp(KeyCode key) override;

    // A message box's OK; in the open score dialog "Speichern"; before the
    // first game its start; after it "Mehr Spass" while that is enabled.
    void Confirm() override;
    // A message box's OK; in the open score dialog "Abbrechen"; else nothing.
    void Cancel() override;
    void TogglePause() override;

    // Pause when the player leaves a running game; on unless asked otherwise.
    void SetAutoPause(bool on) { autoPause_ = on; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WindowKeyPressed(const QKeyEvent& key);
    void WindowKeyReleased(const QKeyEvent& key);
    bool WindowHoldsFocus() const;
    bool HandleControlKey(QWidget* control, const QKeyEvent& key);
    void MoveFocusInTabOrder(QWidget* from, bool forward);
    void ApplicationStateChanged();
    void PauseIfLeft();

    Game& game_;
    Jukebox& music_;
    Controls controls_;
    bool autoPause_ = true;
    bool pauseKeyDown_ = false;
};
