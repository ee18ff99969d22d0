// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "errorbox.h"

#include <QMessageBox>

// Completes a failure text and shows it in a box that blocks until closed. "Disk full" and
// "Really?" gain a full stop; "Failed!" does not, since "!" sorts before ".".
QString ErrorBoxText(const QString& failureText)
{
    if (!failureText.isEmpty() && failureText.back() > QLatin1Char('.'))
        return failureText + QLatin1Char('.');
    return failureText;
}

void ShowErrorBox(const QString& title, const QString& failureText)
{
    QMessageBox box(QMessageBox::Critical, title, ErrorBoxText(failureText), QMessageBox::Ok);
    box.exec();
}
