// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakemediaplayer.h"
#include "jukebox.h"
#include "jukeboxscreen.h"
#include "ticker.h"
#include "virtualtime.h"

#include <QTest>

namespace {

// Stands in for the window: the caption and the colour keep their last value, while the button
// calls are kept as a list, so that tests can check their order.
class FakeJukeboxScreen : public JukeboxScreen {
public:
    QString song;
    Colour loopColour = clRed;
    QStringList events; // enabling and focus releases, in order

    void SetSongCaption(const QString& caption) override { song = caption; }
    void SetLoopColour(Colour colour) override { loopColour = colour; }
    void SetButtonEnabled(Button button, bool enabled) override
    {
        events.append(QStringLiteral("%1 %2").arg(Name(button), enabled ? "on" : "off"));
    }
    void ReleaseButtonFocus(Button button) override { events.append(QStringLiteral("release ") + Name(button)); }

    static QString Name(Button button)
    {
        return button == PauseButton ? "BPause" : button == NextButton ? "BVor" : "BZurueck";
    }
};

// The jukebox is built from references to the three members above it, so it must stay last: it is
// then made after them and destroyed before them.
struct JukeboxFixture {
    VirtualTime time;
    FakeMediaPlayer music;
    FakeJukeboxScreen screen;
    Jukebox jukebox{music, time, screen};
};

} // namespace

class TestJukebox : public QObject {
    Q_OBJECT
private slots:
    void preparationOpensTheFirstSongSilently();
    void songTables_data();
    void songTables();
    void loopTogglesColourAndButtonsInOrder();
    void endOfPlayRepeatsOnlyWithTheLoop();
    void pauseTogglesAndReleasesFocus();
    void nestedChangePlaysTheSongChosenLast();
    void missingSongSilencesTheJukebox();
};

// The first song is opened, but the caption still invites the player to choose one: no title is
// shown until a button is clicked.
void TestJukebox::preparationOpensTheFirstSongSilently()
{
    JukeboxFixture f;
    f.jukebox.PrepareMusic();
    QCOMPARE(f.jukebox.Song().SongIndex, 1);
    QCOMPARE(f.jukebox.Song().SongPath, QStringLiteral("Musik/Quillomere - Chickens"));
    QCOMPARE(f.screen.song, QStringLiteral("Song wählen"));
    QCOMPARE(f.music.openFile, QStringLiteral("Musik/Quillomere - Chickens.mp3"));
    QVERIFY(!f.music.playing);
    QVERIFY(!f.jukebox.LoopOn());
    f.jukebox.BPauseClick(); // nothing plays, so the toggle does nothing
    QVERIFY(!f.music.playing && !f.music.paused);
}

// Each row starts from a freshly prepared jukebox and clicks its whole key string. The title
// depends on the direction of the last click as well as on the index: index 3 is "Tobrek and Marzo
// Theme" when reached by ">>" but "Who Likes to Party" when reached by "<<". The row ">>><" turns
// round at 4 and so gets the backward title for 3.
void TestJukebox::songTables_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("title");
    QTest::newRow(">") << ">" << 2 << "Quillomere - Adventures in Pixels";
    QTest::newRow(">>") << ">>" << 3 << "Tobrek and Marzo Theme";
    QTest::newRow(">>>") << ">>>" << 4 << "Quillomere - Chickens";
    QTest::newRow(">>>>") << ">>>>" << 1 << "Who Likes to Party";
    QTest::newRow(">>>>>") << ">>>>>" << 2 << "Quillomere - Adventures in Pixels";
    QTest::newRow("<") << "<" << 4 << "Tobrek and Marzo Theme";
    QTest::newRow("<<") << "<<" << 3 << "Who Likes to Party";
    QTest::newRow("<<<") << "<<<" << 2 << "Quillomere - Adventures in Pixels";
    QTest::newRow("<<<<") << "<<<<" << 1 << "Quillomere - Chickens";
    QTest::newRow(">>><") << ">>><" << 3 << "Who Likes to Party";
}

void TestJukebox::songTables()
{
    QFETCH(QString, keys);
    QFETCH(int, index);
    QFETCH(QString, title);
    JukeboxFixture f;
    f.jukebox.PrepareMusic();
    for (QChar key : keys)
        key == '>' ? f.jukebox.BVorClick() : f.jukebox.BZurueckClick();
    QCOMPARE(f.jukebox.Song().SongIndex, index);
    QCOMPARE(f.screen.song, title);
    QCOMPARE(f.music.openFile, QStringLiteral("Musik/") + title + QStringLiteral(".mp3"));
    QVERIFY(f.music.playing);
    // Each change stopped the song before, waited 100 ms, then opened and played.
    QCOMPARE(f.time.Now(), 101 * keys.size());
    // Entry 0 is the open from the preparation, so entries 1 to 3 belong to the first click. The
    // file name is taken from the entry itself, past the five characters of "open ", so this
    // checks the order of the steps and not which song it was.
    QCOMPARE(f.music.commands.mid(1, 3), (QStringList{"stop", "open " + f.music.commands[2].mid(5), "play"}));
}

