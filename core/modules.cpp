// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modules.h"

#include <QCoreApplication>
#include <QLibrary>

QFunctionPointer ResolveModuleEntry(const QString& name, const char* entry, QStringList& errors)
{
    const QStringList folders = {
        QCoreApplication::applicationDirPath() + QStringLiteral("/" BK_MODULE_FROM_BIN),
        QStringLiteral(BK_MODULE_BUILD_DIR),
    };
    for (const QString& folder : folders) {
        QLibrary module(folder + u'/' + name);
        // Resolving loads the library first, and QLibrary's destructor does not unload it, so the
        // pointer outlives `module`.
        if (QFunctionPointer resolved = module.resolve(entry))
            return resolved;
        // Entries are only appended, so a success in the second folder still leaves the first
        // one's reason in `errors`.
        errors.append(module.errorString());
    }
    return nullptr;
}
