// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modalbox.h"

#include "waitstack.h"

#include <QMessageBox>
#include <QPointer>

#include <deque>

namespace {

// One box shows at a time; those opened meanwhile follow in their order, as
// the failures held back at start-up are read one after the other on the
// desktop, where each box's loop holds up the next.
std::deque<QPointer<QMessageBox>> waiting;
QPointer<QMessageBox> shown;

void ShowNext()
{
    while (!shown && !waiting.empty()) {
        shown = waiting.front();
        waiting.pop_front();
        if (shown)
            shown->show();
    }
}

} // namespace

// Modal as exec() makes it, but shown without a loop of its own.
void ShowModalBox(QMessageBox* box, std::function<void()> then)
{
    const WaitStack::WaitId id = WaitStack::Begin(std::move(then));
    box->setWindowModality(Qt::ApplicationModal);
    QObject::connect(box, &QDialog::finished, box, [box, id] {
        box->deleteLater();
        shown = nullptr;
        ShowNext();
        WaitStack::End(id);
    });
    waiting.push_back(box);
    ShowNext();
}
