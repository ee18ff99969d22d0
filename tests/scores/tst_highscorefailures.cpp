// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failure.h"
#include "filebytes.h"
#include "filesizelimit.h"
#include "highscores.h"
#include "processmemory.h"
#include "scorefiletemporary.h"
#include "slowfilecalls.h"
#include "systemreason.h"
#include "unprivilegeduser.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <memory>

namespace {
const QByteArrayList Defaults{"00102     Vestro", "00046     Ovo", "00024     Pendrix"};
const QByteArrayList DefaultsWithMira{"00102     Vestro", "00057     Mira", "00046     Ovo", "00024     Pendrix"};
const QString FileName = QStringLiteral("save/Highscores.dat");

QString FailureText(const std::function<void()>& step)
{
    try {
        step();
    } catch (const Failure& failure) {
        return failure.Text();
    }
    return QStringLiteral("(no failure)");
}

// The system's reasons, in the game's language.
QString PermissionDenied()
{
    return SystemReason(EACCES);
}

QString IsADirectory()
{
    return SystemReason(EISDIR);
}

QStringList FolderEntries()
{
    return QDir("save").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

void SetMode(const QString& path, QFile::Permissions permissions)
{
    if (!QFile::setPermissions(path, permissions))
        qFatal("cannot change the permissions of %s", qPrintable(path));
}

// The process has a file in the folder open, not the score file nor its
// lock, and has written into it: a save's new file, named or not.
bool WritesNewFileInto(pid_t process, const QString& folder)
{
    const QString fds = QStringLiteral("/proc/%1/fd").arg(process);
    for (const QString& fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QFileInfo open(fds + '/' + fd);
        const QString target = open.symLinkTarget();
        const bool newFile = target.startsWith(folder + "/#") || target.contains(".saving-");
        if (newFile && open.size() > 0)
            return true;
    }
    return false;
}

// What `step` throws, told by a child process that may run out of memory
// for it: its address space ends `room` bytes beyond what it holds.
QString FailureTextWithRoomOf(rlim_t room, const std::function<void()>& step)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return QStringLiteral("(no pipe)");
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit limit{rlim_t(AddressSpaceBytes()) + room, RLIM_INFINITY};
        ::setrlimit(RLIMIT_AS, &limit);
        const QByteArray text = FailureText(step).toUtf8();
        const bool told = ::write(channel[1], text.constData(), text.size()) == text.size();
        ::_exit(told ? 0 : 1);
    }
    ::close(channel[1]);
    QByteArray text;
    char piece[512];
    for (ssize_t got; (got = ::read(channel[0], piece, sizeof piece)) > 0;)
        text.append(piece, got);
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    return QString::fromUtf8(text);
}
} // namespace

// Every case works on "save/Highscores.dat", relative to a temporary working
// directory, so the messages show that the name is resolved to a full path.
class HighscoreFailureTest : public QObject {
    Q_OBJECT

public:
    enum Setup { DirectoryOfThatName, ReadOnlyFile, ReadOnlyFolder };
    enum LockSetup { LockIsDirectory, LockIsPipe, FolderDeleted, NoRoom };

private slots:
    void init();
    void cleanup();
    void loadUnreadableFileFails();
    void loadDirectoryGivesDefaults();
    void loadNamedPipeFailsAtOnce();
    void saveMeetingAnotherSaveKeepsLine();
    void failedLineGoesWithNextSave();
    void lockThatCannotBeMadeNamesScoreFile_data();
    void lockThatCannotBeMadeNamesScoreFile();
    void saveThatCannotCreateFails_data();
    void saveThatCannotCreateFails();
    void saveStoppedPartWayKeepsOldFile();
    void saveKilledMidWriteLeavesTheOldFile();
    void killedSavesLeftoversGoWithTheNextSave();
    void newFileKeepsThePermissions_data();
    void newFileKeepsThePermissions();
    void fileBeyondTheMemoryNamesFileAndReason();

private:
    static void Prepare(Setup setup);

    QString startDir_;
    std::unique_ptr<QTemporaryDir> dir_;
};

void HighscoreFailureTest::init()
{
    startDir_ = QDir::currentPath();
    dir_ = std::make_unique<QTemporaryDir>();
    // Open to everyone, so that the unprivileged user can work in it too.
    SetMode(dir_->path(), QFile::Permissions(0x7777));
    QVERIFY(QDir::setCurrent(dir_->path()));
    QVERIFY(QDir().mkdir("save"));
    SetMode("save", QFile::Permissions(0x7777));
}

void HighscoreFailureTest::cleanup()
{
    QDir::setCurrent(startDir_);
    SetMode(dir_->filePath("save"), QFile::Permissions(0x7777));
    dir_.reset();
}

