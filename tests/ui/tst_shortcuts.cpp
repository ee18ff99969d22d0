// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindowfixture.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

// Sends keys and clicks to a window built by MainWindowFixture and checks the outcome in its
// widgets and in the fixture's record of music commands, sound counts and virtual time. Each test
// builds its own fixture, so the loop starts off and no game has begun. S is a switch: while the
// loop is on, the song keys do nothing, so the order of presses decides the result. What has to
// happen during a blocking call, such as a song change or a modal box, is queued or put on a timer
// before that call.
class TestShortcuts : public QObject {
    Q_OBJECT
private slots:
    void loopKeyInEveryState_data();
    void loopKeyInEveryState();
    void songKeysActOnlyWithTheLoopOff_data();
    void songKeysActOnlyWithTheLoopOff();
    void letterKeysOfEveryLayout_data();
    void letterKeysOfEveryLayout();
    void spaceStartsOnlyTheFirstGame();
    void heldSongKeyNestsChanges();
    void helpBoxesShowTheirTextsWhileTheGameGoesOn_data();
    void helpBoxesShowTheirTextsWhileTheGameGoesOn();
};

// Three game states by three modifiers give nine rows: Shift or Ctrl held with S must make no
// difference.
void TestShortcuts::loopKeyInEveryState_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("modifiers");
    for (const char* state : {"before", "playing", "crashed"}) {
        QTest::addRow("%s, S", state) << state << 0;
        QTest::addRow("%s, Shift+S", state) << state << int(Qt::ShiftModifier);
        QTest::addRow("%s, Ctrl+S", state) << state << int(Qt::ControlModifier);
    }
}

void TestShortcuts::loopKeyInEveryState()
{
    QFETCH(QString, state);
    QFETCH(int, modifiers);
    MainWindowFixture f;
    // The "crashed" rows pass through here too, so that GameOver ends a game that has really
    // started.
    if (state != "before")
        f.Press(Qt::Key_Space);
    if (state == "crashed")
        f.form1->GameModel().GameOver();
    // The end of a game brings another window to the front; without these two calls the "crashed"
    // rows would not have the main window active and focused for the key.
    f.form1->activateWindow();
    f.form1->setFocus();
    const auto mods = Qt::KeyboardModifiers(modifiers);
    f.Press(Qt::Key_S, mods);
    QVERIFY(f.music.Notify());
    QCOMPARE(f.Label("LLoop")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(!f.Button("BVor")->isEnabled() && !f.Button("BZurueck")->isEnabled() && !f.Button("BPause")->isEnabled());
    f.Key(QEvent::KeyPress, Qt::Key_S, mods, true); // a repeat of the held key flips it back
    QVERIFY(!f.music.Notify());
    QVERIFY(f.Button("BVor")->isEnabled() && f.Button("BZurueck")->isEnabled() && f.Button("BPause")->isEnabled());
}

void TestShortcuts::songKeysActOnlyWithTheLoopOff_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("command");
    // D steps forward and A back from the song a new window starts with. A lands on the song that
    // two steps of D reach in heldSongKeyNestsChanges, so the list goes round at its start.
    QTest::newRow("D: next") << int(Qt::Key_D) << "open Musik/Quillomere - Adventures in Pixels.mp3";
    QTest::newRow("A: previous") << int(Qt::Key_A) << "open Musik/Tobrek and Marzo Theme.mp3";
    QTest::newRow("W: pause") << int(Qt::Key_W) << "pause";
}

void TestShortcuts::songKeysActOnlyWithTheLoopOff()
{
    QFETCH(int, key);
    QFETCH(QString, command);
    MainWindowFixture f;
    f.Press(Qt::Key_S);
    // Drops what the start and the loop key may have sent, so that the empty list below speaks for
    // the song key alone.
    f.music.commands.clear();
    f.Press(Qt::Key(key));
    f.Press(Qt::Key(key), Qt::ShiftModifier);
    QVERIFY(f.music.commands.isEmpty());

    f.Press(Qt::Key_S);
    f.Press(Qt::Key(key), Qt::ShiftModifier);
    // Looks for the command anywhere in the list, because a song change may send others around it.
    QVERIFY2(f.music.commands.contains(command), qPrintable(f.music.commands.join(", ")));
    // The focus must still be on the window itself, where the next shortcut is expected.
    QCOMPARE(QApplication::focusWidget(), f.form1.get());
}

// A Latin layout's letters count as typed, wherever their keys are; a layout
// without Latin letters counts the letter of the US layout on the same key.
void TestShortcuts::letterKeysOfEveryLayout_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<bool>("loopKey");
    // For a letter outside Latin, Qt's key value is its Unicode code point, here 0x42B, so only
    // the key code 39 ties it to S. The Dvorak O has the same key code but is Latin, counts as O
    // and leaves the loop off.
    QTest::newRow("Russian Ы on the S key") << 0x42B << 39 << true;
    QTest::newRow("Greek Σ on the S key") << 0x3A3 << 39 << true;
    QTest::newRow("Dvorak O on the S key") << int(Qt::Key_O) << 39 << false;
    QTest::newRow("Dvorak S on the US semicolon key") << int(Qt::Key_S) << 47 << true;
    QTest::newRow("Russian Ё left of 1") << 0x401 << 49 << false;
}

