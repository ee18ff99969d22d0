// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failure.h"
#include "failurerecorder.h"
#include "filebytes.h"
#include "highscores.h"
#include "processmemory.h"
#include "scorekeeper.h"
#include "slowfilecalls.h"
#include "stoppedlockholder.h"
#include "virtualtime.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <functional>
#include <optional>

// The score file's whole life without a window: the reading at once or in
// the background, the saves off the test's thread, the scores that wait for
// the table, the retry on a held lock, and the end, which must come at once
// and keep every score whatever the disk does. Time is virtual; the disk is
// slowed or stopped by SlowFileCalls.
class ScoreKeeperTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sparseHugeFileLoadsInLittleMemory();
    void onlyHugeFilesAreReadInBackground_data();
    void onlyHugeFilesAreReadInBackground();
    void loadsAsReadingAtOnceWould_data();
    void loadsAsReadingAtOnceWould();
    void saveDoesNotWaitForTheDisk();
    void scoreSavedDuringReadingWaitsForTheTable();
    void saveAfterReadingTakesInAnotherCopysSave();
    void heldLockIsTriedAgainEverySecond();
    void endDuringReadingKeepsTheWaitingScore_data();
    void endDuringReadingKeepsTheWaitingScore();
    void endStopsALongSaveAndKeepsItsLine();
    void endedKeeperReportsNothing();
    void lockKeepsLinesOutOnlyWhileAnotherCopyHoldsIt_data();
    void lockKeepsLinesOutOnlyWhileAnotherCopyHoldsIt();

private:
    std::optional<QTemporaryDir> dir_;
    QString startDir_;
};

namespace {
const QString FileName = QStringLiteral("Highscores.dat");
constexpr qint64 MB = 1 << 20;

// The end's own limit is 600 ms; a busy machine, or the sanitizer, adds to it.
constexpr qint64 EndLimitMs = Sanitized() ? 3000 : 1000;

// What the keeper told, and how many lines the table held each time.
struct RecordingScreen : ScoreKeeper::Screen {
    const ScoreKeeper* keeper = nullptr;
    int loaded = 0;
    int saved = 0;
    int notSaved = 0;
    QList<qsizetype> sizes;
    void HighscoresLoaded() override
    {
        ++loaded;
        sizes.append(keeper->Lines().size());
    }
    void HighscoresSaved() override
    {
        ++saved;
        sizes.append(keeper->Lines().size());
    }
    void HighscoresNotSaved() override { ++notSaved; }
};

// A keeper on virtual time with a screen that outlives it.
struct Keeper {
    VirtualTime time;
    RecordingScreen screen;
    std::optional<ScoreKeeper> keeper{std::in_place, FileName, time, screen};

    Keeper() { screen.keeper = &*keeper; }

    ScoreKeeper* operator->() { return &*keeper; }
    // How long the end took.
    qint64 End()
    {
        QElapsedTimer clock;
        clock.start();
        keeper.reset();
        return clock.elapsed();
    }
};

// Read in the background, in 18 pieces.
constexpr int HugeTableLines = 60000;

enum Setup { NoFile, SmallFile, FileOfOneMB, FileOverOneMB, Directory, NamedPipe };

void Prepare(Setup setup)
{
    switch (setup) {
    case NoFile:
        break;
    case SmallFile:
        WriteFileBytes(FileName, "00102     Vestro\r\n00046     Ovo\r\n");
        break;
    case FileOfOneMB:
    case FileOverOneMB:
        WriteFileBytes(FileName, "00102     Vestro\r\n" + QByteArray(MB - 18 + (setup == FileOverOneMB), 'x'));
        break;
    case Directory:
        QVERIFY(QDir().mkdir(FileName));
        break;
    case NamedPipe:
        QVERIFY(::mkfifo(QFile::encodeName(FileName).constData(), 0644) == 0);
        break;
    }
}

QString FailureText(const std::function<void()>& step)
{
    try {
        step();
    } catch (const Failure& failure) {
        return failure.Text();
    }
    return {};
}

QString FullPath()
{
    return QDir::current().absoluteFilePath(FileName);
}
} // namespace

void ScoreKeeperTest::init()
{
    startDir_ = QDir::currentPath();
    dir_.emplace();
    QDir::setCurrent(dir_->path());
}

