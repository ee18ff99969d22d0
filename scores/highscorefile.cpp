// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscorefile.h"

#include "failure.h"
#include "highscoretext.h"
#include "regularfile.h"
#include "systemreason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The context of the failure texts in the translations.
struct HighscoreFile {
    Q_DECLARE_TR_FUNCTIONS(HighscoreFile)
};

Failure OpenFailure(const QString& fileName, const QString& reason)
{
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

QString LockFileName(const QString& fileName)
{
    return fileName + QStringLiteral(".lock");
}

// Stands for a lock file that is there but is no file (a pipe, a socket).
constexpr int NotAFile = -1;

// What stands at the lock's name when it is no file (or a link to one):
// EISDIR, NotAFile, or 0. QLockFile would read a named pipe there to see
// whether its holder lives, and wait for a writer for ever.
int LockFileKind(const QByteArray& name)
{
    struct stat info {};
    if (::stat(name.constData(), &info) != 0 || S_ISREG(info.st_mode))
        return 0;
    return S_ISDIR(info.st_mode) ? EISDIR : NotAFile;
}

// The real reason behind a lock that cannot be taken, where QLockFile says
// no more than that it failed: 0 when a file of that name is simply there
// (held by another copy) or can be made now.
int LockFileError(const QString& lockName)
{
    const QByteArray name = QFile::encodeName(lockName);
    struct stat info {};
    if (::lstat(name.constData(), &info) == 0)
        return LockFileKind(name);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    // As much as QLockFile writes into it: the holder's id, name and machine.
    const QByteArray probe(256, '0');
    const int error = ::write(fd, probe.constData(), probe.size()) == probe.size() ? 0 : errno ? errno : ENOSPC;
    ::close(fd);
    ::unlink(name.constData());
    return error;
}

// A folder that takes no new file takes neither the lock nor the score file:
// the reason is the score file's. Only a lock file that is no file is named.
Failure LockFailure(const QString& fileName, int error)
{
    if (error != EISDIR && error != NotAFile)
        return CreateFailure(fileName, SystemReason(error));
    const QString reason = error == EISDIR ? SystemReason(error) : NotRegularFileReason();
    return CreateFailure(fileName, HighscoreFile::tr("Sperrdatei %1: %2").arg(ShownPath(LockFileName(fileName)), reason));
}

// Reads of a regular file never wait for a writer. The text grows in
// pieces into room reserved for the whole, so nothing doubles its size.
QByteArray ReadAll(int fd, const QString& fileName)
{
    struct stat info {};
    QByteArray text;
    if (::fstat(fd, &info) == 0)
        text.reserve(info.st_size);
    char piece[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, piece, sizeof piece);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            const int error = got < 0 ? errno : 0;
            ::close(fd);
            if (error)
                throw OpenFailure(fileName, SystemReason(error));
            return text;
        }
        text.append(piece, got);
    }
}

// A temporary file in the score file's folder, renamed over it when complete.
class TemporaryFile {
public:
    explicit TemporaryFile(const QString& fileName)
        : target_(QFile::encodeName(fileName)), name_(target_ + ".XXXXXX")
    {
        fd_ = ::mkostemp(name_.data(), O_CLOEXEC);
        if (fd_ < 0)
            error_ = errno;
    }
    ~TemporaryFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!committed_ && error_ == 0)
            ::unlink(name_.constData());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Error() const { return error_; }

    // The file gets the permissions of the one it replaces, or the usual
    // ones of a new file.
    void TakeMode()
    {
        struct stat info {};
        if (::stat(target_.constData(), &info) == 0) {
            ::fchmod(fd_, info.st_mode & 07777);
            return;
        }
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd_, 0666 & ~mask);
    }

    bool Write(const char* data, qsizetype size)
    {
        while (size > 0) {
            const ssize_t written = ::write(fd_, data, size);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            data += written;
            size -= written;
        }
        return true;
    }

    // 0, or the reason the file could not take the place of the old one.
    int Commit()
    {
        const int closed = ::close(fd_);
        fd_ = -1;
        if (closed != 0)
            return errno ? errno : EIO;
        if (::rename(name_.constData(), target_.constData()) != 0)
            return errno;
        committed_ = true;
        return 0;
    }