void HighscoreFailureTest::loadUnreadableFileFails()
{
    WriteFileBytes(FileName, "00007     Solo\r\n");
    SetMode(FileName, {});
    HighscoreTable table(FileName, {"left over"});
    QString text;
    {
        UnprivilegedUser nobody;
        if (!nobody.Active())
            QSKIP("cannot leave root here, and root reads every file");
        text = FailureText([&] { table.Load(); });
    }
    QCOMPARE(text, "Datei " + dir_->filePath(FileName) + " kann nicht geöffnet werden. " + PermissionDenied());
    QVERIFY(table.Lines().isEmpty());
    QCOMPARE(ReadFileBytes(FileName), QByteArray("00007     Solo\r\n"));
}

void HighscoreFailureTest::loadDirectoryGivesDefaults()
{
    QVERIFY(QDir().mkdir(FileName));
    HighscoreTable table(FileName);

    table.Load();

    QCOMPARE(table.Lines(), Defaults);
    QVERIFY(QFileInfo(FileName).isDir());
}

// Opening a named pipe for reading would wait for a writer for ever.
void HighscoreFailureTest::loadNamedPipeFailsAtOnce()
{
    QVERIFY(::mkfifo(QFile::encodeName(FileName).constData(), 0644) == 0);
    HighscoreTable table(FileName, {"left over"});

    const QString text = FailureText([&] { table.Load(); });

    QCOMPARE(text, "Datei " + dir_->filePath(FileName) + " kann nicht geöffnet werden. Keine reguläre Datei");
    QVERIFY(table.Lines().isEmpty());
}

// Another copy of the game holds the lock beside the file: the save does
// not wait for it, keeps the line in the table, and writes it once the lock
// is free, together with the next line.
void HighscoreFailureTest::saveMeetingAnotherSaveKeepsLine()
{
    auto other = std::make_unique<QLockFile>(FileName + ".lock");
    QVERIFY(other->tryLock());
    HighscoreTable table(FileName, Defaults);
    QElapsedTimer clock;
    clock.start();

    const QString text = FailureText([&] { table.Add("Mira", 57); });

    QVERIFY2(clock.elapsed() < 1900, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(text, "Datei \"" + dir_->filePath(FileName) + "\" wird gerade von einem anderen Programm gespeichert. "
                   "Dein Eintrag bleibt in der Tabelle und wird gespeichert, sobald die Datei frei ist");
    QCOMPARE(table.Lines(), DefaultsWithMira);
    QVERIFY(table.WaitsForLock());
    QVERIFY(!QFileInfo::exists(FileName));
    QVERIFY(!table.SaveUnsaved());

    other.reset();
    QVERIFY(table.SaveUnsaved());
    QVERIFY(!table.WaitsForLock());
    QVERIFY(!table.HasUnsaved());
    QCOMPARE(ReadFileBytes(FileName), QByteArray("00102     Vestro\r\n00057     Mira\r\n00046     Ovo\r\n00024     Pendrix\r\n"));
}

// A save that failed keeps its line for the next one, also when the file was
// there all along (the next save reads it anew).
void HighscoreFailureTest::failedLineGoesWithNextSave()
{
    const QByteArray longLine = "00001     " + QByteArray(400, 'x');
    WriteFileBytes(FileName, "00102     Vestro\r\n00046     Ovo\r\n" + longLine + "\r\n");
    HighscoreTable table(FileName);
    table.Load();
    {
        FileSizeLimit limit(300); // room for the lock file, not for the table
        QCOMPARE(FailureText([&] { table.Add("Mira", 57); }), QStringLiteral("Stream-Schreibfehler"));
    }
    table.Add("Ada", 7);

    QCOMPARE(ReadFileBytes(FileName), "00102     Vestro\r\n00057     Mira\r\n00046     Ovo\r\n00007     Ada\r\n" +
                                          longLine + "\r\n");
    QVERIFY(!table.HasUnsaved());
}

void HighscoreFailureTest::lockThatCannotBeMadeNamesScoreFile_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QString>("reason");

    const QString lockPrefix = QStringLiteral("Sperrdatei %1/save/Highscores.dat.lock: ");
    QTest::newRow("directory named like the lock") << int(LockIsDirectory) << lockPrefix + SystemReason(EISDIR);
    QTest::newRow("named pipe named like the lock") << int(LockIsPipe) << lockPrefix + NotRegularFileReason();
    QTest::newRow("working folder deleted") << int(FolderDeleted) << SystemReason(ENOENT);
    QTest::newRow("no file may grow") << int(NoRoom) << SystemReason(EFBIG);
}

