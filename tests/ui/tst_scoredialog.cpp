// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failure.h"
#include "mainwindowfixture.h"
#include "playfieldview.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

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
    void failedSaveKeepsTheNameAndTheOldList();
    void keysFollowAClickIntoTheMainWindow();
    void twoGamesInOneFolderKeepEachOthersLines();

private:
    void Crash(MainWindowFixture& f, int elapsed);
    QStringList reported_;
    FailureReporter before_;
};

void TestScoreDialog::init()
{
    reported_.clear();
    before_ = SetFailureReporter([this](const QString& text) { reported_.append(text); });
}

void TestScoreDialog::cleanup()
{
    SetFailureReporter(before_);
}

void TestScoreDialog::Crash(MainWindowFixture& f, int elapsed)
{
    if (f.form1->BStart->isVisible())
        f.form1->BStart->click();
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
    QCOMPARE(f.form2->LScore->text(), QStringLiteral("57"));
    QTRY_COMPARE(QApplication::focusWidget(), f.form2->EName);
    QCOMPARE(f.sounds.played, QList<int>{57});
}

void TestScoreDialog::enterInTheNameFieldSaves()
{
    MainWindowFixture f;
    Crash(f, 57);
    QTest::keyClicks(f.form2->EName, QStringLiteral("Zo"));
    QKeyEvent umlaut(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ë"));
    QApplication::sendEvent(f.form2->EName, &umlaut);
    f.Press(Qt::Key_Return);
    QVERIFY(!f.form2->isVisible());
    QVERIFY(f.form2->EName->text().isEmpty());
    QCOMPARE(f.form1->LBAnzeige->count(), 4);
    QCOMPARE(f.form1->LBAnzeige->item(1)->text(), QStringLiteral("00057     Zoë"));
    QFile file(QStringLiteral("Highscores.dat"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("00102     Vestro\r\n00057     Zo\xEB\r\n00046     Ovo\r\n00024     Pendrix\r\n"));
    QTRY_COMPARE(QApplication::focusWidget(), f.form1->BBNeu);

    // Enter on the focused "Mehr Spass" starts the next game.
    f.Press(Qt::Key_Return);
    QVERIFY(f.form1->State().Running);
    QCOMPARE(f.form1->LZeit->text(), QStringLiteral("00:00"));
}

void TestScoreDialog::escapeCancels()
{
    MainWindowFixture f;
    Crash(f, 12);
    QTest::keyClicks(f.form2->EName, QStringLiteral("Ada"));
    f.Press(Qt::Key_Escape);
    QVERIFY(!f.form2->isVisible());
    QVERIFY(f.form2->EName->text().isEmpty());
    QVERIFY(!QFile::exists(QStringLiteral("Highscores.dat")));
    QCOMPARE(f.form1->LBAnzeige->count(), 3);
    QTRY_COMPARE(QApplication::focusWidget(), f.form1->BBNeu);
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
    QTest::keyClicks(f.form2->EName, QStringLiteral("Ada"));
    f.Press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(f.form2->isVisible());
    QCOMPARE(f.form2->EName->text(), QStringLiteral("Ada"));
    QVERIFY(!QFile::exists(QStringLiteral("Highscores.dat")));
}

void TestScoreDialog::tabOrder()
{
    MainWindowFixture f;
    Crash(f, 12);
    const QList<QWidget*> order = {f.form2->BitBtn1, f.form2->BBSpeichern, f.form2->EName};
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
    QTest::keyClicks(f.form2->EName, QStringLiteral("Ada"));
    f.form2->close();
    QVERIFY(!f.form2->isVisible());
    QVERIFY(f.form1->isVisible());
    QVERIFY(!QFile::exists(QStringLiteral("Highscores.dat")));
    f.form1->BBNeu->click();
    Crash(f, 3);
    QCOMPARE(f.form2->EName->text(), QStringLiteral("Ada"));
    QCOMPARE(f.form2->LScore->text(), QStringLiteral("3"));
}

void TestScoreDialog::secondCrashKeepsTheNameAndShowsTheNewestScore()
{
    MainWindowFixture f;
    Crash(f, 40);
    QTest::keyClicks(f.form2->EName, QStringLiteral("Ada"));
    f.form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form1.get()));
    f.form1->BBNeu->click();
    Crash(f, 7);
    QVERIFY(f.form2->isVisible());
    QCOMPARE(f.form2->LScore->text(), QStringLiteral("7"));
    QCOMPARE(f.form2->EName->text(), QStringLiteral("Ada"));
}

