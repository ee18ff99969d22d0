// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "alltickers.h"
#include "fakescreen.h"
#include "fieldchecks.h"
#include "game.h"
#include "movershape.h"
#include "virtualtime.h"

#include <QPoint>
#include <QRect>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

// Puts the movers through single steps and timed runs, then checks their position, their direction
// and the pixels they leave on the field. Each test builds an Arena, whose game gets its time,
// screen, sounds and seeds from objects the test controls. A mover is put in place, then StepMover
// moves it, Tick runs a ticker's handler, or the virtual clock is advanced until a ticker fires.
// The tests hold references into the live game state, so they read new values without fetching the
// mover again. What a step does depends on the pixels along the mover's leading line: gray turns
// it, black ends the game.
const char* const MoverNames[MoverCount] = {"H1", "H2", "H3", "H4", "H5", "H6", "HV1", "HV2"};

// A walled arena. Nothing ticks unless a test advances time or switches a
// ticker on, so most tests call the step handlers by hand.
struct Arena {
    // The first three members must stay above game: it is built from them, so they have to exist
    // before it and be destroyed after it.
    VirtualTime time;
    FakeScreen screen;
    FakeCrashSounds sounds;
    std::uint32_t seed = 1;
    // With the default step the seeds run 1, 2, 3 and so on, which makes every run repeatable; a
    // step of 0 hands out the same seed each time.
    std::uint32_t seedStep = 1;
    int seedsDrawn = 0;
    // The lambda captures this, so an Arena must stay where it was built: a copied or moved one
    // would still draw its seeds from the old object.
    Game game{time, screen, sounds, [this] { return NextSeed(); }};

    Arena() { game.DrawWalls(); }

    std::uint32_t NextSeed()
    {
        ++seedsDrawn;
        const std::uint32_t value = seed;
        seed += seedStep;
        return value;
    }

    // Overwrites the mover's whole state but draws nothing, so the box appears on the field only
    // with its next step. The returned reference points into the game's state and follows later
    // steps.
    Mover& Put(MoverIndex index, int x, int y, int dir)
    {
        Mover& m = Game::ForTests(game).State().Movers[index];
        m = {x, y, DirCode(dir)};
        return m;
    }

    // The first game with the square at (100, 200) and every ticker off.
    void StartStill()
    {
        // The start has to come before the loop, so that tickers it switches on are stopped again.
        game.BStartClick();
        for (Ticker* t : AllTickers(game))
            t->SetEnabled(false);
    }

    bool Crashed() const { return !sounds.played.isEmpty(); }
};

int SideOf(MoverIndex index)
{
    return MoverShapes[index].Size;
}

// Counts only inside the walls, x 20 to 679 and y 50 to 349, so that wall pixels, which are gray
// as well, don't add to a mover's box.
int GrayOnTheFloor(const Playfield& field)
{
    int count = 0;
    for (int y = 50; y < 350; ++y)
        for (int x = 20; x < 680; ++x)
            count += field.PixelAt(x, y) == clGray;
    return count;
}

// Gives the place one 5-pixel step away. Anything other than down, up or left counts as right,
// DirNone included, so callers must pass a real direction.
QPoint Moved(int x, int y, int dir)
{
    switch (dir) {
    case DirDown:
        return {x, y + 5};
    case DirUp:
        return {x, y - 5};
    case DirLeft:
        return {x - 5, y};
    default:
        return {x + 5, y};
    }
}