void TestJukebox::loopTogglesColourAndButtonsInOrder()
{
    JukeboxFixture f;
    f.jukebox.PrepareMusic();
    f.jukebox.LLoopClick();
    QVERIFY(f.jukebox.LoopOn());
    QCOMPARE(f.screen.loopColour, clBlue);
    QCOMPARE(f.screen.events, (QStringList{"BPause off", "BVor off", "BZurueck off"}));
    // Cleared so that the second comparison sees the events of the second click alone.
    f.screen.events.clear();
    f.jukebox.LLoopClick();
    QVERIFY(!f.jukebox.LoopOn());
    QCOMPARE(f.screen.loopColour, clRed);
    QCOMPARE(f.screen.events, (QStringList{"BPause on", "BVor on", "BZurueck on"}));
}

// The test calls the notification itself in place of a song reaching its end. With the loop on,
// the same song is played again without being opened anew; with it off, the player is stopped.
void TestJukebox::endOfPlayRepeatsOnlyWithTheLoop()
{
    JukeboxFixture f;
    f.jukebox.PrepareMusic();
    f.jukebox.BVorClick();
    f.jukebox.LLoopClick();
    f.music.commands.clear();
    f.jukebox.MPMusikNotify();
    QCOMPARE(f.music.commands, QStringList{"play"});
    f.jukebox.LLoopClick();
    f.jukebox.MPMusikNotify();
    QCOMPARE(f.music.commands, (QStringList{"play", "stop"}));
    QVERIFY(!f.music.playing);
}

void TestJukebox::pauseTogglesAndReleasesFocus()
{
    JukeboxFixture f;
    f.jukebox.PrepareMusic();
    f.jukebox.BVorClick();
    f.screen.events.clear();
    f.jukebox.BPauseClick();
    QVERIFY(f.music.paused);
    f.jukebox.BPauseClick();
    QVERIFY(f.music.playing);
    QCOMPARE(f.screen.events, (QStringList{"release BPause", "release BPause"}));
}

// The first click goes from song 1 to 2, stops the music and waits. After 50 ms the ticker clicks
// again inside that wait: the inner click goes on to 3, waits in its turn, opens 3 and plays it.
// Back in the outer click, the open uses the index as it is now, 3 and not 2. Hence two stops in a
// row, then the same open and play twice.
void TestJukebox::nestedChangePlaysTheSongChosenLast()
{
    JukeboxFixture f;
    f.jukebox.PrepareMusic();
    bool once = false;
    // The callback needs the ticker it belongs to, which does not exist yet when the lambda is
    // written. The pointer is set before the click that lets time pass.
    Ticker* self = nullptr;
    Ticker second(f.time, 50, true, [&] {
        // Switched off before the inner click, whose own wait would otherwise let the ticker fire
        // again.
        self->SetEnabled(false);
        if (!once) {
            once = true;
            f.jukebox.BVorClick();
        }
    });
    self = &second;
    f.jukebox.BVorClick(); // the second ">" arrives during this one's wait
    QCOMPARE(f.jukebox.Song().SongIndex, 3);
    QCOMPARE(f.screen.song, QStringLiteral("Tobrek and Marzo Theme"));
    QCOMPARE(f.music.openFile, QStringLiteral("Musik/Tobrek and Marzo Theme.mp3"));
    QVERIFY(f.music.playing);
    QCOMPARE(f.music.commands.mid(1), (QStringList{"stop", "stop", "open Musik/Tobrek and Marzo Theme.mp3", "play",
                                                   "open Musik/Tobrek and Marzo Theme.mp3", "play"}));
}

void TestJukebox::missingSongSilencesTheJukebox()
{
    JukeboxFixture f;
    f.jukebox.PrepareMusic();
    f.music.missing = QStringList{"Musik/Quillomere - Adventures in Pixels.mp3"};
    try {
        f.jukebox.BVorClick();
        QFAIL("the open should have failed");
    } catch (const Failure& failure) {
        QVERIFY(failure.Text().contains("Adventures in Pixels"));
    }
    // The steps before the open took effect; the player stays closed.
    QCOMPARE(f.jukebox.Song().SongIndex, 2);
    QCOMPARE(f.screen.song, QStringLiteral("Quillomere - Adventures in Pixels"));
    QVERIFY(f.music.openFile.isEmpty());

    f.screen.events.clear();
    // All three clicks must throw before they change anything, which the checks after the loop
    // confirm: the index is still 2 and no event was recorded.
    for (auto click : {&Jukebox::BVorClick, &Jukebox::BZurueckClick, &Jukebox::BPauseClick}) {
        try {
            (f.jukebox.*click)();
            QFAIL("a closed player must refuse");
        } catch (const Failure& failure) {
            QCOMPARE(failure.Text(), QStringLiteral("Kein MCI-Gerät geöffnet"));
        }
    }
    QCOMPARE(f.jukebox.Song().SongIndex, 2);
    QVERIFY(f.screen.events.isEmpty()); // not even the focus was released
    // The loop can be switched without an open player.
    f.jukebox.LLoopClick();
    QVERIFY(f.jukebox.LoopOn());
    QCOMPARE(f.screen.loopColour, clBlue);
}

QTEST_GUILESS_MAIN(TestJukebox)
#include "tst_jukebox.moc"
