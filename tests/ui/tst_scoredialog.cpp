// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failurerecorder.h"
#include "mainwindowfixture.h"
#include "playfieldview.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

// The score dialog with real key events, on the real main window.
class TestScoreDialog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void crashShowsTheScoreAndTakesTheName();
    void enterInTheNameFieldSaves();
    void escapeCancels();
    void keysWithModifiersDoNothing_data();
    void keysWithModifiersDoNothing();
    void tabOrder();
    void closeBoxOnlyHides();
    void secondCrashKeepsTheNameAndShowsTheNewestScore();
    void saveAfterRestartStoresTheRunningSeconds();
    void failedSaveKeepsTheLineForTheNextSave();
    void keysFollowAClickIntoTheMainWindow();
    void twoGamesInOneFolderKeepEachOthersLines();

private:
    void Crash(MainWindowFixture& f, int elapsed);
    std::optional<FailureRecorder> failures_;
};

void TestScoreDialog::init()
{
    failures_.emplace();
}

void TestScoreDialog::cleanup()
{
    failures_.reset();
}

void TestScoreDialog::Crash(MainWindowFixture& f, int elapsed)
{
    if (f.Button("BStart")->isVisible())
        f.Button("BStart")->click();
    Game::ForTests(f.form1->GameModel()).State().Elapsed = elapsed;
    f.form1->GameModel().GameOver();
    QTRY_VERIFY(f.form2->isActiveWindow());
}

void TestScoreDialog::crashShowsTheScoreAndTakesTheName()
{
    MainWindowFixture f;
    QVERIFY(!f.form2->isVisible());
    Crash(f, 57);
    QVERIFY(f.form2->isVisible());
    QCOMPARE(f.Label("LScore")->text(), QStringLiteral("57"));
    QTRY_COMPARE(QApplication::focusWidget(), f.NameField());
    QCOMPARE(f.sounds.played, QList<int>{57});
}

void TestScoreDialog::enterInTheNameFieldSaves()
{
    MainWindowFixture f;
    Crash(f, 57);
    QTest::keyClicks(f.NameField(), QStringLiteral("Zo"));
    QKeyEvent umlaut(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ë"));
    QApplication::sendEvent(f.NameField(), &umlaut);
    f.Press(Qt::Key_Return);
    QVERIFY(!f.form2->isVisible());
    QVERIFY(f.NameField()->text().isEmpty());
    QTRY_COMPARE(f.ListCount(), 4);
    QCOMPARE(f.ListRow(1), QStringLiteral("00057     Zoë"));
    QFile file(QStringLiteral("Highscores.dat"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("00102     Vestro\r\n00057     Zo\xEB\r\n00046     Ovo\r\n00024     Pendrix\r\n"));
    QTRY_COMPARE(QApplication::focusWidget(), f.Button("BBNeu"));

    // Enter on the focused "Mehr Spass" starts the next game.
    f.Press(Qt::Key_Return);
    QVERIFY(f.form1->State().Running);
    QCOMPARE(f.Label("LZeit")->text(), QStringLiteral("00:00"));
}

void TestScoreDialog::escapeCancels()
{
    MainWindowFixture f;
    Crash(f, 12);
    QTest::keyClicks(f.NameField(), QStringLiteral("Ada"));
    f.Press(Qt::Key_Escape);
    QVERIFY(!f.form2->isVisible());
    QVERIFY(f.NameField()->text().isEmpty());
    QVERIFY(!QFile::exists(QStringLiteral("Highscores.dat")));
    QCOMPARE(f.ListCount(), 3);
    QTRY_COMPARE(QApplication::focusWidget(), f.Button("BBNeu"));
    QVERIFY(f.form1->isVisible()); // Esc in the dialog is not the main window's quit
}

void TestScoreDialog::keysWithModifiersDoNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier);
    QTest::newRow("Alt+Enter") << int(Qt::Key_Return) << int(Qt::AltModifier);
    QTest::newRow("Shift+Esc") << int(Qt::Key_Escape) << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Esc") << int(Qt::Key_Escape) << int(Qt::ControlModifier);
}

void TestScoreDialog::keysWithModifiersDoNothing()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    MainWindowFixture f;
    Crash(f, 12);
    QTest::keyClicks(f.NameField(), QStringLiteral("Ada"));
    f.Press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(f.form2->isVisible());
    QCOMPARE(f.NameField()->text(), QStringLiteral("Ada"));
    QVERIFY(!QFile::exists(QStringLiteral("Highscores.dat")));
}

void TestScoreDialog::tabOrder()
{
    MainWindowFixture f;
    Crash(f, 12);
    const QList<QWidget*> order = {f.Button("BitBtn1"), f.Button("BBSpeichern"), f.NameField()};
    for (QWidget* next : order) {
        f.Press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // Enter on a focused button clicks that button: here "Abbrechen".
    f.Press(Qt::Key_Tab);
    f.Press(Qt::Key_Return);
    QVERIFY(!f.form2->isVisible());
    QVERIFY(!QFile::exists(QStringLiteral("Highscores.dat")));
}

void TestScoreDialog::closeBoxOnlyHides()
{
    MainWindowFixture f;
    Crash(f, 12);
    QTest::keyClicks(f.NameField(), QStringLiteral("Ada"));
    f.form2->close();
    QVERIFY(!f.form2->isVisible());
    QVERIFY(f.form1->isVisible());
    QVERIFY(!QFile::exists(QStringLiteral("Highscores.dat")));
    f.Button("BBNeu")->click();
    Crash(f, 3);
    QCOMPARE(f.NameField()->text(), QStringLiteral("Ada"));
    QCOMPARE(f.Label("LScore")->text(), QStringLiteral("3"));
}

void TestScoreDialog::secondCrashKeepsTheNameAndShowsTheNewestScore()
{
    MainWindowFixture f;
    Crash(f, 40);
    QTest::keyClicks(f.NameField(), QStringLiteral("Ada"));
    // The dialog remembers its focus: left on a button, it comes back there
    // unless the crash puts it into the name field.
    QTest::keyClick(f.NameField(), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != f.NameField());
    f.form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form1.get()));
    f.Button("BBNeu")->click();
    Crash(f, 7);
    QVERIFY(f.form2->isVisible());
    QCOMPARE(f.Label("LScore")->text(), QStringLiteral("7"));
    QCOMPARE(f.NameField()->text(), QStringLiteral("Ada"));
    QTRY_COMPARE(QApplication::focusWidget(), f.NameField());
}