int Opposite(int dir)
{
    return dir == DirDown ? DirUp : dir == DirUp ? DirDown : dir == DirLeft ? DirRight : DirLeft;
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data is no test of
// its own: it supplies the rows for the slot of the same name. Since each test builds its own
// Arena, none depends on what an earlier one left behind.
class TestMovers : public QObject {
    Q_OBJECT
private slots:
    void dirNoneRedrawsInPlaceWithoutScanning_data();
    void dirNoneRedrawsInPlaceWithoutScanning();
    void moversStandUntilTheFirstRandomTick();
    void stepBesideTheWalls_data();
    void stepBesideTheWalls();
    void crashScanFindsTheDiagonalPixel_data();
    void crashScanFindsTheDiagonalPixel();
    void crashingMoverFinishesItsStepOverTheSquare();
    void grayAndBlackOnOneLineTurnsWithoutCrash_data();
    void grayAndBlackOnOneLineTurnsWithoutCrash();
    void chaserSteering_data();
    void chaserSteering();
    void hv1GoesDownThenLeftIntoTheSquare();
    void hv2GoesRightThenUpAndCrashesAt220();
    void blockedChaserWaitsUntilTheWayIsFree();
    void randomTickerTurnsOnlyH1ToH5();
    void randomDirectionsComeFromTheSeed();
    void h6OnlyMovesVertically();
};

// With no direction a step scans nothing, so neither the gray nor the black
// ring hugging the box's leading lines turns it or ends a game.
void TestMovers::dirNoneRedrawsInPlaceWithoutScanning_data()
{
    QTest::addColumn<Colour>("ring");
    QTest::newRow("black all round") << clBlack;
    QTest::newRow("gray all round") << clGray;
}

void TestMovers::dirNoneRedrawsInPlaceWithoutScanning()
{
    QFETCH(Colour, ring);
    Arena a;
    // The end coordinates are exclusive, so the ring lies on rows and columns 199 and 240 and
    // encloses exactly the 40 by 40 pixels of H1 at (200, 200). The inside starts white, so
    // finding it gray afterwards proves that the step drew the box.
    Game::ForTests(a.game).Field().DrawBox(199, 199, 241, 241, ring, clWhite);
    const Mover& h1 = a.Put(H1, 200, 200, DirNone);
    Game::ForTests(a.game).StepMover(H1);
    QCOMPARE((QList<int>{h1.X, h1.Y, h1.Dir}), (QList<int>{200, 200, DirNone}));
    QVERIFY(BoxIs(a.game.Field(), 200, 200, 40, clGray));
    // This pixel touches the box only at its bottom-right corner; keeping the ring's colour shows
    // that the redraw did not spill over.
    QCOMPARE(a.game.Field().PixelAt(240, 240), ring);
    QVERIFY(!a.Crashed());
}

void TestMovers::moversStandUntilTheFirstRandomTick()
{
    Arena a;
    a.game.PlaceMovers();
    const QPoint places[] = {{500, 300}, {200, 300}, {100, 300}, {360, 300}};
    // One millisecond short of the random ticker's first tick at 1000 ms. The other tickers may
    // have run by then, but with DirNone they only redraw the boxes in place.
    a.time.Advance(999);
    for (MoverIndex index : {H1, H2, H3, H4}) {
        const Mover& m = a.game.State().Movers[index];
        QCOMPARE(QPoint(m.X, m.Y), places[index]);
        QCOMPARE(m.Dir, int(DirNone));
        QVERIFY(BoxIs(a.game.Field(), m.X, m.Y, SideOf(index), clGray));
    }
    a.time.Advance(1);
    // The range check relies on the four directions having consecutive codes from DirDown to
    // DirRight. H5 is checked only here, not for its starting place.
    for (MoverIndex index : {H1, H2, H3, H4, H5})
        QVERIFY(a.game.State().Movers[index].Dir >= DirDown && a.game.State().Movers[index].Dir <= DirRight);
}

// Each row gives a start and the expected end; the same place twice means the mover turned without
// moving. Whether it sticks to a wall it runs along depends on the far end of its leading line. H1
// at (500, 310) going left reads column 499 down to row 350, which is wall, so it turns. Along the
// top wall the line starts at row 50, just below the wall, so it slides.
void TestMovers::stepBesideTheWalls_data()
{
    QTest::addColumn<int>("mover");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<int>("dir");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("toDir");
    // Test data must be streamed in exactly the type of its column, hence the conversion of the
    // enum to int.
    const auto row = [](const char* name, MoverIndex m, QPoint from, int dir, QPoint to, int toDir) {
        QTest::newRow(name) << int(m) << from << dir << to << toDir;
    };
    row("H1 down onto the bottom wall turns", H1, {500, 310}, DirDown, {500, 310}, DirUp);
    row("H1 leaves the bottom wall upwards", H1, {500, 310}, DirUp, {500, 305}, DirUp);
    row("H1 left along the bottom wall sticks", H1, {500, 310}, DirLeft, {500, 310}, DirRight);
    row("H1 right along the bottom wall sticks", H1, {500, 310}, DirRight, {500, 310}, DirLeft);
    row("H2 down along the right wall sticks", H2, {640, 200}, DirDown, {640, 200}, DirUp);
    row("H2 up along the right wall sticks", H2, {640, 200}, DirUp, {640, 200}, DirDown);
    row("H1 left along the top wall slides", H1, {500, 50}, DirLeft, {495, 50}, DirLeft);
    row("H1 down along the left wall slides", H1, {20, 200}, DirDown, {20, 205}, DirDown);
    row("H5 up along the right wall sticks", H5, {670, 200}, DirUp, {670, 200}, DirDown);
    row("HV2 left along the bottom wall sticks", HV2, {500, 320}, DirLeft, {500, 320}, DirRight);
    // The 20-pixel sideways scans leave out the diagonal pixel in the wall.
    row("H3 left along the bottom wall slides", H3, {500, 330}, DirLeft, {495, 330}, DirLeft);
    row("H3 right along the bottom wall slides", H3, {500, 330}, DirRight, {505, 330}, DirRight);
    row("H4 left along the bottom wall slides", H4, {500, 330}, DirLeft, {495, 330}, DirLeft);
    // H4 differs from H3 here: going right, its scan for gray does include the diagonal pixel at
    // row 350, so it turns.
    row("H4 right along the bottom wall sticks", H4, {500, 330}, DirRight, {500, 330}, DirLeft);
    row("HV1 right along the bottom wall slides", HV1, {500, 330}, DirRight, {505, 330}, DirRight);
    row("H3 leaves the corner to the left", H3, {660, 330}, DirLeft, {655, 330}, DirLeft);
    row("H4 leaves the corner to the left", H4, {660, 330}, DirLeft, {655, 330}, DirLeft);
    // In this corner both the right and the bottom edge touch a wall. H1 at (640, 310) ends at
    // column 679 and row 349, so even going up it reads row 309 as far as column 680, which is
    // wall. Every direction therefore turns it on the spot.
    for (auto [index, corner] : {std::pair{H1, QPoint(640, 310)}, {H5, QPoint(670, 340)}})
        for (int dir = DirDown; dir <= DirRight; ++dir)
            QTest::addRow("%s trapped in the corner, dir %d", MoverNames[index], dir)
                << int(index) << corner << dir << corner << Opposite(dir);
}

// A step that turns neither moves nor draws the box; one that moves leaves
// exactly the box at its new place.
void TestMovers::stepBesideTheWalls()
{
    QFETCH(int, mover);
    QFETCH(QPoint, from);
    QFETCH(int, dir);
    QFETCH(QPoint, to);
    QFETCH(int, toDir);
    Arena a;
    const auto index = MoverIndex(mover);
    const Mover& m = a.Put(index, from.x(), from.y(), dir);
    Game::ForTests(a.game).StepMover(index);
    QCOMPARE(QPoint(m.X, m.Y), to);
    QCOMPARE(m.Dir, toDir);
    const int side = SideOf(index);
    // Put drew nothing, so a mover that turned must leave no gray on the floor at all. After a
    // move the count is the full box, 1600 pixels for H1; together with BoxIs this rules out a
    // trail or a stray pixel.
    QCOMPARE(GrayOnTheFloor(a.game.Field()), to == from ? 0 : side * side);
    if (to != from)
        QVERIFY(BoxIs(a.game.Field(), to.x(), to.y(), side, clGray));
}

void TestMovers::crashScanFindsTheDiagonalPixel_data()
{
    QTest::addColumn<int>("mover");
    QTest::addColumn<int>("dir");
    // The loop counts in int because a plain enum has no increment operator.
    for (int index = H1; index < MoverCount; ++index) {
        QTest::addRow("%s down", MoverNames[index]) << index << int(DirDown);
        QTest::addRow("%s right", MoverNames[index]) << index << int(DirRight);
    }
}

// The square's top-left pixel touches the mover's bottom-right corner only
// diagonally; that pixel still lies on the leading line down and right.
void TestMovers::crashScanFindsTheDiagonalPixel()
{
    QFETCH(int, mover);
    QFETCH(int, dir);
    Arena a;
    a.StartStill();
    const auto index = MoverIndex(mover);
    const int side = SideOf(index);
    // For H1 with its side of 40 this is (60, 160): the box ends at (99, 199), one pixel
    // diagonally from the square at (100, 200).
    const Mover& m = a.Put(index, 100 - side, 200 - side, dir);
    Game::ForTests(a.game).StepMover(index);
    QVERIFY(!a.game.State().Running);
    QCOMPARE(a.sounds.played, QList<int>{0});
    // The crash turned the outline white and left the inside red. The pixel can still be read
    // because the finished step passes beside it: H1 going down then covers columns 60 to 99, and
    // going right rows 160 to 199.
    QCOMPARE(a.game.Field().PixelAt(100, 200), clWhite);
    QCOMPARE(a.game.Field().PixelAt(110, 210), clRed);
    QCOMPARE(QPoint(m.X, m.Y), Moved(100 - side, 200 - side, dir));
}

// The first black pixel ends the game and whitens the outline, so the other
// nineteen on the line call nothing more; the mover then moves over the
// edge of the red square, and with every ticker off nothing changes after.
void TestMovers::crashingMoverFinishesItsStepOverTheSquare()
{
    Arena a;
    a.StartStill();
    Game::ForTests(a.game).TickerAt(Game::TH1).SetEnabled(true);
    // The box ends at row 199, so its leading line is row 200 from column 90 on. It crosses the
    // square's whole top outline, columns 100 to 119, which makes twenty black pixels.
    const Mover& h1 = a.Put(H1, 90, 160, DirDown);
    a.time.Advance(40);
    QCOMPARE(a.sounds.played, QList<int>{0});
    // The focus is counted as well as the sound, since a second game over from the same line would
    // raise both.
    QCOMPARE(a.screen.nameFocuses, 1);
    QCOMPARE(QPoint(h1.X, h1.Y), QPoint(90, 165));
    // H1 now covers rows 165 to 204, so row 204 shows its gray over the square and row 205 is the
    // first that is still red.
    QCOMPARE(a.game.Field().PixelAt(110, 204), clGray);
    QCOMPARE(a.game.Field().PixelAt(110, 205), clRed);
    QVERIFY(!a.game.TickerAt(Game::TH1).Enabled());
    a.time.Advance(2000);
    QCOMPARE(QPoint(h1.X, h1.Y), QPoint(90, 165));
}

// Gray anywhere on the line must win over black, whichever is read first. From x = 70 H1 meets
// gray at columns 70 to 79 before black at 100; from x = 90 it meets black at 100 to 119 before
// gray at 120.
void TestMovers::grayAndBlackOnOneLineTurnsWithoutCrash_data()
{
    QTest::addColumn<int>("h1X");
    QTest::addColumn<QRect>("grayBox");
    // H1 going down reads row 200, where the square's top outline is black.
    QTest::newRow("gray before black") << 70 << QRect(60, 200, 20, 40);
    QTest::newRow("gray after black") << 90 << QRect(120, 200, 20, 40);
}

void TestMovers::grayAndBlackOnOneLineTurnsWithoutCrash()
{
    QFETCH(int, h1X);
    QFETCH(QRect, grayBox);
    Arena a;
    a.StartStill();
    // QRect's right() and bottom() name the last pixel inside, while DrawBox wants the first one
    // outside, hence the + 1: the box at 60 with width 20 has right() 79 and is drawn up to 80.
    Game::ForTests(a.game).Field().DrawBox(grayBox.left(), grayBox.top(), grayBox.right() + 1, grayBox.bottom() + 1, clGray, clGray);
    const Mover& h1 = a.Put(H1, h1X, 160, DirDown);
    Game::ForTests(a.game).StepMover(H1);
    QCOMPARE((QList<int>{h1.X, h1.Y, h1.Dir}), (QList<int>{h1X, 160, DirUp}));
    QVERIFY(a.game.State().Running);
    QVERIFY(!a.Crashed());
    QCOMPARE(a.game.Field().PixelAt(100, 200), clBlack);
}

// The rows that are off in both axes show which one goes first. HV1 at (600, 150) is right of and
// above the square and goes down, so height comes first; HV2 at (60, 300) is left of and below it
// and goes right. HV2 is 30 wide against the square's 20, so it is centred at x = 95, not 100.
void TestMovers::chaserSteering_data()
{
    QTest::addColumn<int>("mover");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<int>("dir");
    // The square stands at (100, 200); the last test that holds wins.
    const auto row = [](const char* name, MoverIndex m, QPoint from, int dir) {
        QTest::newRow(name) << int(m) << from << dir;
    };
    row("HV1 right of and above: down", HV1, {600, 150}, DirDown);
    row("HV1 right of, level: left", HV1, {600, 200}, DirLeft);
    row("HV1 left of, level: right", HV1, {50, 200}, DirRight);
    row("HV1 left of and below: up", HV1, {50, 250}, DirUp);
    row("HV1 straight above: down", HV1, {100, 100}, DirDown);
    row("HV2 left of and below: right", HV2, {60, 300}, DirRight);
    row("HV2 centred below: up", HV2, {95, 300}, DirUp);
    row("HV2 centred above: down", HV2, {95, 100}, DirDown);
    row("HV2 five right of centre: left", HV2, {100, 300}, DirLeft);
    row("HV2 five left of centre: right", HV2, {90, 300}, DirRight);
}

// One step on open floor: the steering's direction, and a move that way.
void TestMovers::chaserSteering()
{
    QFETCH(int, mover);
    QFETCH(QPoint, from);
    QFETCH(int, dir);
    Arena a;
    a.StartStill();
    const auto index = MoverIndex(mover);
    // It starts without a direction, so the one found after the tick can only come from the
    // steering.
    const Mover& m = a.Put(index, from.x(), from.y(), DirNone);
    Game::ForTests(a.game).Tick(index == HV1 ? Game::THV1 : Game::THV2);
    QCOMPARE(m.Dir, dir);
    QCOMPARE(QPoint(m.X, m.Y), Moved(from.x(), from.y(), dir));
}

// HV1 levels its top row with the square's first, then runs at its side.
void TestMovers::hv1GoesDownThenLeftIntoTheSquare()
{
    Arena a;
    a.StartStill();
    Game::ForTests(a.game).TickerAt(Game::THV1).SetEnabled(true);
    const Mover& hv1 = a.game.State().Movers[HV1];
    QCOMPARE(QPoint(hv1.X, hv1.Y), QPoint(600, 150));
    // Ten steps of 5 pixels take it from row 150 to row 200, level with the square.
    for (int step = 1; step <= 10; ++step) {
        a.time.Advance(100);
        QCOMPARE(QPoint(hv1.X, hv1.Y), QPoint(600, 150 + 5 * step));
        QCOMPARE(hv1.Dir, int(DirDown));
    }
    QVERIFY(BoxIs(a.game.Field(), 600, 200, 20, clGray));
    // The column through the middle of its way down must be white again: each step has to erase
    // the rows it leaves.
    for (int y = 150; y < 200; ++y)
        QCOMPARE(a.game.Field().PixelAt(610, y), clWhite);
    // At x = 120 HV1 stands right against the square, whose last column is 119, and the game still
    // runs. The next step reads that column, finds black and crashes, but finishes its move to
    // 115.
    for (int x = 595; x >= 120; x -= 5) {
        a.time.Advance(100);
        QCOMPARE(QPoint(hv1.X, hv1.Y), QPoint(x, 200));
        QCOMPARE(hv1.Dir, int(DirLeft));
    }
    QVERIFY(a.game.State().Running);
    a.time.Advance(100);
    QVERIFY(!a.game.State().Running);
    QCOMPARE(QPoint(hv1.X, hv1.Y), QPoint(115, 200));
    QCOMPARE(a.sounds.played, QList<int>{0});
}

// HV2 centres its 30 columns over the square, then climbs at its bottom edge.
void TestMovers::hv2GoesRightThenUpAndCrashesAt220()
{
    Arena a;
    a.StartStill();
    Game::ForTests(a.game).TickerAt(Game::THV2).SetEnabled(true);
    const Mover& hv2 = a.game.State().Movers[HV2];
    // Seven steps of 5 pixels bring it from x = 60 to 95, where its centre is in line with the
    // square's.
    for (int step = 1; step <= 7; ++step) {
        a.time.Advance(250);
        QCOMPARE(QPoint(hv2.X, hv2.Y), QPoint(60 + 5 * step, 300));
    }
    // At y = 220 it touches the square's bottom row, 219, without a crash; only the next step
    // reads that row, and it still ends at 215.
    for (int y = 295; y >= 220; y -= 5) {
        a.time.Advance(250);
        QCOMPARE(QPoint(hv2.X, hv2.Y), QPoint(95, y));
        QCOMPARE(hv2.Dir, int(DirUp));
    }
    QVERIFY(a.game.State().Running);
    a.time.Advance(250);
    QVERIFY(!a.game.State().Running);
    QCOMPARE(QPoint(hv2.X, hv2.Y), QPoint(95, 215));
}

// HV1's way to the square is blocked by H1: it turns back at every step
// without moving, and goes on once H1 has moved out of its rows.
void TestMovers::blockedChaserWaitsUntilTheWayIsFree()
{
    Arena a;
    a.StartStill();
    Mover& h1 = a.Put(H1, 240, 180, DirNone);
    // A step without a direction draws H1 where it stands. Without this there would be no gray for
    // HV1 to run into.
    Game::ForTests(a.game).StepMover(H1);
    const Mover& hv1 = a.Put(HV1, 300, 200, DirNone);
    for (int step = 0; step < 4; ++step)
        Game::ForTests(a.game).Tick(Game::THV1);
    QCOMPARE(hv1.X, 280);
    // At x = 280 it stands against H1's last column, 279. Each tick steers it left, the step finds
    // gray and turns it right, and the next tick steers it left again.
    for (int step = 0; step < 3; ++step) {
        Game::ForTests(a.game).Tick(Game::THV1);
        QCOMPARE(QPoint(hv1.X, hv1.Y), QPoint(280, 200));
        QCOMPARE(hv1.Dir, int(DirRight));
    }
    QVERIFY(BoxIs(a.game.Field(), 240, 180, 40, clGray));
    h1.Dir = DirUp;
    // Four steps are needed: at y = 165 H1 still reaches down to row 204, at 160 it ends at row
    // 199, just above HV1's top row.
    for (int step = 0; step < 4; ++step)
        Game::ForTests(a.game).StepMover(H1);
    QCOMPARE(h1.Y, 160);
    Game::ForTests(a.game).Tick(Game::THV1);
    QCOMPARE(QPoint(hv1.X, hv1.Y), QPoint(275, 200));
    QCOMPARE(hv1.Dir, int(DirLeft));
    QVERIFY(a.game.State().Running);
}

// Also while every ticker is off (after a crash) the directions are drawn.
void TestMovers::randomTickerTurnsOnlyH1ToH5()
{
    Arena a;
    a.game.BStartClick();
    a.game.GameOver();
    auto& movers = Game::ForTests(a.game).State().Movers;
    // The directions are cleared first, so that a valid one afterwards proves this tick set it.
    for (MoverIndex index : {H1, H2, H3, H4, H5})
        movers[index].Dir = DirNone;
    a.Put(H6, 340, 280, DirUp);
    a.Put(HV1, 600, 150, DirLeft);
    a.Put(HV2, 60, 300, DirRight);
    const int seedsBefore = a.seedsDrawn;
    Game::ForTests(a.game).Tick(Game::TRi);
    // One seed serves all five movers; a draw for each of them would count five.
    QCOMPARE(a.seedsDrawn, seedsBefore + 1);
    for (MoverIndex index : {H1, H2, H3, H4, H5})
        QVERIFY2(movers[index].Dir >= DirDown && movers[index].Dir <= DirRight, MoverNames[index]);
    QCOMPARE((QList<int>{movers[H6].X, movers[H6].Y, movers[H6].Dir}), (QList<int>{340, 280, DirUp}));
    QCOMPARE((QList<int>{movers[HV1].X, movers[HV1].Y, movers[HV1].Dir}), (QList<int>{600, 150, DirLeft}));
    QCOMPARE((QList<int>{movers[HV2].X, movers[HV2].Y, movers[HV2].Dir}), (QList<int>{60, 300, DirRight}));
}

// Re-seeded at every tick: one seed gives one set of directions, and fresh
// seeds give every mover every direction.
void TestMovers::randomDirectionsComeFromTheSeed()
{
    Arena fixed;
    fixed.seedStep = 0;
    const auto directions = [](const GameState& s) {
        return QList<int>{s.Movers[H1].Dir, s.Movers[H2].Dir, s.Movers[H3].Dir, s.Movers[H4].Dir, s.Movers[H5].Dir};
    };
    // The comparison value is taken after a first tick, because before it the movers have no
    // random direction yet.
    Game::ForTests(fixed.game).Tick(Game::TRi);
    const QList<int> first = directions(fixed.game.State());
    for (int tick = 0; tick < 5; ++tick) {
        Game::ForTests(fixed.game).Tick(Game::TRi);
        QCOMPARE(directions(fixed.game.State()), first);
    }

    Arena fresh;
    QList<QSet<int>> seen(5);
    // The seeds are 1 to 60 in every run, so the result is fixed and the test can't fail by
    // chance. The exact set comparison below also rules out DirNone.
    for (int tick = 0; tick < 60; ++tick) {
        Game::ForTests(fresh.game).Tick(Game::TRi);
        const QList<int> now = directions(fresh.game.State());
        for (int i = 0; i < 5; ++i)
            seen[i].insert(now[i]);
    }
    for (const QSet<int>& dirs : seen)
        QCOMPARE(dirs, (QSet<int>{DirDown, DirUp, DirLeft, DirRight}));
}

// After a crash the playfield holds no black, so nothing can end the game
// while H6 runs through many random ticks and restarts.
void TestMovers::h6OnlyMovesVertically()
{
    Arena a;
    a.game.PlaceMovers();
    a.game.BStartClick();
    a.game.GameOver();
    const Mover& h6 = a.game.State().Movers[H6];
    // The extremes are kept across all three restarts.
    int top = h6.Y;
    int bottom = h6.Y;
    for (int restart = 0; restart < 3; ++restart) {
        a.game.BBNeuClick();
        Game::ForTests(a.game).TickerAt(Game::TH6).SetEnabled(true);
        const int seedsBefore = a.seedsDrawn;
        for (int tick = 0; tick < 300; ++tick) {
            a.time.Advance(15);
            QCOMPARE(h6.X, 340);
            QVERIFY(h6.Dir == DirUp || h6.Dir == DirDown);
            top = std::min(top, h6.Y);
            bottom = std::max(bottom, h6.Y);
        }
        // 300 advances of 15 ms make 4500 ms, which hold at least four random ticks at one each
        // 1000 ms. This shows that random ticks really came while H6 was running.
        QVERIFY(a.seedsDrawn >= seedsBefore + 4);
    }
    // Guards against an H6 that never moves, which would pass the checks in the loop.
    QVERIFY(bottom - top >= 100);
}

QTEST_GUILESS_MAIN(TestMovers)
#include "tst_movers.moc"
