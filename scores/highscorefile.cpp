// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscorefile.h"

#include "failure.h"
#include "highscoretext.h"
#include "regularfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace {
// The context of the failure texts in the translations.
struct HighscoreFile {
    Q_DECLARE_TR_FUNCTIONS(HighscoreFile)
};

QString AbsolutePath(const QString& fileName)
{
    return QFileInfo(fileName).absoluteFilePath();
}

// A save waits this long for another copy of the game to finish its own.
constexpr int LockWaitMs = 2000;

Failure OpenFailure(const QString& fileName, const QString& reason)
{
    return Failure(HighscoreFile::tr("Datei %1 kann nicht geöffnet werden. %2").arg(AbsolutePath(fileName), reason));
}

Failure CreateFailure(const QString& fileName, const QString& reason)
{
    return Failure(
        HighscoreFile::tr("Datei \"%1\" kann nicht erstellt werden. %2").arg(AbsolutePath(fileName), reason));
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
    return Failure(HighscoreFile::tr("Stream-Schreibfehler"));
}
} // namespace

// Only a regular file is read: a named pipe of that name would keep the
// game waiting for a writer before its window ever showed.
std::optional<QList<QByteArray>> ReadHighscoreFile(const QString& fileName)
{
    const RegularFile opened = OpenRegularFile(fileName);
    switch (opened.outcome) {
    case RegularFile::Directory:
        return std::nullopt;
    case RegularFile::Failed:
        if (opened.error == ENOENT || opened.error == ENOTDIR)
            return std::nullopt;
        throw OpenFailure(fileName, qt_error_string(opened.error));
    case RegularFile::NotRegular:
        throw OpenFailure(fileName, HighscoreFile::tr("Keine reguläre Datei"));
    case RegularFile::Opened:
        break;
    }
    QFile file;
    if (!file.open(opened.fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(opened.fd);
        throw OpenFailure(fileName, file.errorString());
    }
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw OpenFailure(fileName, file.errorString());
    return ParseHighscoreLines(text);
}

std::unique_ptr<QLockFile> LockHighscoreFile(const QString& fileName)
{
    auto lock = std::make_unique<QLockFile>(fileName + QStringLiteral(".lock"));
    if (lock->tryLock(LockWaitMs))
        return lock;
    switch (lock->error()) {
    case QLockFile::LockFailedError:
        throw CreateFailure(fileName, HighscoreFile::tr("Ein anderes Programm speichert gerade in diese Datei"));
    case QLockFile::PermissionError:
        throw CreateFailure(fileName, qt_error_string(EACCES));
    default:
        throw CreateFailure(fileName, HighscoreFile::tr("Die Sperrdatei %1.lock kann nicht angelegt werden")
                                          .arg(AbsolutePath(fileName)));
    }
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
