// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modulefolder.h"
#include "modules.h"

#include <QCoreApplication>
#include <QLibrary>

// resolve loads the module if need be. The QLibrary going out of scope does not unload it, so the
// returned pointer stays valid after the return.
QFunctionPointer ResolveModuleEntry(const QString& name, const char* entry, QStringList& errors)
{
    QLibrary module(ModuleFolder(QCoreApplication::applicationDirPath()) + u'/' + name);
    if (QFunctionPointer resolved = module.resolve(entry))
        return resolved;
    errors.append(module.errorString());
    return nullptr;
}