void TestShortcuts::letterKeysOfEveryLayout()
{
    QFETCH(int, key);
    QFETCH(int, keyCode);
    QFETCH(bool, loopKey);
    MainWindowFixture f;
    // Built by hand because this constructor takes the native scan code, which the layout rule
    // needs; the zeros are the native virtual key and modifiers.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, keyCode, 0, 0);
    QApplication::sendEvent(f.form1.get(), &press);
    QCOMPARE(f.music.Notify(), loopKey);
}

void TestShortcuts::spaceStartsOnlyTheFirstGame()
{
    MainWindowFixture f;
    f.Press(Qt::Key_Space);
    QVERIFY(f.form1->State().Running);
    QVERIFY(!f.Button("BStart")->isVisible());
    QCOMPARE(f.sounds.prepared, 1);
    f.Press(Qt::Key_Space);
    // Still 1: the second Space, pressed during the game, has not prepared the sounds again.
    QCOMPARE(f.sounds.prepared, 1);
}

// Holding D repeats the key while a song change waits: the repeat is handled
// inside the wait, starts a second change, and the song chosen last plays.
void TestShortcuts::heldSongKeyNestsChanges()
{
    MainWindowFixture f;
    // Queued before the real press, so it is delivered once that press's handler lets events run.
    // The event must come from new, since Qt's queue takes ownership and deletes it; the last
    // argument marks it as a repeat.
    QCoreApplication::postEvent(f.form1.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_D, {}, QString(), true));
    f.Press(Qt::Key_D);
    // Two changes end at index 3. Index, label and open file are checked together, since the outer
    // change resumes after the nested one and must not put its own song back.
    QCOMPARE(f.form1->Music().Song().SongIndex, 3);
    QCOMPARE(f.Label("LSong")->text(), QStringLiteral("Tobrek and Marzo Theme"));
    QCOMPARE(f.music.openFile, QStringLiteral("Musik/Tobrek and Marzo Theme.mp3"));
    QVERIFY(f.music.playing);
}

void TestShortcuts::helpBoxesShowTheirTextsWhileTheGameGoesOn_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("texts");
    // One string per box, in the order of appearance; their number also sets the time expected to
    // pass, 6 seconds for these three and 8 for the four of the game's help.
    QTest::newRow("music") << "BHilfeMP"
                           << QStringList{"Mit A bzw D kannst du das Lied wählen.", "Mit W Pausierst du die Musik.",
                                          "Mit S Betätigst du den Loop."};
    QTest::newRow("game") << "BHilfeSpiel"
                          << QStringList{"Mit den Pfeiltasten bewegst du dich.",
                                         "Ziel ist es, den Hindernissen auszuweichen und solange wie möglich zu "
                                         "überleben.",
                                         "Der Score sind die überlebten Sekunden.", "Viel Spass!"};
}

void TestShortcuts::helpBoxesShowTheirTextsWhileTheGameGoesOn()
{
    QFETCH(QString, button);
    QFETCH(QStringList, texts);
    MainWindowFixture f;
    f.Press(Qt::Key_Space);
    // A gray fence around the square keeps the movers off it meanwhile.
    Playfield& field = Game::ForTests(f.form1->GameModel()).Field();
    // Top, bottom, left and right bars, each 5 wide, closing in the area from about 90 to 135
    // across and 190 to 230 down.
    for (auto [x1, y1, x2, y2] : {std::array{85, 185, 140, 190}, {85, 230, 140, 235}, {85, 185, 90, 235}, {135, 185, 140, 235}})
        field.DrawBox(x1, y1, x2, y2, clGray, clGray);
    QStringList shown;
    QList<bool> plain;
    int clockAtFirstBox = -1;
    // Each box: note its text, let two virtual seconds pass, close it with Enter.
    QTimer closer;
    // The click below returns only when the last box is closed, so the boxes are handled from this
    // timer, which keeps firing inside their event loops.
    connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A tick may fall before the first box or between two of them; the next tick tries again.
        if (!box)
            return;
        shown.append(box->text());
        plain.append(box->icon() == QMessageBox::NoIcon && box->buttons().size() == 1 &&
                     box->windowTitle() == QStringLiteral("tst_shortcuts"));
        // Taken once, before any time is advanced, so the seconds spent in the first box count as
        // well.
        if (clockAtFirstBox < 0)
            clockAtFirstBox = f.form1->State().Elapsed;
        // Time moves while the box is still open, which is what shows that the box does not pause
        // the game.
        f.time.Advance(2000);
        QTest::keyClick(box, Qt::Key_Return);
    });
    closer.start(5);
    QPushButton* help = button == "BHilfeMP" ? f.Button("BHilfeMP") : f.Button("BHilfeSpiel");
    QTest::mouseClick(help, Qt::LeftButton);
    closer.stop();
    QCOMPARE(shown, texts);
    QVERIFY(!plain.contains(false));
    // With three boxes and a clock at 0 when the first opens, this expects 6; a crash or a pause
    // meanwhile would leave it lower.
    QCOMPARE(f.form1->State().Elapsed, clockAtFirstBox + 2 * int(texts.size()));
    // After the last box the window holds the focus again and hears the arrows.
    QTRY_COMPARE(QApplication::focusWidget(), f.form1.get());
    f.Press(Qt::Key_Up);
    QVERIFY(f.form1->GameModel().TickerAt(Game::TOb).Enabled());
}

QTEST_MAIN(TestShortcuts)
#include "tst_shortcuts.moc"
