// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shippedfonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

#include <algorithm>

// Each font file beside the program is added, and taken back when the
// system has its family already: the player's installed version wins.
void AddShippedFonts()
{
    const QStringList systemFamilies = QFontDatabase::families();
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& file : folder.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files)) {
        const int id = QFontDatabase::addApplicationFont(folder.filePath(file));
        if (id < 0)
            continue;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (std::all_of(families.begin(), families.end(),
                        [&](const QString& family) { return systemFamilies.contains(family); }))
            QFontDatabase::removeApplicationFont(id);
    }
}