void ScoreKeeperTest::cleanup()
{
    QDir::setCurrent(startDir_);
    dir_.reset();
}

// 1.5 GB of zeros hold no line; the reading stops at the first byte.
void ScoreKeeperTest::sparseHugeFileLoadsInLittleMemory()
{
    ResetPeakMemory();
    QFile sparse(FileName);
    QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(1536 * MB));
    sparse.close();
    Keeper k;

    k->Load();

    QTRY_COMPARE(k.screen.loaded, 1);
    QVERIFY(k->Lines().isEmpty());
    if (!Sanitized())
        QVERIFY2(PeakMemoryBytes() < 100 * MB, qPrintable(QString::number(PeakMemoryBytes() / MB)));
}

void ScoreKeeperTest::onlyHugeFilesAreReadInBackground_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<bool>("inBackground");
    QTest::newRow("no file") << int(NoFile) << false;
    QTest::newRow("a real table") << int(SmallFile) << false;
    QTest::newRow("1 MB") << int(FileOfOneMB) << false;
    QTest::newRow("a byte more") << int(FileOverOneMB) << true;
    QTest::newRow("a directory") << int(Directory) << false;
    QTest::newRow("a named pipe") << int(NamedPipe) << false;
}

void ScoreKeeperTest::onlyHugeFilesAreReadInBackground()
{
    QFETCH(int, setup);
    QFETCH(bool, inBackground);
    Prepare(Setup(setup));
    QCOMPARE(ReadsInBackground(FileName), inBackground);
}

void ScoreKeeperTest::loadsAsReadingAtOnceWould_data()
{
    QTest::addColumn<int>("setup");
    QTest::newRow("no file gives the defaults") << int(NoFile);
    QTest::newRow("a table") << int(SmallFile);
    QTest::newRow("a huge line, in the background") << int(FileOverOneMB);
    QTest::newRow("a directory gives the defaults") << int(Directory);
    QTest::newRow("a named pipe fails") << int(NamedPipe);
}

// At once the failure ends Load; in the background it is reported. Either
// way the screen hears of a table only when there is one.
void ScoreKeeperTest::loadsAsReadingAtOnceWould()
{
    QFETCH(int, setup);
    Prepare(Setup(setup));
    HighscoreTable atOnce(FileName);
    const QString failure = FailureText([&] { atOnce.Load(); });
    FailureRecorder reports;
    Keeper k;

    const QString thrown = FailureText([&] { k->Load(); });

    QTRY_VERIFY(k.screen.loaded + reports.Reports().size() + !thrown.isEmpty() == 1);
    QCOMPARE(thrown.isEmpty() ? reports.Reports().value(0) : thrown, failure);
    QCOMPARE(k.screen.loaded, failure.isEmpty() ? 1 : 0);
    QCOMPARE(k->Lines(), atOnce.Lines());
}

// The lines go out while the disk takes a second for each write: the
// caller's thread goes on at once.
void ScoreKeeperTest::saveDoesNotWaitForTheDisk()
{
    Prepare(SmallFile);
    Keeper k;
    k->Load();
    const SlowFileCalls slowDisk(SlowFileCalls::WritesInto, dir_->path(), 1000);
    QElapsedTimer clock;
    clock.start();

    k->Save(QStringLiteral("Ada"), 57);

    QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
    QTRY_COMPARE_WITH_TIMEOUT(k.screen.saved, 1, 20000);
    QCOMPARE(k->Lines(), (QByteArrayList{"00102     Vestro", "00057     Ada", "00046     Ovo"}));
    QCOMPARE(ReadFileBytes(FileName), CrLfLines(k->Lines()));
    QVERIFY(!k->HasUnsaved());
}

// The table comes from a slow disk; the score saved meanwhile waits for it
// and goes into it, not into an empty table. The table is shown as read
// first, and then as saved.
void ScoreKeeperTest::scoreSavedDuringReadingWaitsForTheTable()
{
    const QByteArray table = GeneratedTable(HugeTableLines);
    WriteFileBytes(FileName, table);
    const SlowFileCalls slowDisk(SlowFileCalls::ReadsOf, FullPath(), 30);
    Keeper k;
    k->Load();

    k->Save(QStringLiteral("Ada"), 0);

    QVERIFY(k->Lines().isEmpty()); // nothing is reported before the event loop runs
    QTRY_COMPARE_WITH_TIMEOUT(k.screen.saved, 1, 20000);
    QCOMPARE(k.screen.loaded, 1);
    QCOMPARE(k.screen.sizes, (QList<qsizetype>{HugeTableLines, HugeTableLines + 1}));
    QCOMPARE(k->Lines().last(), QByteArray("00000     Ada"));
    QCOMPARE(ReadFileBytes(FileName), table + "00000     Ada\r\n");
}

