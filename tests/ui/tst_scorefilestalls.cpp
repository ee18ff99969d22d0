// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failurerecorder.h"
#include "filebytes.h"
#include "mainwindowfixture.h"
#include "processmemory.h"
#include "stoppedlockholder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <optional>

// What a player's folder may hold must not freeze the window: a huge line in
// the score file, a table of millions of lines, or another copy of the game
// stopped while it saves. A
// watchdog on the UI thread notes the longest time the event loop stood
// still; the limit is one a busy machine keeps, the figures are in
// bench/stalls.
class TestScoreFileStalls : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void hugeLineLoadsShowsAndSaves_data();
    void hugeLineLoadsShowsAndSaves();
    void hugeTableSavesEveryLine_data();
    void hugeTableSavesEveryLine();
    void scoreSavedWhileTableIsReadIsKept();
    void saveAgainstStoppedLockHolderKeepsLine();

private:
    void Crash(MainWindowFixture& f, int elapsed);
    const QStringList& Reported() const { return failures_->Reports(); }
    std::optional<FailureRecorder> failures_;
};

namespace {

// A save that waited for the lock stood still for two seconds and more, a
// table with a 16 MB line for a minute; a loaded machine stays far below.
constexpr qint64 StallLimitMs = 1000;
constexpr qint64 MB = 1024 * 1024;

class Watchdog : public QObject {
public:
    Watchdog()
    {
        clock_.start();
        ticks_.setTimerType(Qt::PreciseTimer);
        connect(&ticks_, &QTimer::timeout, this, [this] { Tick(); });
        ticks_.start(10);
    }
    qint64 Longest() const { return longest_; }

private:
    void Tick()
    {
        longest_ = std::max(longest_, clock_.elapsed() - last_);
        last_ = clock_.elapsed();
    }
    QElapsedTimer clock_;
    QTimer ticks_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

// Written in pieces: the test itself must not hold the whole line.
void WriteTableWithHugeLine(qint64 size)
{
    QFile file(QStringLiteral("Highscores.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("00102     Vestro\r\n");
    const QByteArray piece(MB, 'x');
    for (qint64 left = size; left > 0; left -= piece.size())
        file.write(piece.constData(), std::min<qint64>(left, piece.size()));
    file.write("\r\n00046     Ovo\r\n");
}

// The huge line, a letter line, sorts to the top at a save.
bool FileHoldsSavedTable(qint64 size, const QByteArray& tail)
{
    QFile file(QStringLiteral("Highscores.dat"));
    if (!file.open(QIODevice::ReadOnly) || file.size() != size + 2 + tail.size())
        return false;
    for (qint64 left = size; left > 0;) {
        const QByteArray piece = file.read(std::min<qint64>(left, MB));
        if (piece.isEmpty() || piece.count('x') != piece.size())
            return false;
        left -= piece.size();
    }
    return file.readAll() == "\r\n" + tail;
}

// The sanitizer's build runs without optimisation, at a third of the pace.
qint64 Limit()
{
    return Sanitized() ? 3 * StallLimitMs : StallLimitMs;
}

// The score file's lines, counted without holding them.
qsizetype FileLineCount()
{
    QFile file(QStringLiteral("Highscores.dat"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    qsizetype lines = 0;
    for (QByteArray piece = file.read(MB); !piece.isEmpty(); piece = file.read(MB))
        lines += piece.count('\n');
    return lines;
}

} // namespace

void TestScoreFileStalls::init()
{
    failures_.emplace();
    ResetPeakMemory();
}

void TestScoreFileStalls::cleanup()
{
    failures_.reset();
}

void TestScoreFileStalls::Crash(MainWindowFixture& f, int elapsed)
{
    f.Button("BStart")->click();
    Game::ForTests(f.form1->GameModel()).State().Elapsed = elapsed;
    f.form1->GameModel().GameOver();
    QTRY_VERIFY(f.form2->isActiveWindow());
}

void TestScoreFileStalls::hugeLineLoadsShowsAndSaves_data()
{
    QTest::addColumn<qint64>("size");
    QTest::newRow("16 MB") << 16 * MB;
    QTest::newRow("50 MB") << 50 * MB;
}

void TestScoreFileStalls::hugeLineLoadsShowsAndSaves()
{
    QFETCH(qint64, size);
    Watchdog watchdog;
    QTest::qWait(30);
    MainWindowFixture f([size](const std::function<void()>& create) {
        WriteTableWithHugeLine(size);
        create();
    });
    QTRY_COMPARE(f.ListCount(), 3);
    const QString shown = f.ListRow(1);
    QVERIFY2(shown.size() <= 200 && shown.endsWith(QChar(0x2026)) && shown.startsWith(QStringLiteral("xxxx")),
             qPrintable(shown.left(300)));
    QCOMPARE(f.form1->Highscores().Lines().at(1).size(), size);

    Crash(f, 57);
    QTest::keyClicks(f.NameField(), QStringLiteral("Ada"));
    f.Button("BBSpeichern")->click();
    QTRY_COMPARE_WITH_TIMEOUT(f.ListCount(), 4, 60000);

    QVERIFY2(Reported().isEmpty(), qPrintable(Reported().join('\n')));
    QVERIFY(FileHoldsSavedTable(size, "00102     Vestro\r\n00057     Ada\r\n00046     Ovo\r\n"));
    QVERIFY2(watchdog.Longest() < Limit(), qPrintable(QString::number(watchdog.Longest())));
    if (!Sanitized()) // the sanitizer's shadow memory is not the game's
        QVERIFY2(PeakMemoryBytes() < 4 * size + 45 * MB, qPrintable(QString::number(PeakMemoryBytes() / MB)));
}

void TestScoreFileStalls::hugeTableSavesEveryLine_data()
{
    QTest::addColumn<int>("lines");
    QTest::newRow("500 000 lines") << 500000;
    QTest::newRow("2 000 000 lines") << 2000000;
}

// The save of a table of millions of lines, and the list's refill after its
// reading and after the save, leave the window answering; every line is
// kept, and the memory stays in proportion to the file (38 MB for 2 000 000
// lines, which took a gigabyte when the list held a widget item per line).
void TestScoreFileStalls::hugeTableSavesEveryLine()
{
    QFETCH(int, lines);
    const QByteArray table = GeneratedTable(lines);
    Watchdog watchdog;
    QTest::qWait(30);
    MainWindowFixture f([&table](const std::function<void()>& create) {
        WriteFileBytes(QStringLiteral("Highscores.dat"), table);
        create();
    });
    QTRY_COMPARE_WITH_TIMEOUT(f.ListCount(), lines, 120000);

    Crash(f, 57);
    QTest::keyClicks(f.NameField(), QStringLiteral("Ada"));
    f.Button("BBSpeichern")->click();
    QTRY_COMPARE_WITH_TIMEOUT(f.ListCount(), lines + 1, 120000);

    QVERIFY2(Reported().isEmpty(), qPrintable(Reported().join('\n')));
    QVERIFY2(watchdog.Longest() < Limit(), qPrintable(QString::number(watchdog.Longest())));
    if (!Sanitized())
        QVERIFY2(PeakMemoryBytes() < 8 * table.size() + 150 * MB, qPrintable(QString::number(PeakMemoryBytes() / MB)));
    QCOMPARE(FileLineCount(), lines + 1);
    const qsizetype row = f.form1->Highscores().Lines().indexOf("00057     Ada");
    QVERIFY(row > 0);
    QCOMPARE(f.ListRow(row), QStringLiteral("00057     Ada"));
}

// A game may end before a huge table has been read: its score waits for the
// table and is saved into it, not into an empty one. Nothing here lets the
// event loop run before the save, so the reading cannot have been taken in.
void TestScoreFileStalls::scoreSavedWhileTableIsReadIsKept()
{
    MainWindowFixture f([&](const std::function<void()>& create) {
        WriteTableWithHugeLine(16 * MB);
        create();
        TForm1& form1 = *f.form1;
        QCOMPARE(f.ListCount(), 0);
        f.Button("BStart")->click();
        Game::ForTests(form1.GameModel()).State().Elapsed = 57;
        form1.GameModel().GameOver();
        f.NameField()->setText(QStringLiteral("Ada"));
        f.Button("BBSpeichern")->click();
    });

    QTRY_COMPARE(f.ListCount(), 4);
    QCOMPARE(f.ListRow(2), QStringLiteral("00057     Ada"));
    QCOMPARE(f.Label("LLevel")->text(), QStringLiteral("Stufe"));
    QVERIFY2(Reported().isEmpty(), qPrintable(Reported().join('\n')));
    QVERIFY(FileHoldsSavedTable(16 * MB, "00102     Vestro\r\n00057     Ada\r\n00046     Ovo\r\n"));
}

// The save does not wait for the stopped copy; the player is told, the line
// stays in the table, and it is written as soon as the lock is free (here:
// its holder dies, which frees it at once).
void TestScoreFileStalls::saveAgainstStoppedLockHolderKeepsLine()
{
    MainWindowFixture f;
    StoppedLockHolder holder;
    Watchdog watchdog;
    Crash(f, 57);
    QTest::keyClicks(f.NameField(), QStringLiteral("Ada"));
    f.Button("BBSpeichern")->click();
    QTest::qWait(30);

    QTRY_COMPARE(Reported(), QStringList{"Datei \"" + QDir::current().absoluteFilePath("Highscores.dat") +
                                        "\" wird gerade von einem anderen Programm gespeichert. Dein Eintrag bleibt in "
                                        "der Tabelle und wird gespeichert, sobald die Datei frei ist"});
    QVERIFY2(watchdog.Longest() < Limit(), qPrintable(QString::number(watchdog.Longest())));
    QVERIFY(f.form1->Highscores().Lines().contains("00057     Ada"));
    f.time.Advance(5000); // still held: the retries stay quiet
    QTest::qWait(100);
    QCOMPARE(Reported().size(), 1);
    QVERIFY(!QFile::exists(QStringLiteral("Highscores.dat")));

    holder.Kill();
    f.time.Advance(1000);
    QTRY_VERIFY(!f.form1->Highscores().HasUnsaved());
    QFile file(QStringLiteral("Highscores.dat"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("00102     Vestro\r\n00057     Ada\r\n00046     Ovo\r\n00024     Pendrix\r\n"));
    QCOMPARE(Reported().size(), 1);
}

QTEST_MAIN(TestScoreFileStalls)
#include "tst_scorefilestalls.moc"
