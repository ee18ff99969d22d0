// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failure.h"
#include "filebytes.h"
#include "highscorereading.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <functional>
#include <optional>

// A huge score file is read on a thread of its own; what the table then
// holds, and what a failure says, must be what reading it at once gives.
class HighscoreReadingTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void onlyHugeFilesAreReadInBackground_data();
    void onlyHugeFilesAreReadInBackground();
    void readingInBackgroundEqualsReadingAtOnce_data();
    void readingInBackgroundEqualsReadingAtOnce();
    void saveAfterReadingTakesInAnotherCopysSave();
    void destroyedReadingNeverReports();

private:
    std::optional<QTemporaryDir> dir_;
    QString startDir_;
};

namespace {
const QString FileName = QStringLiteral("Highscores.dat");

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
        WriteFileBytes(FileName, "00102     Vestro\r\n" + QByteArray((1 << 20) - 18 + (setup == FileOverOneMB), 'x'));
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

// Reads the file in the background into `table` and waits for the end.
QString ReadInBackground(HighscoreTable& table)
{
    bool done = false;
    HighscoreReading reading(table.FileName(), [&] { done = true; });
    if (!QTest::qWaitFor([&] { return done; }, 60000))
        return QStringLiteral("(the reading never ended)");
    return FailureText([&] { table.TakeStored(reading.Take()); });
}
} // namespace

void HighscoreReadingTest::init()
{
    startDir_ = QDir::currentPath();
    dir_.emplace();
    QDir::setCurrent(dir_->path());
}

void HighscoreReadingTest::cleanup()
{
    QDir::setCurrent(startDir_);
    dir_.reset();
}

void HighscoreReadingTest::onlyHugeFilesAreReadInBackground_data()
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

void HighscoreReadingTest::onlyHugeFilesAreReadInBackground()
{
    QFETCH(int, setup);
    QFETCH(bool, inBackground);
    Prepare(Setup(setup));
    QCOMPARE(ReadsInBackground(FileName), inBackground);
}

void HighscoreReadingTest::readingInBackgroundEqualsReadingAtOnce_data()
{
    QTest::addColumn<int>("setup");
    QTest::newRow("no file gives the defaults") << int(NoFile);
    QTest::newRow("a table") << int(SmallFile);
    QTest::newRow("a huge line") << int(FileOverOneMB);
    QTest::newRow("a directory gives the defaults") << int(Directory);
    QTest::newRow("a named pipe fails") << int(NamedPipe);
}

void HighscoreReadingTest::readingInBackgroundEqualsReadingAtOnce()
{
    QFETCH(int, setup);
    Prepare(Setup(setup));
    HighscoreTable atOnce(FileName);
    const QString atOnceFailure = FailureText([&] { atOnce.LoadHighscores(); });
    HighscoreTable inBackground(FileName);

    QCOMPARE(ReadInBackground(inBackground), atOnceFailure);
    QCOMPARE(inBackground.Lines(), atOnce.Lines());
}

// The reading also tells the table which version of the file it holds: a
// save after another copy's save must take that copy's lines in.
void HighscoreReadingTest::saveAfterReadingTakesInAnotherCopysSave()
{
    Prepare(SmallFile);
    HighscoreTable table(FileName);
    QCOMPARE(ReadInBackground(table), QString());
    HighscoreTable(FileName, {"00102     Vestro", "00046     Ovo"}).AddHighscore("Ada", 70);

    table.AddHighscore("Mira", 57);

    QCOMPARE(ReadFileBytes(FileName),
             QByteArray("00102     Vestro\r\n00070     Ada\r\n00057     Mira\r\n00046     Ovo\r\n"));
}

// A window closed while its table is still being read: the reading ends,
// and nothing is handed to the window that is gone.
void HighscoreReadingTest::destroyedReadingNeverReports()
{
    Prepare(FileOverOneMB);
    bool done = false;
    {
        HighscoreReading reading(FileName, [&] { done = true; });
    }
    QTest::qWait(50);
    QVERIFY(!done);
}

QTEST_GUILESS_MAIN(HighscoreReadingTest)
#include "tst_highscorereading.moc"
