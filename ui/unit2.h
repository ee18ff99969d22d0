// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class TForm1;

// The score dialog: shows the score of the game just ended and saves it under
// a name. It never blocks; the main window stays usable while it is open.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(TForm1& form1);

    void ShowButtonGlyphs();

    void BBSpeichernClick();
    void BitBtn1Click();

    QLabel* Label2;
    QLabel* Label1;
    QLabel* LScore;
    QLineEdit* EName;
    QPushButton* BBSpeichern;
    QPushButton* BitBtn1;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FocusRestartButton();

    TForm1& form1_;
};
