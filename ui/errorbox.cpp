// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "errorbox.h"

#include "modalbox.h"

#include <QMessageBox>

QString ErrorBoxText(const QString& failureText)
{
    // The empty check must come first, as back() needs a character. "Erster Fehler" gains a stop;
    // a text ending in "." or "!" stays as it is.
    if (!failureText.isEmpty() && failureText.back() > QLatin1Char('.'))
        return failureText + QLatin1Char('.');
    return failureText;
}

void ShowErrorBox(const QString& title, const QString& failureText)
{
    ShowModalBox(new QMessageBox(QMessageBox::Critical, title, ErrorBoxText(failureText), QMessageBox::Ok));
}
