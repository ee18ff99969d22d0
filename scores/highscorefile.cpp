// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscorefile.h"

#include "failure.h"
#include "highscoretext.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {
QString AbsolutePath(const QString& fileName)
{
    return QFileInfo(fileName).absoluteFilePath();
}

Failure OpenFailure(const QFile& file)
{
    return Failure(QStringLiteral("Datei %1 kann nicht geöffnet werden. %2")
                       .arg(AbsolutePath(file.fileName()), file.errorString()));
}

Failure CreateFailure(const QString& fileName, const QString& reason)
{
    return Failure(QStringLiteral("Datei \"%1\" kann nicht erstellt werden. %2").arg(AbsolutePath(fileName), reason));
}

// QSaveFile refuses these two as well, but with texts of its own that repeat
// the file name; the message wants the system's reason alone.
void RefuseUnwritableName(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (info.isDir())
        throw CreateFailure(fileName, qt_error_string(EISDIR));
    if (info.exists() && !info.isWritable())
        throw CreateFailure(fileName, qt_error_string(EACCES));
}

Failure WriteFailure()
{
    return Failure(QStringLiteral("Stream-Schreibfehler"));
}
} // namespace

std::optional<QList<QByteArray>> ReadHighscoreFile(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists() || info.isDir())
        return std::nullopt;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw OpenFailure(file);
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw OpenFailure(file);
    return ParseHighscoreLines(text);
}

void WriteHighscoreFile(const QString& fileName, const QList<QByteArray>& table)
{
    RefuseUnwritableName(fileName);
    QSaveFile file(fileName);
    // Unbuffered, so that a short write shows here: a buffered one would only
    // fail inside commit(), which renames the cut file over the old one anyway.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw CreateFailure(fileName, file.errorString());
    const QByteArray text = HighscoreFileText(table);
    if (file.write(text) != text.size())
        throw WriteFailure();
    if (!file.commit())
        throw file.error() == QFileDevice::RenameError ? CreateFailure(fileName, file.errorString()) : WriteFailure();
}
