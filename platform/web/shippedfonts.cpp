// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shippedfonts.h"

#include <QDirIterator>
#include <QFontDatabase>

// The page has no system fonts: the game's come inside the program, as the
// resources under :/fonts, so that the first frame needs no download more.
void AddShippedFonts()
{
    QDirIterator fonts(QStringLiteral(":/fonts"), QDir::Files, QDirIterator::Subdirectories);
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
}
