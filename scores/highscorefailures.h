// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "failure.h"

#include <QCoreApplication>
#include <QString>

// The context of the score file's texts in the translations.
struct HighscoreFile {
    Q_DECLARE_TR_FUNCTIONS(HighscoreFile)
};

// The failures of a load and a save; each names the file by its full path
// and says the reason, in the game's language.
Failure OpenFailure(const QString& fileName, const QString& reason);
Failure CreateFailure(const QString& fileName, const QString& reason);
Failure WriteFailure();
// A save found another copy of the game saving.
Failure BusyFailure(const QString& fileName);

// The file's full path for the boxes, also when the working folder has been
// deleted under the game.
QString ShownPath(const QString& fileName);
