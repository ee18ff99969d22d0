// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failure.h"
#include "filebytes.h"
#include "filesizelimit.h"
#include "highscores.h"
#include "unprivilegeduser.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>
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

// The system's reasons, in whatever language the system speaks.
QString PermissionDenied()
{
    return qt_error_string(EACCES);
}

QString IsADirectory()
{
    return qt_error_string(EISDIR);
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
} // namespace

// Every case works on "save/Highscores.dat", relative to a temporary working
// directory, so the messages show that the name is resolved to a full path.
class HighscoreFailureTest : public QObject {
    Q_OBJECT

public:
    enum Setup { DirectoryOfThatName, ReadOnlyFile, ReadOnlyFolder };

private slots:
    void init();
    void cleanup();
    void loadUnreadableFileFails();
    void loadDirectoryGivesDefaults();
    void loadNamedPipeFailsAtOnce();
    void saveWaitsForAnotherSaveThenFails();
    void saveThatCannotCreateFails_data();
    void saveThatCannotCreateFails();
    void saveStoppedPartWayKeepsOldFile();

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
        text = FailureText([&] { table.LoadHighscores(); });
    }
    QCOMPARE(text, "Datei " + dir_->filePath(FileName) + " kann nicht geöffnet werden. " + PermissionDenied());
    QVERIFY(table.Lines().isEmpty());
    QCOMPARE(ReadFileBytes(FileName), QByteArray("00007     Solo\r\n"));
}

void HighscoreFailureTest::loadDirectoryGivesDefaults()
{
    QVERIFY(QDir().mkdir(FileName));
    HighscoreTable table(FileName);

    table.LoadHighscores();

    QCOMPARE(table.Lines(), Defaults);
    QVERIFY(QFileInfo(FileName).isDir());
}

// Opening a named pipe for reading would wait for a writer for ever.
void HighscoreFailureTest::loadNamedPipeFailsAtOnce()
{
    QVERIFY(::mkfifo(QFile::encodeName(FileName).constData(), 0644) == 0);
    HighscoreTable table(FileName, {"left over"});

    const QString text = FailureText([&] { table.LoadHighscores(); });

    QCOMPARE(text, "Datei " + dir_->filePath(FileName) + " kann nicht geöffnet werden. Keine reguläre Datei");
    QVERIFY(table.Lines().isEmpty());
}

// Another copy of the game holds the lock beside the file and does not let
// go: the save gives up after a short wait and keeps the line in the table.
void HighscoreFailureTest::saveWaitsForAnotherSaveThenFails()
{
    QLockFile other(FileName + ".lock");
    QVERIFY(other.tryLock());
    HighscoreTable table(FileName, Defaults);
    QElapsedTimer clock;
    clock.start();

    const QString text = FailureText([&] { table.AddHighscore("Mira", 57); });

    QVERIFY2(clock.elapsed() < 8000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(text, "Datei \"" + dir_->filePath(FileName) + "\" kann nicht erstellt werden. "
                       "Ein anderes Programm speichert gerade in diese Datei");
    QCOMPARE(table.Lines(), DefaultsWithMira);
    QVERIFY(!QFileInfo::exists(FileName));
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
        text = FailureText([&] { table.AddHighscore("Mira", 57); });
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
    table.LoadHighscores();
    QString text;
    {
        FileSizeLimit limit(300); // the new text would be 482 bytes
        text = FailureText([&] { table.AddHighscore("Mira", 57); });
    }
    QCOMPARE(text, QStringLiteral("Stream-Schreibfehler"));
    QCOMPARE(table.Lines(), DefaultsWithMira + QByteArrayList{longLine});
    QCOMPARE(ReadFileBytes(FileName), old);
    QCOMPARE(FolderEntries(), QStringList{"Highscores.dat"});
}

QTEST_GUILESS_MAIN(HighscoreFailureTest)
#include "tst_highscorefailures.moc"