void TestScoreDialog::saveAfterRestartStoresTheRunningSeconds()
{
    MainWindowFixture f;
    Crash(f, 40);
    QTest::keyClicks(f.form2->EName, QStringLiteral("Ada"));
    f.form1->BBNeu->click();
    Game::ForTests(f.form1->GameModel()).State().Elapsed = 5; // the running game's seconds so far
    f.form2->BBSpeichern->click();
    QCOMPARE(f.form2->LScore->text(), QStringLiteral("40"));
    QCOMPARE(f.form1->LBAnzeige->item(2)->text(), QStringLiteral("00024     Pendrix"));
    QCOMPARE(f.form1->LBAnzeige->item(3)->text(), QStringLiteral("00005     Ada"));
}

void TestScoreDialog::failedSaveKeepsTheNameAndTheOldList()
{
    MainWindowFixture f;
    QDir().mkdir(QStringLiteral("Highscores.dat"));
    Crash(f, 57);
    QTest::keyClicks(f.form2->EName, QStringLiteral("Ada"));
    f.Press(Qt::Key_Return);
    QCOMPARE(reported_.size(), 1);
    QVERIFY2(reported_[0].startsWith(QStringLiteral("Datei \"%1\" kann nicht erstellt werden. ")
                                         .arg(QDir::current().absoluteFilePath(QStringLiteral("Highscores.dat")))),
             qPrintable(reported_[0]));
    QVERIFY(!f.form2->isVisible());
    QCOMPARE(f.form1->LBAnzeige->count(), 3); // not refreshed
    QCOMPARE(f.form1->State().Highscores.size(), 4); // the table holds the line already
    QCOMPARE(f.form2->EName->text(), QStringLiteral("Ada"));
    QVERIFY(QApplication::focusWidget() != f.form1->BBNeu);
}

// Where the window system leaves the keyboard with the open dialog although
// the player clicked into the main window, the keys go to the main window
// until the player clicks into the dialog again.
void TestScoreDialog::keysFollowAClickIntoTheMainWindow()
{
    MainWindowFixture f;
    Crash(f, 12);
    QTest::mouseClick(f.form1->IH, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), f.form2->EName); // the dialog still holds the keyboard
    f.Press(Qt::Key_S);
    QVERIFY(f.music.Notify());
    QVERIFY(f.form2->EName->text().isEmpty());

    QTest::mouseClick(f.form2->EName, Qt::LeftButton);
    QTest::keyClicks(f.form2->EName, QStringLiteral("s"));
    QCOMPARE(f.form2->EName->text(), QStringLiteral("s"));
    QVERIFY(f.music.Notify());
}

// Two copies of the game that read the same (absent) file at start: each
// save takes in what the other saved since, and shows the merged table.
void TestScoreDialog::twoGamesInOneFolderKeepEachOthersLines()
{
    MainWindowFixture first;
    MainWindowFixture second; // its folder is the working folder of both from now on
    Crash(first, 57);
    QTest::keyClicks(first.form2->EName, QStringLiteral("Ada"));
    first.form2->BBSpeichern->click();
    Crash(second, 30);
    QTest::keyClicks(second.form2->EName, QStringLiteral("Bo"));
    second.form2->BBSpeichern->click();

    QVERIFY2(reported_.isEmpty(), qPrintable(reported_.join('\n')));
    const QByteArrayList merged{"00102     Vestro", "00057     Ada", "00046     Ovo", "00030     Bo", "00024     Pendrix"};
    QFile file(QStringLiteral("Highscores.dat"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), merged.join("\r\n") + "\r\n");
    QCOMPARE(second.form1->State().Highscores, merged);
    QCOMPARE(second.form1->LBAnzeige->count(), merged.size());
    QCOMPARE(second.form1->LBAnzeige->item(1)->text(), QStringLiteral("00057     Ada"));
    QVERIFY(!QFile::exists(QStringLiteral("Highscores.dat.lock")));
}

QTEST_MAIN(TestScoreDialog)
#include "tst_scoredialog.moc"
