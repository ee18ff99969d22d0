// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "inputrouter.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The score dialog: shows the score of the game just ended and takes a name
// for it. It never blocks; the main window stays usable while it is open.
// What its buttons ask for, its owner does; its keys are the input
// router's.
class TForm2 : public QWidget, public InputRouter::ScoreDialog {
    Q_OBJECT
public:
    // The window that keeps the high-score table.
    class Owner {
    public:
        // Stores the score of the running game under `name`. The file is
        // written after the dialog has closed; a failure there comes in the
        // error box, and the line stays in the table for the next save.
        // Only a save that ends well empties the name (ForgetName).
        virtual void SaveScore(const QString& name) = 0;
        virtual void CancelScore() = 0;

    protected:
        ~Owner() = default;
    };

    TForm2(QWidget& mainWindow, Owner& owner);

    void SetScore(const QString& caption);
    void FocusName();
    // The save of `name` has ended well: the field is emptied, unless the
    // player has typed another name since.
    void ForgetName(const QString& name);
    void ShowButtonGlyphs();
    QWidget& Window() override { return *this; }
    void Save() override;
    void Cancel() override;

private:
    void BBSpeichernClick();
    void BitBtn1Click();
    void CloseToMainWindow();

    Owner& owner_;
    QLabel* LScore;
    QLineEdit* EName;
    QPushButton* BBSpeichern;
    QPushButton* BitBtn1;
};