private:
    QByteArray target_;
    QByteArray name_;
    int fd_ = -1;
    int error_ = 0;
    bool committed_ = false;
};

// Whole lines go out in pieces of about this size: a huge line is written
// from where it lies, without a copy of the whole text.
constexpr qsizetype WritePiece = 1 << 16;

bool WriteLines(TemporaryFile& file, const QList<QByteArray>& table)
{
    QByteArray piece;
    piece.reserve(WritePiece + 2);
    for (const QByteArray& line : table) {
        if (line.size() > WritePiece) {
            if (!file.Write(piece.constData(), piece.size()) || !file.Write(line.constData(), line.size()))
                return false;
            piece = "\r\n";
            continue;
        }
        piece.append(line).append("\r\n");
        if (piece.size() >= WritePiece) {
            if (!file.Write(piece.constData(), piece.size()))
                return false;
            piece.clear();
        }
    }
    return file.Write(piece.constData(), piece.size());
}

// Refused before anything is made: the reason is the score file's own.
void RefuseUnwritableName(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (info.isDir())
        throw CreateFailure(fileName, SystemReason(EISDIR));
    if (info.exists() && !info.isWritable())
        throw CreateFailure(fileName, SystemReason(EACCES));
}
} // namespace

std::optional<FileStamp> StampOf(const QString& fileName)
{
    struct stat info {};
    if (::stat(QFile::encodeName(fileName).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return FileStamp{info.st_dev, info.st_ino, info.st_size,
                     info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec};
}

QString ShownPath(const QString& fileName)
{
    if (QFileInfo(fileName).isAbsolute())
        return fileName;
    QString folder = QDir::currentPath();
    if (folder.isEmpty()) // the folder was deleted: the system still knows where it was
        folder = QFileInfo(QStringLiteral("/proc/self/cwd")).symLinkTarget().remove(QStringLiteral(" (deleted)"));
    return QDir::cleanPath(folder + QLatin1Char('/') + fileName);
}

Failure BusyFailure(const QString& fileName)
{
    return Failure(HighscoreFile::tr("Datei \"%1\" wird gerade von einem anderen Programm gespeichert. Dein Eintrag bleibt in der "
                      "Tabelle und wird gespeichert, sobald die Datei frei ist")
                       .arg(ShownPath(fileName)));
}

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
        throw OpenFailure(fileName, SystemReason(opened.error));
    case RegularFile::NotRegular:
        throw OpenFailure(fileName, NotRegularFileReason());
    case RegularFile::Opened:
        break;
    }
    return ParseHighscoreLines(ReadAll(opened.fd, fileName));
}

std::unique_ptr<QLockFile> TryLockHighscoreFile(const QString& fileName)
{
    if (const int kind = LockFileKind(QFile::encodeName(LockFileName(fileName))))
        throw LockFailure(fileName, kind);
    auto lock = std::make_unique<QLockFile>(LockFileName(fileName));
    if (lock->tryLock(0))
        return lock;
    // Held by a living copy, or not yet known to be stale; or let go just
    // now: the next try takes it.
    const int error = LockFileError(LockFileName(fileName));
    if (error == 0 && lock->error() == QLockFile::LockFailedError)
        return nullptr;
    throw LockFailure(fileName, error ? error : EIO);
}

void WriteHighscoreFile(const QString& fileName, const QList<QByteArray>& table)
{
    RefuseUnwritableName(fileName);
    TemporaryFile file(fileName);
    if (file.Error())
        throw CreateFailure(fileName, SystemReason(file.Error()));
    file.TakeMode();
    if (!WriteLines(file, table))
        throw WriteFailure();
    if (const int error = file.Commit())
        throw error == ENOSPC || error == EDQUOT || error == EIO ? WriteFailure()
                                                                 : CreateFailure(fileName, SystemReason(error));
}
