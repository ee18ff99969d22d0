// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscorefailures.h"

#include <QDir>
#include <QFileInfo>

// Builds the Failure objects that loading and saving the scores throw, with translated texts.
// Those that name a file pass it through ShownPath first, so a relative name appears with its
// folder.
Failure OpenFailure(const QString& fileName, const QString& reason)
{
    // One arg call fills both places, so a "%2" inside the path is not replaced by the reason.
    return Failure(HighscoreFile::tr("Datei %1 kann nicht geöffnet werden. %2").arg(ShownPath(fileName), reason));
}

Failure CreateFailure(const QString& fileName, const QString& reason)
{
    return Failure(HighscoreFile::tr("Datei \"%1\" kann nicht erstellt werden. %2").arg(ShownPath(fileName), reason));
}

Failure WriteFailure()
{
    return Failure(HighscoreFile::tr("Stream-Schreibfehler"));
}

Failure BusyFailure(const QString& fileName)
{
    return Failure(HighscoreFile::tr("Datei \"%1\" wird gerade von einem anderen Programm gespeichert. Dein Eintrag bleibt in der "
                      "Tabelle und wird gespeichert, sobald die Datei frei ist")
                       .arg(ShownPath(fileName)));
}

QString ShownPath(const QString& fileName)
{
    if (QFileInfo(fileName).isAbsolute())
        return fileName;
    QString folder = QDir::currentPath();
    // The system adds " (deleted)" to the link's target, which is no part of the path.
    if (folder.isEmpty()) // the folder was deleted: the system still knows where it was
        folder = QFileInfo(QStringLiteral("/proc/self/cwd")).symLinkTarget().remove(QStringLiteral(" (deleted)"));
    // Folder "/games" and name "./table" give "/games/table".
    return QDir::cleanPath(folder + QLatin1Char('/') + fileName);
}
