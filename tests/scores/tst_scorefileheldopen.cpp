// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failure.h"
#include "filebytes.h"
#include "highscores.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

// On Windows a file that another program holds open (an editor, a virus
// scanner, a backup) cannot be replaced unless that program allows it. A
// save that cannot replace the file fails with the system's reason, keeps
// the file as it was and the new line for the next save, and leaves no
// file of its own behind.
class ScoreFileHeldOpenTest : public QObject {
    Q_OBJECT

private slots:
    void saveWaitsForTheOtherProgram_data();
    void saveWaitsForTheOtherProgram();
};

namespace {
const QByteArrayList Stored{"00102     Vestro", "00046     Ovo"};

// The file open in another program, for reading, sharing what `share` allows.
class HeldOpen {
public:
    HeldOpen(const QString& path, DWORD share)
        : handle_(CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                              GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~HeldOpen() { Close(); }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;

    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    void Close()
    {
        if (IsOpen())
            CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_;
};
} // namespace

void ScoreFileHeldOpenTest::saveWaitsForTheOtherProgram_data()
{
    QTest::addColumn<int>("share");
    QTest::addColumn<bool>("mayReplace");

    QTest::newRow("shares reading and writing") << int(FILE_SHARE_READ | FILE_SHARE_WRITE) << false;
    // Whether a file open with leave to delete it may be replaced depends on
    // the system (Wine refuses it): either way no line is lost.
    QTest::newRow("shares deleting too") << int(FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE) << true;
}

void ScoreFileHeldOpenTest::saveWaitsForTheOtherProgram()
{
    QFETCH(int, share);
    QFETCH(bool, mayReplace);
    QTemporaryDir dir;
    const QString path = dir.filePath("Highscores.dat");
    WriteFileBytes(path, CrLfLines(Stored));
    HighscoreTable table(path, Stored);
    HeldOpen other(path, DWORD(share));
    QVERIFY(other.IsOpen());

    const QByteArrayList saved{"00102     Vestro", "00057     Mira", "00046     Ovo"};
    try {
        table.Add("Mira", 57);
        QVERIFY2(mayReplace, "the save replaced a file held open without leave");
    } catch (const Failure& failure) {
        QVERIFY2(failure.Text().contains(path), qPrintable(failure.Text()));
        QCOMPARE(ReadFileBytes(path), CrLfLines(Stored));
        QVERIFY(table.HasUnsaved());
        other.Close();
        QVERIFY(table.SaveUnsaved());
    }
    other.Close();
    QCOMPARE(ReadFileBytes(path), CrLfLines(saved));
    QCOMPARE(table.Lines(), saved);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Highscores.dat"});
}

QTEST_GUILESS_MAIN(ScoreFileHeldOpenTest)
#include "tst_scorefileheldopen.moc"