// The reading also tells the table which version of the file it holds: a
// save after another copy's save must take that copy's lines in.
void ScoreKeeperTest::saveAfterReadingTakesInAnotherCopysSave()
{
    WriteFileBytes(FileName, GeneratedTable(HugeTableLines));
    Keeper k;
    k->Load();
    QTRY_COMPARE(k.screen.loaded, 1);
    HighscoreTable anotherCopy(FileName);
    anotherCopy.Load();
    anotherCopy.Add(QStringLiteral("Ada"), 99999);

    k->Save(QStringLiteral("Mira"), 99999);

    QTRY_COMPARE(k.screen.saved, 1);
    QCOMPARE(k->Lines().size(), HugeTableLines + 2);
    QVERIFY(k->Lines().contains("99999     Ada") && k->Lines().contains("99999     Mira"));
    QCOMPARE(ReadFileBytes(FileName), CrLfLines(k->Lines()));
}

void ScoreKeeperTest::endDuringReadingKeepsTheWaitingScore_data()
{
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<QByteArray>("lastLine");
    QTest::addColumn<QByteArray>("joint"); // between the file as it was and the score
    QTest::newRow("slow disk") << 100 << QByteArray("00001     Last\r\n") << QByteArray();
    QTest::newRow("slow disk, last line without its end") << 100 << QByteArray("00001     Last") << QByteArray("\r\n");
    // A lone CR ends a line as well: a CR LF after it would add an empty one.
    QTest::newRow("slow disk, last line ending in a lone CR") << 100 << QByteArray("00001     Last\r") << QByteArray();
    QTest::newRow("disk that stopped answering") << SlowFileCalls::Stuck << QByteArray("00001     Last\r\n")
                                                 << QByteArray();
}

// The program ends while a huge table is still read: the end neither waits
// for the reading nor drops the score that waits for it. The score goes onto
// the end of the file as it stands, after every line it holds.
void ScoreKeeperTest::endDuringReadingKeepsTheWaitingScore()
{
    QFETCH(int, delayMs);
    QFETCH(QByteArray, lastLine);
    QFETCH(QByteArray, joint);
    const QByteArray table = GeneratedTable(HugeTableLines) + lastLine;
    WriteFileBytes(FileName, table);
    std::optional<SlowFileCalls> slowDisk(std::in_place, SlowFileCalls::ReadsOf, FullPath(), delayMs);
    Keeper k;
    k->Load();
    k->Save(QStringLiteral("Ada"), 57);
    QTest::qWait(150);

    const qint64 endMs = k.End();

    slowDisk.reset(); // for the test's own reading
    QVERIFY2(endMs < EndLimitMs, qPrintable(QString::number(endMs)));
    QCOMPARE(k.screen.loaded, 0);
    QCOMPARE(ReadFileBytes(FileName), table + joint + "00057     Ada\r\n");
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{FileName});
}

// A save that a slow disk draws out past the end's patience is stopped
// before its file takes the old one's place; its line goes onto the end of
// the old file instead.
void ScoreKeeperTest::endStopsALongSaveAndKeepsItsLine()
{
    const QByteArray table = GeneratedTable(2 * HugeTableLines);
    WriteFileBytes(FileName, table);
    Keeper k;
    k->Load();
    QTRY_COMPARE(k.screen.loaded, 1);
    const SlowFileCalls slowDisk(SlowFileCalls::WritesInto, dir_->path(), 30); // a save takes 40 writes
    k->Save(QStringLiteral("Ada"), 57);
    QTRY_VERIFY(QFile::exists(FileName + ".lock")); // the save is under way

    const qint64 endMs = k.End();

    QVERIFY2(endMs < EndLimitMs, qPrintable(QString::number(endMs)));
    QCOMPARE(ReadFileBytes(FileName), table + "00057     Ada\r\n");
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{FileName});
}

