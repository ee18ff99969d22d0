// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unit2.h"

#include "accessibility.h"
#include "controls.h"
#include "highscores.h"
#include "quelltext.h"
#include "virtualkey.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

// A dialog window of the main window: window managers keep it above the main
// window and out of the task bar (transient for it), yet with the usual frame.
TForm2::TForm2(TForm1& form1)
    : QWidget(&form1, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint),
      form1_(form1)
{
    setWindowTitle(QStringLiteral("Highscore?"));
    move(52, 262);
    resize(301, 177);
    setFont(WindowFont());
    SetAccessibleRole(this, QAccessible::Dialog);

    Label2 = MakeLabel(this, 64, 16, QStringLiteral("Der Score = Die überlebten Sekunden"), WindowFont());
    Label1 = MakeLabel(this, 24, 32, QStringLiteral("Du Hast einen Score von:"), WindowFont());
    LScore = MakeLabel(this, 152, 32, QString(), WindowFont());
    EName = new QLineEdit(this);
    EName->setGeometry(104, 72, 137, 21);
    EName->setAccessibleName(QStringLiteral("Name"));
    BBSpeichern = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("Speichern"), this);
    BBSpeichern->setGeometry(8, 64, 81, 33);
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Abbrechen"), this);
    BitBtn1->setGeometry(112, 96, 113, 41);
    setTabOrder(EName, BitBtn1);
    setTabOrder(BitBtn1, BBSpeichern);

    OnClick(BBSpeichern, [this] { BBSpeichernClick(); });
    OnClick(BitBtn1, [this] { BitBtn1Click(); });
}

void TForm2::BBSpeichernClick()
{
    CloseToMainWindow();
    GameState& state = form1_.State();
    AddHighscore(state.Highscores, form1_.HighscoreFileName, EName->text(), state.Elapsed, ' ', 5, 5);
    form1_.RefreshHighscoreList();
    FocusRestartButton();
    EName->clear();
}

void TForm2::BitBtn1Click()
{
    CloseToMainWindow();
    FocusRestartButton();
    EName->clear();
}

// The main window asks for the keyboard while the dialog still holds it: on
// X11 a window that asks only after the dialog has gone comes too late, as
// the server has meanwhile given the keyboard to no window, and until the
// window manager (XWayland's, for one) picks the next window by itself,
// every key would be lost.
void TForm2::CloseToMainWindow()
{
    form1_.activateWindow();
    hide();
}

// Given as if by keyboard, so that the button shows its focus frame: the
// player can see that Enter or Space now starts the next game.
void TForm2::FocusRestartButton()
{
    form1_.activateWindow();
    form1_.setAttribute(Qt::WA_KeyboardFocusChange);
    form1_.BBNeu->setFocus(Qt::TabFocusReason);
}

// Enter clicks the focused button, or "Speichern" from the name field; Esc
// cancels wherever the focus is. Neither acts with Shift, Ctrl or Alt held.
void TForm2::keyPressEvent(QKeyEvent* event)
{
    if (!WithoutShiftCtrlAlt(*event))
        return QWidget::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Escape:
        BitBtn1->click();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget()))
            focused->click();
        else
            BBSpeichern->click();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
