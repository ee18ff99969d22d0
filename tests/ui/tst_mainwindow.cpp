// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "apptitle.h"
#include "failurerecorder.h"
#include "mainwindowfixture.h"
#include "playfieldview.h"
#include "unprivilegeduser.h"

#include <QFile>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

// Checks the main window from outside, through its controls, key and mouse events and the game
// model behind it: first the title and the start-up state, then a failing creation, the focus
// rules, Esc and held keys. Each window test builds its own MainWindowFixture, so no state passes
// from one to the next. The fixture's clock moves only when a test advances it, which lets the
// ticker steps be counted exactly.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void applicationTitle_data();
    void applicationTitle();
    void windowAtStartUp();
    void controlTable_data();
    void controlTable();
    void labelsAtStartUp();
    void tickerTable();
    void unreadableScoreFileEndsTheCreation();
    void clickingTheListGivesTheFocusBack();
    void focusedButtonTakesEnterAndArrows();
    void escapeQuitsWherever_data();
    void escapeQuitsWherever();
    void autoRepeatIsFolded();
};

void TestMainWindow::applicationTitle_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    // Letters after the first are lowered, but the first stays as it is, so a small b is not
    // raised.
    QTest::newRow("first letter kept") << "/usr/games/brambleknot" << "brambleknot";
    QTest::newRow("capital first letter") << "/home/ada/Brambleknot" << "Brambleknot";
    // The folders go first, then all from the first dot on: BRAMBLE.KNOT.EXE leaves BRAMBLE, which
    // becomes Bramble.
    QTest::newRow("upper case, dots") << "C:/Spiele/BRAMBLE.KNOT.EXE" << "Bramble";
    // The dot in a.b must not cut the name, so the folders have to be removed before a dot is
    // looked for.
    QTest::newRow("dotted folder") << "/opt/a.b/Game" << "Game";
    QTest::newRow("one letter") << "x" << "x";
}

void TestMainWindow::applicationTitle()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitle(path), title);
}

void TestMainWindow::windowAtStartUp()
{
    MainWindowFixture f;
    QCOMPARE(f.form1->windowTitle(), QStringLiteral("Brambleknot"));
    QCOMPARE(f.form1->size(), QSize(854, 558));
    QCOMPARE(f.form1->palette().color(QPalette::Window), QColor(0, 128, 0));
    QVERIFY(!f.form2->isVisible());
    QCOMPARE(f.form2->windowTitle(), QStringLiteral("Highscore?"));
    // The form itself holds the focus, not a button, so that the arrow keys reach the game from
    // the start.
    QCOMPARE(QApplication::focusWidget(), f.form1.get());
}

void TestMainWindow::controlTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    // The one button that starts out disabled; it is still visible, as controlTable() asks of
    // every row.
    QTest::newRow("BBNeu") << "BBNeu" << QRect(480, 472, 97, 25) << "Mehr Spass" << false;
    QTest::newRow("BBAbbruch") << "BBAbbruch" << QRect(616, 472, 89, 25) << "Abbrechen" << true;
    QTest::newRow("BStart") << "BStart" << QRect(80, 472, 345, 81) << "STARTE DEN SPASS" << true;
    QTest::newRow("BZurueck") << "BZurueck" << QRect(96, 24, 25, 17) << "<" << true;
    QTest::newRow("BVor") << "BVor" << QRect(128, 24, 25, 17) << ">" << true;
    QTest::newRow("BPause") << "BPause" << QRect(8, 24, 81, 33) << "Musik Pause" << true;
    QTest::newRow("BHilfeMP") << "BHilfeMP" << QRect(0, 0, 17, 17) << "?" << true;
    QTest::newRow("BHilfeSpiel") << "BHilfeSpiel" << QRect(712, 64, 17, 17) << "?" << true;
}

void TestMainWindow::controlTable()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    MainWindowFixture f;
    QPushButton* button = f.Button(qPrintable(name));
    QCOMPARE(button->geometry(), geometry);
    QCOMPARE(button->text(), text);
    QCOMPARE(button->isEnabled(), enabled);
    QVERIFY(button->isVisible());
    // With ClickFocus a mouse click can focus the button, while the Tab key passes over it.
    QCOMPARE(button->focusPolicy(), Qt::ClickFocus);
}