// Each box names the score file by its full path and says the real reason;
// none of these is another copy of the game saving.
void HighscoreFailureTest::lockThatCannotBeMadeNamesScoreFile()
{
    QFETCH(int, setup);
    QFETCH(QString, reason);
    const QString lock = FileName + ".lock";
    const QString shownPath = dir_->filePath(FileName);
    reason = reason.arg(dir_->path());
    if (setup == LockIsDirectory)
        QVERIFY(QDir().mkdir(lock));
    if (setup == LockIsPipe)
        QVERIFY(::mkfifo(QFile::encodeName(lock).constData(), 0644) == 0);
    HighscoreTable table(FileName, Defaults);
    QString text;
    if (setup == FolderDeleted) {
        QVERIFY(QDir::setCurrent("save"));
        QVERIFY(QDir(dir_->path()).rmdir("save"));
        text = FailureText([&] { table.Add("Mira", 57); });
        QDir::setCurrent(dir_->path());
        QDir().mkdir("save");
    } else if (setup == NoRoom) {
        FileSizeLimit limit(0);
        text = FailureText([&] { table.Add("Mira", 57); });
    } else {
        text = FailureText([&] { table.Add("Mira", 57); });
    }

    QCOMPARE(text, "Datei \"" + (setup == FolderDeleted ? dir_->filePath("save/save/Highscores.dat") : shownPath) +
                       "\" kann nicht erstellt werden. " + reason);
    QCOMPARE(table.Lines(), DefaultsWithMira);
    QVERIFY(!table.WaitsForLock());
}

void HighscoreFailureTest::saveThatCannotCreateFails_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QString>("reason");

    QTest::newRow("directory of that name") << int(DirectoryOfThatName) << IsADirectory();
    QTest::newRow("read-only file") << int(ReadOnlyFile) << PermissionDenied();
    QTest::newRow("read-only folder") << int(ReadOnlyFolder) << PermissionDenied();
}