// Another copy of the game, stopped in the middle of its save, holds the
// lock: the player is told once, the line stays in the table, and the save
// is tried again every second until the lock is free.
void ScoreKeeperTest::heldLockIsTriedAgainEverySecond()
{
    Prepare(SmallFile);
    FailureRecorder reports;
    StoppedLockHolder holder;
    Keeper k;
    k->Load();

    k->Save(QStringLiteral("Ada"), 57);

    QTRY_COMPARE(reports.Reports(),
                 QStringList{"Datei \"" + FullPath() + "\" wird gerade von einem anderen Programm gespeichert. Dein "
                             "Eintrag bleibt in der Tabelle und wird gespeichert, sobald die Datei frei ist"});
    QVERIFY(k->HasUnsaved());
    QVERIFY(k->Lines().contains("00057     Ada"));
    k.time.Advance(5000);
    QTest::qWait(100);
    QCOMPARE(reports.Reports().size(), 1);
    QCOMPARE(k.screen.saved, 0);
    QCOMPARE(ReadFileBytes(FileName), QByteArray("00102     Vestro\r\n00046     Ovo\r\n"));

    holder.Kill();
    k.time.Advance(1000);
    QTRY_COMPARE(k.screen.saved, 1);
    QVERIFY(!k->HasUnsaved());
    QCOMPARE(ReadFileBytes(FileName), QByteArray("00102     Vestro\r\n00057     Ada\r\n00046     Ovo\r\n"));
    QCOMPARE(reports.Reports().size(), 1);
}

// A window closed while its table is still being read hears nothing more.
void ScoreKeeperTest::endedKeeperReportsNothing()
{
    Prepare(FileOverOneMB);
    FailureRecorder reports;
    Keeper k;
    k->Load();
    k->Save(QStringLiteral("Ada"), 57);
    k.End();
    QTest::qWait(100);
    QCOMPARE(k.screen.loaded + k.screen.saved, 0);
    QVERIFY(reports.Reports().isEmpty());
}

void ScoreKeeperTest::lockKeepsLinesOutOnlyWhileAnotherCopyHoldsIt_data()
{
    QTest::addColumn<bool>("hugeTable"); // still being read at the question
    QTest::addColumn<bool>("saves");
    QTest::addColumn<bool>("reported"); // the save's outcome has come before the question
    QTest::addColumn<bool>("lockHeld");
    QTest::addColumn<bool>("keptOut");
    QTest::newRow("nothing saved, lock held") << false << false << false << true << false;
    QTest::newRow("saved, lock free") << false << true << true << false << false;
    QTest::newRow("saved, lock held") << false << true << true << true << true;
    QTest::newRow("asked right after the save, lock held") << false << true << false << true << true;
    QTest::newRow("waiting for the reading, lock free") << true << true << false << false << false;
    QTest::newRow("waiting for the reading, lock held") << true << true << false << true << true;
}

// Before the end: a line is kept out of the file only while another copy
// holds the lock, also when the question comes before the save's outcome.
void ScoreKeeperTest::lockKeepsLinesOutOnlyWhileAnotherCopyHoldsIt()
{
    QFETCH(bool, hugeTable);
    QFETCH(bool, saves);
    QFETCH(bool, reported);
    QFETCH(bool, lockHeld);
    QFETCH(bool, keptOut);
    hugeTable ? WriteFileBytes(FileName, GeneratedTable(HugeTableLines)) : Prepare(SmallFile);
    std::optional<SlowFileCalls> slowDisk;
    if (hugeTable)
        slowDisk.emplace(SlowFileCalls::ReadsOf, FullPath(), 100);
    std::optional<StoppedLockHolder> holder;
    if (lockHeld)
        holder.emplace();
    FailureRecorder reports;
    Keeper k;
    k->Load();
    if (saves)
        k->Save(QStringLiteral("Ada"), 57);
    if (reported)
        QTRY_COMPARE(k.screen.saved + reports.Reports().size(), 1);

    QCOMPARE(k->LockKeepsLinesOut(), keptOut);

    holder.reset();
    k.End();
    slowDisk.reset();
    QCOMPARE(ReadFileBytes(FileName).contains("00057     Ada\r\n"), saves);
}

QTEST_GUILESS_MAIN(ScoreKeeperTest)
#include "tst_scorekeeper.moc"
