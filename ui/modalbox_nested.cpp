// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modalbox.h"

#include <QMessageBox>

#include <memory>

void ShowModalBox(QMessageBox* box, std::function<void()> then)
{
    std::unique_ptr<QMessageBox>(box)->exec();
    if (then)
        then();
}
