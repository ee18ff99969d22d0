// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failurerecorder.h"
#include "mainwindowfixture.h"
#include "playfieldview.h"
#include "stoppedlockholder.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>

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
    void saveEndsOnlyOnceItsLineIsInTheFile_data();
    void saveEndsOnlyOnceItsLineIsInTheFile();
    void escWhileAnotherCopyHoldsTheLockAsks_data();
    void escWhileAnotherCopyHoldsTheLockAsks();
    void keysFollowAClickIntoTheMainWindow();
    void keysLateForTheClosedDialogGoToTheMainWindow_data();
    void keysLateForTheClosedDialogGoToTheMainWindow();
    void twoGamesInOneFolderKeepEachOthersLines();

private:
    void Crash(MainWindowFixture& f, int elapsed);
    void SaveRex(MainWindowFixture& f, bool untilTold);
    void ObstacleGoes(MainWindowFixture& f, int obstacle, StoppedLockHolder* holder);
    void Answer(MainWindowFixture& f, QMessageBox& box, StoppedLockHolder& holder, int choice,
                const QSignalSpy& closed);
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
    QTRY_COMPARE(f.ListCount(), 4);
    QVERIFY(f.NameField()->text().isEmpty());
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

namespace {
enum Obstacle {
    NoObstacle,
    OneLineTable,     // takes no line: the save ends well all the same
    FolderOfThatName, // removed before the next save
    HeldLock,         // its holder dies while the player waits after the crash
    HeldLockPlayOn,   // its holder dies while the player plays the next game
};

QStringList Rows(const MainWindowFixture& f)
{
    QStringList rows;
    for (int row = 0; row < f.ListCount(); ++row)
        rows.append(f.ListRow(row));
    return rows;
}

QString FullPath()
{
    return QDir::current().absoluteFilePath(QStringLiteral("Highscores.dat"));
}

void WriteFile(const QByteArray& bytes)
{
    QFile file(QStringLiteral("Highscores.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

QByteArray FileBytes()
{
    QFile file(QStringLiteral("Highscores.dat"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QStringList DefaultRows{"00102     Vestro", "00046     Ovo", "00024     Pendrix"};
const QStringList RowsWithRex{"00102     Vestro", "00057     Rex", "00046     Ovo", "00024     Pendrix"};
} // namespace

// The obstacle goes; the save ends, or the next one takes both lines.
void TestScoreDialog::ObstacleGoes(MainWindowFixture& f, int obstacle, StoppedLockHolder* holder)
{
    switch (obstacle) {
    case FolderOfThatName:
        // The next refresh shows the table as it stands; the next save takes both lines.
        QVERIFY(QDir().rmdir(QStringLiteral("Highscores.dat")));
        f.Button("BBNeu")->click();
        QCOMPARE(Rows(f), RowsWithRex);
        Crash(f, 12);
        QCOMPARE(f.NameField()->text(), QStringLiteral("Rex"));
        f.Press(Qt::Key_Return);
        QTRY_COMPARE(Rows(f), RowsWithRex + QStringList{"00012     Rex"});
        QCOMPARE(FileBytes(),
                 "00102     Vestro\r\n00057     Rex\r\n00046     Ovo\r\n00024     Pendrix\r\n00012     Rex\r\n");
        QTRY_COMPARE(QApplication::focusWidget(), f.Button("BBNeu"));
        break;
    case HeldLock:
        holder->Kill();
        f.time.Advance(1000);
        QTRY_COMPARE(Rows(f), RowsWithRex);
        QTRY_COMPARE(QApplication::focusWidget(), f.Button("BBNeu"));
        break;
    case HeldLockPlayOn:
        f.Button("BBNeu")->click();
        QVERIFY(f.form1->State().Running);
        QCOMPARE(Rows(f), RowsWithRex); // the restart's refresh shows the table as it stands
        holder->Kill();
        f.time.Advance(1000);
        QTRY_VERIFY(!f.form1->Highscores().HasUnsaved());
        QCOMPARE(Rows(f), RowsWithRex);
        QCOMPARE(QApplication::focusWidget(), f.form1.get()); // the game's keys still reach the game
        break;
    }
}

void TestScoreDialog::saveEndsOnlyOnceItsLineIsInTheFile_data()
{
    QTest::addColumn<int>("obstacle");
    QTest::addColumn<QString>("box"); // how the error box begins; empty: none comes
    QTest::newRow("nothing in the way") << int(NoObstacle) << QString();
    QTest::newRow("a table of one line") << int(OneLineTable) << QString();
    QTest::newRow("a folder of that name")
        << int(FolderOfThatName) << QStringLiteral("Datei \"%1\" kann nicht erstellt werden. ");
    const QString busy = QStringLiteral("Datei \"%1\" wird gerade von einem anderen Programm gespeichert. Dein Eintrag "
                                        "bleibt in der Tabelle und wird gespeichert, sobald die Datei frei ist");
    QTest::newRow("another copy holds the lock") << int(HeldLock) << busy;
    QTest::newRow("another copy holds the lock, the player plays on") << int(HeldLockPlayOn) << busy;
}

// Until the file holds the line, the save has not ended: the list keeps its
// old rows (also while the box shows), the focus stays, and the name waits
// in the field for the next crash. Once it holds it, the list shows it; the
// focus goes to "Mehr Spass" only if no new game runs by then.
void TestScoreDialog::saveEndsOnlyOnceItsLineIsInTheFile()
{
    QFETCH(int, obstacle);
    QFETCH(QString, box);
    MainWindowFixture f([obstacle](const std::function<void()>& create) {
        if (obstacle == OneLineTable)
            WriteFile("00001     Solo\r\n");
        create();
    });
    std::optional<StoppedLockHolder> holder;
    if (obstacle == FolderOfThatName)
        QVERIFY(QDir().mkdir(QStringLiteral("Highscores.dat")));
    if (obstacle == HeldLock || obstacle == HeldLockPlayOn)
        holder.emplace();
    QStringList rowsUnderTheBox;
    const FailureRecorder boxes([&](const QString&) { rowsUnderTheBox = Rows(f); });
    Crash(f, 57);
    QTest::keyClicks(f.NameField(), QStringLiteral("Rex"));
    f.Press(Qt::Key_Return);
    QVERIFY(!f.form2->isVisible());

    if (box.isEmpty()) {
        QTRY_COMPARE(QApplication::focusWidget(), f.Button("BBNeu"));
        QCOMPARE(Rows(f), obstacle == OneLineTable ? QStringList{"00001     Solo"} : RowsWithRex);
        QCOMPARE(FileBytes(), obstacle == OneLineTable ? QByteArray("00001     Solo\r\n")
                                                       : RowsWithRex.join("\r\n").toLatin1() + "\r\n");
        QVERIFY(f.NameField()->text().isEmpty());
        QVERIFY(boxes.Reports().isEmpty());
        return;
    }
    QTRY_COMPARE(boxes.Reports().size(), 1);
    QVERIFY2(boxes.Reports()[0].startsWith(box.arg(FullPath())), qPrintable(boxes.Reports()[0]));
    QCOMPARE(rowsUnderTheBox, DefaultRows);
    QTest::qWait(50); // nothing else is on its way
    QCOMPARE(Rows(f), DefaultRows);
    QVERIFY(QApplication::focusWidget() != f.Button("BBNeu"));
    QCOMPARE(f.NameField()->text(), QStringLiteral("Rex"));
    QVERIFY(f.form1->Highscores().HasUnsaved());
    QVERIFY(f.form1->isVisible());

    ObstacleGoes(f, obstacle, holder ? &*holder : nullptr);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(f.NameField()->text().isEmpty());
    QVERIFY(!f.form1->Highscores().HasUnsaved());
    QCOMPARE(boxes.Reports().size(), 1);
}

namespace {
enum EscChoice {
    WaitsForTheLock,   // the box stays until the lock is free
    KeepsPlaying,      // "Weiterspielen"
    EndsWithoutEntry,  // "Ohne Eintrag beenden"
    LockFreeBeforeEsc, // no box: the end saves the line
    SaveFailsOtherwise, // once the lock is free: the failure's box, and the game goes on
    EscRightAfterEnter, // before the save has found the lock held
};

QMessageBox* OpenWaitingScoreBox()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QStringLiteral("WaitingScoreBox") && window->isVisible())
            return qobject_cast<QMessageBox*>(window);
    }
    return nullptr;
}

void ClickButton(QMessageBox& box, const QString& text)
{
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == text)
            return button->click();
    }
    QFAIL(qPrintable("no button " + text));
}
} // namespace

void TestScoreDialog::SaveRex(MainWindowFixture& f, bool untilTold)
{
    Crash(f, 57);
    QTest::keyClicks(f.NameField(), QStringLiteral("Rex"));
    f.Press(Qt::Key_Return);
    if (untilTold)
        QTRY_COMPARE(failures_->Reports().size(), 1);
}

// What the player does with the box, and what comes of it.
void TestScoreDialog::Answer(MainWindowFixture& f, QMessageBox& box, StoppedLockHolder& holder, int choice,
                             const QSignalSpy& closed)
{
    switch (choice) {
    case WaitsForTheLock:
    case EscRightAfterEnter:
        f.time.Advance(3000);
        QTest::qWait(50);
        QVERIFY(OpenWaitingScoreBox());
        holder.Kill();
        f.time.Advance(1000);
        QTRY_COMPARE(closed.size(), 1);
        QTRY_VERIFY(!OpenWaitingScoreBox());
        QCOMPARE(FileBytes(), RowsWithRex.join("\r\n").toLatin1() + "\r\n");
        break;
    case KeepsPlaying:
        ClickButton(box, QStringLiteral("Weiterspielen"));
        QTRY_VERIFY(!OpenWaitingScoreBox());
        QVERIFY(f.form1->isVisible());
        f.Press(Qt::Key_Escape); // asks again
        QVERIFY(OpenWaitingScoreBox());
        QCOMPARE(closed.size(), 0);
        break;
    case EndsWithoutEntry:
        ClickButton(box, QStringLiteral("Ohne Eintrag beenden"));
        QCOMPARE(closed.size(), 1);
        QVERIFY(!f.form1->isVisible());
        f.form1.reset();
        QCOMPARE(FileBytes(), QByteArray()); // the player chose so
        break;
    case SaveFailsOtherwise:
        QVERIFY(QDir().mkdir(QStringLiteral("Highscores.dat")));
        holder.Kill();
        f.time.Advance(1000);
        QTRY_COMPARE(failures_->Reports().size(), 2);
        QVERIFY(failures_->Reports()[1].startsWith("Datei \"" + FullPath() + "\" kann nicht erstellt werden. "));
        QTRY_VERIFY(!OpenWaitingScoreBox());
        QVERIFY(f.form1->isVisible());
        QCOMPARE(closed.size(), 0);
        break;
    }
}

void TestScoreDialog::escWhileAnotherCopyHoldsTheLockAsks_data()
{
    QTest::addColumn<int>("choice");
    QTest::newRow("the box waits for the lock") << int(WaitsForTheLock);
    QTest::newRow("Weiterspielen") << int(KeepsPlaying);
    QTest::newRow("Ohne Eintrag beenden") << int(EndsWithoutEntry);
    QTest::newRow("the lock is free again at Esc") << int(LockFreeBeforeEsc);
    QTest::newRow("the save then fails otherwise") << int(SaveFailsOtherwise);
    QTest::newRow("Esc right after Enter") << int(EscRightAfterEnter);
}

// The box promised that the entry is saved once the file is free: Esc while
// another copy still holds the lock asks rather than drops it.
void TestScoreDialog::escWhileAnotherCopyHoldsTheLockAsks()
{
    QFETCH(int, choice);
    MainWindowFixture f;
    StoppedLockHolder holder;
    const QSignalSpy closed(f.form1.get(), &TForm1::Closed);
    SaveRex(f, choice != EscRightAfterEnter); // behind the held lock
    if (choice == LockFreeBeforeEsc)
        holder.Kill();

    f.Press(Qt::Key_Escape);
    if (choice == EscRightAfterEnter) // the promise comes over the question, which stays
        QTRY_COMPARE(failures_->Reports().size(), 1);

    if (choice == LockFreeBeforeEsc) {
        QCOMPARE(closed.size(), 1);
        QVERIFY(!OpenWaitingScoreBox());
        f.form1.reset(); // the end writes the line
        QCOMPARE(FileBytes(), RowsWithRex.join("\r\n").toLatin1() + "\r\n");
        return;
    }
    QMessageBox* box = OpenWaitingScoreBox();
    QVERIFY(box);
    QCOMPARE(box->text(), "Dein Eintrag kann noch nicht gespeichert werden: Die Datei \"" + FullPath() +
                              "\" wird gerade von einem anderen Programm gespeichert. Das Spiel wartet und endet, "
                              "sobald dein Eintrag gespeichert ist.");
    QVERIFY(f.form1->isVisible());
    QCOMPARE(closed.size(), 0);
    Answer(f, *box, holder, choice, closed);
    QCOMPARE(failures_->Reports().size(), choice == SaveFailsOtherwise ? 2 : 1);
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

void TestScoreDialog::keysLateForTheClosedDialogGoToTheMainWindow_data()
{
    QTest::addColumn<bool>("saved");
    QTest::newRow("after Speichern") << true;
    QTest::newRow("after Abbrechen") << false;
}

// The window system may still hand a key to the dialog just after it has
// closed, before the main window has the keyboard: Esc right after Enter.
// It is the main window's: Esc ends the game, and nothing goes into the
// hidden name field.
void TestScoreDialog::keysLateForTheClosedDialogGoToTheMainWindow()
{
    QFETCH(bool, saved);
    MainWindowFixture f;
    const QSignalSpy closed(f.form1.get(), &TForm1::Closed);
    Crash(f, 57);
    QTest::keyClicks(f.NameField(), QStringLiteral("Rex"));
    saved ? f.Button("BBSpeichern")->click() : f.Button("BitBtn1")->click();
    QVERIFY(!f.form2->isVisible());
    const QString name = f.NameField()->text();

    QTest::keyClick(f.NameField(), Qt::Key_X);
    QCOMPARE(f.NameField()->text(), name);
    QTest::keyClick(f.NameField(), Qt::Key_Escape);

    QCOMPARE(closed.size(), 1);
    QVERIFY(!f.form1->isVisible());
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
