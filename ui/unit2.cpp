// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unit2.h"

#include "accessibility.h"
#include "controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

// A dialog window of the main window: window managers keep it above the main
// window and out of the task bar (transient for it), yet with the usual frame.
TForm2::TForm2(QWidget& mainWindow, Owner& owner)
    : QWidget(&mainWindow, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                               Qt::WindowCloseButtonHint),
      owner_(owner)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Highscore?"));
    move(52, 262);
    resize(301, 177);
    setFont(WindowFont());
    SetAccessibleRole(this, QAccessible::Dialog);

    MakeLabel(this, "Label2", 64, 16, tr("Der Score = Die überlebten Sekunden"), WindowFont());
    MakeLabel(this, "Label1", 24, 32, tr("Du Hast einen Score von:"), WindowFont());
    LScore = MakeLabel(this, "LScore", 152, 32, QString(), WindowFont());
    EName = new QLineEdit(this);
    EName->setObjectName(QStringLiteral("EName"));
    EName->setGeometry(104, 72, 137, 21);
    EName->setAccessibleName(tr("Name"));
    BBSpeichern = new QPushButton(tr("Speichern"), this);
    BBSpeichern->setObjectName(QStringLiteral("BBSpeichern"));
    BBSpeichern->setGeometry(8, 64, 81, 33);
    BitBtn1 = new QPushButton(tr("Abbrechen"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(112, 96, 113, 41);
    setTabOrder(EName, BitBtn1);
    setTabOrder(BitBtn1, BBSpeichern);

    OnClick(BBSpeichern, [this] { BBSpeichernClick(); });
    OnClick(BitBtn1, [this] { BitBtn1Click(); });
}

void TForm2::SetScore(const QString& caption)
{
    SetLabelCaption(LScore, caption);
}

void TForm2::FocusName()
{
    activateWindow();
    EName->setFocus(Qt::OtherFocusReason);
}

// Looked up in the icon theme once the main window is up.
void TForm2::ShowButtonGlyphs()
{
    BBSpeichern->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
}

void TForm2::Save()
{
    BBSpeichern->click();
}

void TForm2::Cancel()
{
    BitBtn1->click();
}

void TForm2::BBSpeichernClick()
{
    CloseToMainWindow();
    owner_.SaveScore(EName->text());
}

void TForm2::ForgetName(const QString& name)
{
    if (EName->text() == name)
        EName->clear();
}

void TForm2::BitBtn1Click()
{
    CloseToMainWindow();
    owner_.CancelScore();
    EName->clear();
}

// The main window asks for the keyboard while the dialog still holds it: on
// X11 a window that asks only after the dialog has gone comes too late, as
// the server has meanwhile given the keyboard to no window, and until the
// window manager (XWayland's, for one) picks the next window by itself,
// every key would be lost.
void TForm2::CloseToMainWindow()
{
    parentWidget()->activateWindow();
    hide();
}
