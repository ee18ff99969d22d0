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
    BBSpeichern = new QPushButton(QStringLiteral("Speichern"), this);
    BBSpeichern->setGeometry(8, 64, 81, 33);
    BitBtn1 = new QPushButton(QStringLiteral("Abbrechen"), this);
    BitBtn1->setGeometry(112, 96, 113, 41);
    setTabOrder(EName, BitBtn1);
    setTabOrder(BitBtn1, BBSpeichern);

    OnClick(BBSpeichern, [this] { BBSpeichernClick(); });
    OnClick(BitBtn1, [this] { BitBtn1Click(); });
}

// Looked up in the icon theme once the main window is up.
void TForm2::ShowButtonGlyphs()
{
    BBSpeichern->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
}

void TForm2::BBSpeichernClick()
{
    hide();
    GameState& state = form1_.State();
    AddHighscore(state.Highscores, form1_.HighscoreFileName, EName->text(), state.Elapsed, ' ', 5, 5);
    form1_.RefreshHighscoreList();
    FocusRestartButton();
    EName->clear();
}

void TForm2::BitBtn1Click()
{
    hide();
    FocusRestartButton();
    EName->clear();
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
