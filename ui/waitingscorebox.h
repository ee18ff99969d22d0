// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>

class QMessageBox;
class QWidget;

// The question at the end while an entry the player saved waits for the
// score file's lock, which another copy of the game holds: the entry cannot
// be saved yet. The box waits with the player: once the entry is saved it
// closes by itself and the game ends. "Weiterspielen" goes back to the game,
// which goes on trying; "Ohne Eintrag beenden" ends it without the entry.
class WaitingScoreBox : public QObject {
    Q_OBJECT
public:
    explicit WaitingScoreBox(QWidget& window);

    // Shows the box over the window, for the file's full path; the window
    // is closed again once the player or the save decides.
    void Ask(const QString& shownPath);
    // The entry is saved: an open box closes, and the window with it.
    void EntrySaved();
    // The save failed otherwise, and the player has been told: an open box
    // closes, and the game goes on. False when none was open.
    bool Dismiss();
    // The player chose to end without the entry.
    bool EndsWithout() const { return endsWithout_; }

private:
    QWidget& window_;
    QPointer<QMessageBox> box_;
    bool endsWithout_ = false;
};