void TestScoreDialog::saveAfterRestartStoresTheRunningSeconds()
{
    MainWindowFixture f;
    Crash(f, 40);
    QTest::keyClicks(f.NameField(), QStringLiteral("Ada"));
    f.Button("BBNeu")->click();
    Game::ForTests(f.form1->GameModel()).State().Elapsed = 5; // the running game's seconds so far
    f.Button("BBSpeichern")->click();
    QCOMPARE(f.Label("LScore")->text(), QStringLiteral("40"));
    QTRY_COMPARE(f.ListCount(), 4);
    QCOMPARE(f.ListRow(2), QStringLiteral("00024     Pendrix"));
    QCOMPARE(f.ListRow(3), QStringLiteral("00005     Ada"));
}

// The save runs after the dialog has closed: a failure comes in the error
// box, and the line stays in the table and goes with the next save.
void TestScoreDialog::failedSaveKeepsTheLineForTheNextSave()
{
    MainWindowFixture f;
    QDir().mkdir(QStringLiteral("Highscores.dat"));
    Crash(f, 57);
    QTest::keyClicks(f.NameField(), QStringLiteral("Ada"));
    f.Press(Qt::Key_Return);
    QTRY_COMPARE(failures_->Reports().size(), 1);
    QVERIFY2(failures_->Reports()[0].startsWith(QStringLiteral("Datei \"%1\" kann nicht erstellt werden. ")
                                         .arg(QDir::current().absoluteFilePath(QStringLiteral("Highscores.dat")))),
             qPrintable(failures_->Reports()[0]));
    QCOMPARE(f.ListCount(), 4); // the table holds the line
    QCOMPARE(f.ListRow(1), QStringLiteral("00057     Ada"));
    QVERIFY(f.form1->Highscores().HasUnsaved());

    QDir().rmdir(QStringLiteral("Highscores.dat"));
    f.Button("BBNeu")->click();
    Crash(f, 12);
    f.Press(Qt::Key_Return);
    QTRY_VERIFY(!f.form1->Highscores().HasUnsaved());
    QCOMPARE(failures_->Reports().size(), 1);
    QFile file(QStringLiteral("Highscores.dat"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(),
             QByteArray("00102     Vestro\r\n00057     Ada\r\n00046     Ovo\r\n00024     Pendrix\r\n00012     \r\n"));
}

// Where the window system leaves the keyboard with the open dialog although
// the player clicked into the main window, the keys go to the main window
// until the player clicks into the dialog again.
void TestScoreDialog::keysFollowAClickIntoTheMainWindow()
{
    MainWindowFixture f;
    Crash(f, 12);
    QTest::mouseClick(f.Find<PlayfieldView>("IH"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), f.NameField()); // the dialog still holds the keyboard
    f.Press(Qt::Key_S);
    QVERIFY(f.music.Notify());
    QVERIFY(f.NameField()->text().isEmpty());

    QTest::mouseClick(f.NameField(), Qt::LeftButton);
    QTest::keyClicks(f.NameField(), QStringLiteral("s"));
    QCOMPARE(f.NameField()->text(), QStringLiteral("s"));
    QVERIFY(f.music.Notify());
}

// Two copies of the game that read the same (absent) file at start: each
// save takes in what the other saved since, and shows the merged table.
void TestScoreDialog::twoGamesInOneFolderKeepEachOthersLines()
{
    MainWindowFixture first;
    MainWindowFixture second; // its folder is the working folder of both from now on
    Crash(first, 57);
    QTest::keyClicks(first.NameField(), QStringLiteral("Ada"));
    first.Button("BBSpeichern")->click();
    QTRY_COMPARE(first.ListCount(), 4); // saved: the second would find the lock held, and try again a second later
    Crash(second, 30);
    QTest::keyClicks(second.NameField(), QStringLiteral("Bo"));
    second.Button("BBSpeichern")->click();

    const QByteArrayList merged{"00102     Vestro", "00057     Ada", "00046     Ovo", "00030     Bo", "00024     Pendrix"};
    QTRY_COMPARE(second.form1->Highscores().Lines(), merged);
    QVERIFY2(failures_->Reports().isEmpty(), qPrintable(failures_->Reports().join('\n')));
    QFile file(QStringLiteral("Highscores.dat"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), merged.join("\r\n") + "\r\n");
    QCOMPARE(second.ListCount(), merged.size());
    QCOMPARE(second.ListRow(1), QStringLiteral("00057     Ada"));
    QVERIFY(!QFile::exists(QStringLiteral("Highscores.dat.lock")));
}

QTEST_MAIN(TestScoreDialog)
#include "tst_scoredialog.moc"
