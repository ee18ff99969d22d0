// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "waitingscorebox.h"

#include "apptitle.h"

#include <QMessageBox>
#include <QPushButton>

#include <utility>

WaitingScoreBox::WaitingScoreBox(QWidget& window) : window_(window) {}

// Modal as the error boxes are; the game goes on behind it, and so does the
// retry. "Weiterspielen" is its OK: Enter, Esc and a pad's buttons take it.
void WaitingScoreBox::Ask(const QString& shownPath)
{
    if (box_ && box_->isVisible())
        return;
    box_ = new QMessageBox(QMessageBox::Warning, ApplicationTitle(),
                           tr("Dein Eintrag kann noch nicht gespeichert werden: Die Datei \"%1\" wird gerade von "
                              "einem anderen Programm gespeichert. Das Spiel wartet und endet, sobald dein Eintrag "
                              "gespeichert ist.")
                               .arg(shownPath),
                           QMessageBox::NoButton, &window_);
    box_->setObjectName(QStringLiteral("WaitingScoreBox"));
    box_->setAttribute(Qt::WA_DeleteOnClose);
    box_->setWindowModality(Qt::ApplicationModal);
    QPushButton* keepPlaying = box_->addButton(QMessageBox::Ok);
    keepPlaying->setText(tr("Weiterspielen"));
    QPushButton* endWithout = box_->addButton(tr("Ohne Eintrag beenden"), QMessageBox::DestructiveRole);
    box_->setDefaultButton(keepPlaying);
    box_->setEscapeButton(keepPlaying);
    connect(endWithout, &QPushButton::clicked, this, [this] {
        endsWithout_ = true;
        window_.close();
    });
    box_->show();
}

void WaitingScoreBox::EntrySaved()
{
    if (Dismiss())
        window_.close();
}

bool WaitingScoreBox::Dismiss()
{
    QMessageBox* box = std::exchange(box_, nullptr);
    if (!box || !box->isVisible())
        return false;
    box->close();
    return true;
}
