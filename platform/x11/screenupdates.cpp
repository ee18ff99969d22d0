// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenupdates.h"

#include <QByteArray>
#include <QtGlobal>

void PreferPlainScreenUpdates()
{
    qputenv("QT_XCB_NO_MITSHM", QByteArray("1"));
}
