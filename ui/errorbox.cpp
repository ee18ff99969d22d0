// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "errorbox.h"

#include "failure.h"

#include <QMessageBox>

void ShowErrorBox(const QString& title, const QString& failureText)
{
    QMessageBox box(QMessageBox::Critical, title, ErrorBoxText(failureText), QMessageBox::Ok);
    box.exec();
}