void TestMainWindow::labelsAtStartUp()
{
    MainWindowFixture f;
    QCOMPARE(f.Find<PlayfieldView>("IH")->geometry(), QRect(10, 68, 700, 400));
    QCOMPARE(f.List()->geometry(), QRect(728, 64, 121, 401));
    QCOMPARE(f.Label("LZeit")->pos(), QPoint(656, 16));
    QCOMPARE(f.Label("LZeit")->text(), QStringLiteral("00:00"));
    QCOMPARE(f.Label("LLevel")->pos(), QPoint(656, 40));
    // The stored caption is LLevel; Stufe shows that the creation got past reading the scores.
    QCOMPARE(f.Label("LLevel")->text(), QStringLiteral("Stufe"));
    QCOMPARE(f.Label("LLoop")->pos(), QPoint(104, 40));
    QCOMPARE(f.Label("LLoop")->text(), QStringLiteral("Loop"));
    QCOMPARE(f.Label("LLoop")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(f.Label("LSong")->pos(), QPoint(160, 24));
    // No high-score file in the folder: the three default lines, in order.
    QCOMPARE(f.ListCount(), 3);
    // Scores are padded to five digits, so 102 shows as 00102.
    QCOMPARE(f.ListRow(0), QStringLiteral("00102     Vestro"));
    QCOMPARE(f.ListRow(2), QStringLiteral("00024     Pendrix"));
}

void TestMainWindow::tickerTable()
{
    MainWindowFixture f;
    const Game& g = f.form1->GameModel();
    // Written out here again, so that a slip in the game's own table shows.
    const std::vector<std::tuple<const char*, int, bool>> table = {
        {"TLi", 50, false},   {"TOb", 50, false},   {"TUn", 50, false}, {"TRe", 50, false},  {"TZeit", 1000, false},
        {"TH1", 40, true},    {"TH2", 30, true},    {"TRi", 1000, true}, {"TH3", 20, true},   {"THV1", 100, false},
        {"THV2", 250, false}, {"TH4", 20, true},    {"TH5", 15, false}, {"TH6", 15, false}};
    // Stops the test before the loop if a ticker was added without a row here, as table[id] would
    // then read past the end.
    QCOMPARE(table.size(), std::size_t(Game::TickerCount));
    for (int id = 0; id < Game::TickerCount; ++id) {
        // Rows stand in the order of the ticker ids: id 4 is the fifth row, so it must be TZeit
        // with 1000 ms and switched off.
        const auto& [name, interval, enabled] = table[id];
        const Ticker& ticker = g.TickerAt(Game::TickerId(id));
        QCOMPARE(Game::TickerTable[id].name, name);
        // The name goes in as the message, since the failed condition alone would not tell which
        // ticker differs.
        QVERIFY2(ticker.Interval() == interval, name);
        QVERIFY2(ticker.Enabled() == enabled, name);
    }
}

// The error box names the file; the list stays empty and the level label
// keeps its stored caption, since the rest of the creation is skipped.
void TestMainWindow::unreadableScoreFileEndsTheCreation()
{
    // Has to exist before the fixture, because the failure is reported while the fixture creates
    // the window.
    const FailureRecorder failures;
    bool skipped = false;
    QString path;
    // The fixture hands over the creation as a function, so the score file can be put in place
    // before create() reads it.
    MainWindowFixture f([&](const std::function<void()>& create) {
        path = QDir::current().absoluteFilePath(QStringLiteral("Highscores.dat"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("00010     Ada\r\n");
        file.close();
        // Other users may list and enter the folder, so that the unprivileged user gets as far as
        // the file and fails on that alone.
        QFile::setPermissions(QDir::currentPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                       QFile::ReadOther | QFile::ExeOther);
        // Root can open a file whatever its permission bits say, so clearing them is not enough
        // and the creation must run as another user. Both permission changes come before the
        // switch, while the process still owns the file and the folder.
        file.setPermissions({});
        UnprivilegedUser nobody;
        skipped = !nobody.Active();
        create();
    });
    // QSKIP returns from the function it stands in; inside the lambda it would leave only the
    // lambda, and the test would go on.
    if (skipped)
        QSKIP("cannot drop root's privileges here");
    QCOMPARE(failures.Reports().size(), 1);
    // Only the beginning is compared, up to the file's path and the fixed sentence; the reason
    // that follows is left open.
    QVERIFY2(failures.Reports()[0].startsWith(QStringLiteral("Datei %1 kann nicht geöffnet werden. ").arg(path)),
             qPrintable(failures.Reports()[0]));
    QCOMPARE(f.ListCount(), 0);
    QVERIFY(f.form1->Highscores().Lines().isEmpty());
    QCOMPARE(f.Label("LLevel")->text(), QStringLiteral("LLevel"));
    QCOMPARE(f.Label("LSong")->text(), QStringLiteral("Song wählen")); // the music came before
}

void TestMainWindow::clickingTheListGivesTheFocusBack()
{
    MainWindowFixture f;
    f.Button("BStart")->click();
    QVERIFY(f.form1->State().Running);
    // The click goes to the viewport, the child widget in which a Qt list receives its mouse
    // events.
    QTest::mouseClick(f.List()->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
    QCOMPARE(QApplication::focusWidget(), f.form1.get());
    QVERIFY(f.List()->isVisible());
    f.Press(Qt::Key_Left);
    // TLi is off at start-up, so finding it on proves that the Left key reached the game after the
    // click on the list.
    QVERIFY(f.form1->GameModel().TickerAt(Game::TLi).Enabled());
}

void TestMainWindow::focusedButtonTakesEnterAndArrows()
{
    MainWindowFixture f;
    f.Button("BBAbbruch")->setFocus();
    f.Press(Qt::Key_Right); // next in tab order: the list, which gives the focus back
    QCOMPARE(QApplication::focusWidget(), f.form1.get());

    f.Button("BStart")->setFocus();
    f.Press(Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), f.Button("BZurueck"));
    f.Press(Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), f.Button("BStart"));
    f.Press(Qt::Key_Up); // back to the list, which gives the focus to the window
    QCOMPARE(QApplication::focusWidget(), f.form1.get());

    f.Button("BStart")->setFocus();
    // Enter presses the focused button: the game starts and the button hides, which takes the
    // focus off it.
    f.Press(Qt::Key_Return);
    QVERIFY(f.form1->State().Running);
    QVERIFY(!f.Button("BStart")->isVisible());
    // While a control held the focus, the arrow keys did not reach the game.
    QVERIFY(!f.form1->GameModel().TickerAt(Game::TLi).Enabled());
}

void TestMainWindow::escapeQuitsWherever_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("quits");
    QTest::newRow("window") << "window" << 0 << true;
    QTest::newRow("button") << "BPause" << 0 << true;
    // The keypad flag tells where the key sits, not that another key is held, so it must not keep
    // Esc from quitting.
    QTest::newRow("keypad Esc") << "window" << int(Qt::KeypadModifier) << true;
    QTest::newRow("Shift+Esc") << "window" << int(Qt::ShiftModifier) << false;
    QTest::newRow("Ctrl+Esc") << "BPause" << int(Qt::ControlModifier) << false;
    QTest::newRow("Alt+Esc") << "window" << int(Qt::AltModifier) << false;
}

void TestMainWindow::escapeQuitsWherever()
{
    QFETCH(QString, focus);
    QFETCH(int, modifiers);
    QFETCH(bool, quits);
    MainWindowFixture f;
    // Attached before the key press, so that no Closed signal is missed; quitting must send
    // exactly one.
    QSignalSpy closed(f.form1.get(), &TForm1::Closed);
    // The window rows need no step here, since the form has the focus at start-up.
    if (focus == "BPause")
        f.Button("BPause")->setFocus();
    f.Press(Qt::Key_Escape, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(closed.count(), quits ? 1 : 0);
    QCOMPARE(f.form1->isVisible(), !quits);
}

// X11 reports a held key as release/press pairs marked as repeats. The game
// must see one press, the repeats, and one release at the end: the square then
// moves one step per 50 ms and stops at the real release.
void TestMainWindow::autoRepeatIsFolded()
{
    MainWindowFixture f;
    f.Button("BStart")->click();
    const std::int64_t start = f.time.Now();
    f.Press(Qt::Key_Left);
    for (int i = 0; i < 15; ++i) { // repeats every 33 ms for 495 ms
        f.time.Advance(33);
        // The last argument marks the event as a repeat. Taken as real, these pairs would switch
        // the Left ticker off and on again every 33 ms.
        f.Key(QEvent::KeyRelease, Qt::Key_Left, {}, true);
        f.Key(QEvent::KeyPress, Qt::Key_Left, {}, true);
    }
    // The repeats end at 495 ms, so this adds the last 5 ms up to 500, when the tenth 50 ms step
    // is due.
    f.time.Advance(500 - (f.time.Now() - start));
    // Ten steps of 5 from the starting 100 leave 50.
    QCOMPARE(f.form1->State().PlayerX, 100 - 10 * 5);
    f.Release(Qt::Key_Left);
    QVERIFY(!f.form1->GameModel().TickerAt(Game::TLi).Enabled());
    // Time for four more steps; a ticker still running would bring the square to 30.
    f.time.Advance(200);
    QCOMPARE(f.form1->State().PlayerX, 50);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
