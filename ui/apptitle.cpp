// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "apptitle.h"

#include <QCoreApplication>
#include <QFileInfo>

// Derives a title from a program path: "/usr/bin/FOO.bar.exe" gives "Foo". The overload without
// arguments passes in the running program's path.
QString ApplicationTitle(const QString& programPath)
{
    const QString name = QFileInfo(programPath).fileName().section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle()
{
    return ApplicationTitle(QCoreApplication::applicationFilePath());
}
