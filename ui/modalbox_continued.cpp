// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modalbox.h"

#include "waitstack.h"

#include <QMessageBox>

// Modal as exec() makes it, but shown without a loop of its own.
void ShowModalBox(QMessageBox* box, std::function<void()> then)
{
    const WaitStack::WaitId id = WaitStack::Begin(std::move(then));
    box->setWindowModality(Qt::ApplicationModal);
    QObject::connect(box, &QDialog::finished, box, [box, id] {
        box->deleteLater();
        WaitStack::End(id);
    });
    box->show();
}
