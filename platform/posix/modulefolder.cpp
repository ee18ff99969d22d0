// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modulefolder.h"

// An installed program lives in <prefix>/BK_INSTALL_GAMEDIR and finds its
// modules in the same prefix's BK_INSTALL_MODULEDIR, whatever the prefix. Any
// other program is one of the build tree's, which puts the modules beside
// each program that loads them. Only the folder names relative to a prefix
// are built in, so an installed program carries no path of the machine that
// built it, and neither form looks outside its own install or build tree.
QString ModuleFolder(const QString& programFolder)
{
    const QString installedFolder = QStringLiteral("/" BK_INSTALL_GAMEDIR);
    if (programFolder.endsWith(installedFolder))
        return programFolder.chopped(installedFolder.size()) + QStringLiteral("/" BK_INSTALL_MODULEDIR);
    return programFolder;
}