void HighscoreFailureTest::Prepare(Setup setup)
{
    switch (setup) {
    case DirectoryOfThatName:
        QDir().mkdir(FileName);
        break;
    case ReadOnlyFile: // the lines the table was read from, so the save has them to add to
        WriteFileBytes(FileName, "00102     Vestro\r\n00046     Ovo\r\n00024     Pendrix\r\n");
        SetMode(FileName, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        break;
    case ReadOnlyFolder:
        SetMode("save", QFile::Permissions(0x5555));
        break;
    }
}

void HighscoreFailureTest::saveThatCannotCreateFails()
{
    QFETCH(int, setup);
    QFETCH(QString, reason);
    Prepare(Setup(setup));
    const QStringList entriesBefore = FolderEntries();
    const QByteArray bytesBefore = ReadFileBytes(FileName);
    HighscoreTable table(FileName, Defaults);
    QString text;
    {
        UnprivilegedUser nobody;
        if (!nobody.Active())
            QSKIP("cannot leave root here, and root writes everywhere");
        text = FailureText([&] { table.Add("Mira", 57); });
    }
    QCOMPARE(text, "Datei \"" + dir_->filePath(FileName) + "\" kann nicht erstellt werden. " + reason);
    QCOMPARE(table.Lines(), DefaultsWithMira);
    QCOMPARE(FolderEntries(), entriesBefore);
    QCOMPARE(ReadFileBytes(FileName), bytesBefore);
}

// The limit lets the small lock file beside it be written, but not the table.
void HighscoreFailureTest::saveStoppedPartWayKeepsOldFile()
{
    const QByteArray longLine = "00001     " + QByteArray(400, 'x');
    const QByteArray old = "00102     Vestro\r\n00046     Ovo\r\n00024     Pendrix\r\n" + longLine + "\r\n";
    WriteFileBytes(FileName, old);
    HighscoreTable table(FileName);
    table.Load();
    QString text;
    {
        FileSizeLimit limit(300); // the new text would be 482 bytes
        text = FailureText([&] { table.Add("Mira", 57); });
    }
    QCOMPARE(text, QStringLiteral("Stream-Schreibfehler"));
    QCOMPARE(table.Lines(), DefaultsWithMira + QByteArrayList{longLine});
    QCOMPARE(ReadFileBytes(FileName), old);
    QCOMPARE(FolderEntries(), QStringList{"Highscores.dat"});
}

// A save killed while it writes (SIGKILL: the game shot down, the power
// gone) leaves the old file as it was and nothing but its lock, which the
// next save takes over: the new file has no name before it is complete.
void HighscoreFailureTest::saveKilledMidWriteLeavesTheOldFile()
{
    const QByteArray old = GeneratedTable(150000); // 44 writes of 64 KB
    WriteFileBytes(FileName, old);
    const QString folder = dir_->filePath("save");
    const pid_t saver = ::fork();
    if (saver == 0) {
        const SlowFileCalls slowDisk(SlowFileCalls::WritesInto, folder, 50);
        HighscoreTable table(FileName);
        table.Load();
        table.Add("Mira", 57);
        ::_exit(0);
    }
    const bool writing = QTest::qWaitFor([&] { return WritesNewFileInto(saver, folder); }, 20000);
    ::kill(saver, SIGKILL);
    ::waitpid(saver, nullptr, 0);
    QVERIFY(writing);

    QCOMPARE(ReadFileBytes(FileName), old);
    QCOMPARE(FolderEntries(), (QStringList{"Highscores.dat", "Highscores.dat.lock"}));
    HighscoreTable next(FileName);
    next.Load();
    next.Add("Ada", 7);
    QCOMPARE(FolderEntries(), QStringList{"Highscores.dat"});
    QCOMPARE(ReadFileBytes(FileName), CrLfLines(next.Lines()));
}

// Where a file system has no unnamed files, a killed save leaves its named
// one: the next save, which holds the lock and so knows no other save is
// writing, removes it. Files that only look alike stay.
void HighscoreFailureTest::killedSavesLeftoversGoWithTheNextSave()
{
    WriteFileBytes(FileName, "00102     Vestro\r\n00046     Ovo\r\n");
    for (const char* leftover : {"save/Highscores.dat.saving-Ab3xY9", "save/Highscores.dat.saving-000000"})
        WriteFileBytes(leftover, "00102     Ves");
    const QStringList alike{"Highscores.dat.backup", "Highscores.dat.saving-Ab3x-9", "Highscores.dat.saving-Ab3xY",
                            "Highscores.dat.saving-Ab3xY9.old", "Other.dat.saving-Ab3xY9"};
    for (const QString& name : alike)
        WriteFileBytes("save/" + name, "kept");
    HighscoreTable table(FileName);
    table.Load();

    table.Add("Mira", 57);

    QStringList entries = FolderEntries();
    entries.sort();
    QCOMPARE(entries, QStringList{"Highscores.dat"} + alike);
    QCOMPARE(ReadFileBytes(FileName), QByteArray("00102     Vestro\r\n00057     Mira\r\n00046     Ovo\r\n"));
}

void HighscoreFailureTest::newFileKeepsThePermissions_data()
{
    QTest::addColumn<int>("naming");
    QTest::addColumn<int>("before"); // -1: no file
    QTest::addColumn<int>("after");
    const mode_t mask = ::umask(0);
    ::umask(mask);
    for (const auto naming : {ScoreFileTemporary::UnnamedWherePossible, ScoreFileTemporary::Named}) {
        const char* name = naming == ScoreFileTemporary::Named ? "named" : "unnamed";
        QTest::addRow("%s, over a file of mode 0640", name) << int(naming) << 0640 << 0640;
        QTest::addRow("%s, no file before", name) << int(naming) << -1 << int(0666 & ~mask);
    }
}

// Both kinds of new file take the old one's place whole, with its
// permissions; a new one gets those of any new file.
void HighscoreFailureTest::newFileKeepsThePermissions()
{
    QFETCH(int, naming);
    QFETCH(int, before);
    QFETCH(int, after);
    if (before >= 0) {
        WriteFileBytes(FileName, "old\r\n");
        QVERIFY(::chmod(QFile::encodeName(FileName).constData(), before) == 0);
    }
    {
        ScoreFileTemporary file(FileName, ScoreFileTemporary::Naming(naming));
        QVERIFY(file.Created());
        QVERIFY(file.Write("new\r\n", 5));
        QCOMPARE(file.Commit(), ScoreFileTemporary::Committed);
    }
    QCOMPARE(ReadFileBytes(FileName), QByteArray("new\r\n"));
    struct stat info {};
    QVERIFY(::stat(QFile::encodeName(FileName).constData(), &info) == 0);
    QCOMPARE(int(info.st_mode & 07777), after);
    QCOMPARE(FolderEntries(), QStringList{"Highscores.dat"});
}

// A file larger than the memory left ends the reading with the file's name
// and the reason in the game's language, not with the C++ library's word.
void HighscoreFailureTest::fileBeyondTheMemoryNamesFileAndReason()
{
    if (Sanitized())
        QSKIP("the sanitizer's shadow memory takes more address space than any limit leaves");
    WriteFileBytes(FileName, QByteArray(48 << 20, 'x'));

    const QString text = FailureTextWithRoomOf(24 << 20, [] { HighscoreTable(FileName).Load(); });

    QCOMPARE(text, "Datei " + dir_->filePath(FileName) + " kann nicht geöffnet werden. " + SystemReason(ENOMEM));
}

QTEST_GUILESS_MAIN(HighscoreFailureTest)
#include "tst_highscorefailures.moc"
