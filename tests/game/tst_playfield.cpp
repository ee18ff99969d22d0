// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game.h"
#include "fakescreen.h"
#include "playfield.h"
#include "virtualtime.h"

#include <QTest>

// Checks the pixel field that movers and walls are drawn on: what DrawBox writes, what PixelAt
// reads back and which area is reported as changed. Apart from the wall test, which goes through a
// Game, each test draws on a fresh field of its own, which starts out white. Box ends are
// exclusive throughout, and whatever lies beyond the 700 by 400 pixels is cut off when drawing and
// reads as NoColour.
class TestPlayfield : public QObject {
    Q_OBJECT
private slots:
    void wallsAfterCreation_data();
    void wallsAfterCreation();
    void boxHasExclusiveEdgesAndOneRingOfOutline();
    void solidBoxHasNoOtherColour();
    void outsideReadsNoColour();
    void boxPastTheEdgeIsClipped();
    void drawingReportsOnlyTheChangedArea();
};

// The rows probe both sides of each border, so a wall one pixel too thick or too thin shows: the
// floor runs from 20 to 679 across and from 50 to 349 down.
void TestPlayfield::wallsAfterCreation_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<Colour>("colour");
    QTest::newRow("left wall") << 19 << 200 << clGray;
    QTest::newRow("floor by left wall") << 20 << 200 << clWhite;
    QTest::newRow("floor by right wall") << 679 << 200 << clWhite;
    QTest::newRow("right wall") << 680 << 200 << clGray;
    QTest::newRow("top wall") << 100 << 49 << clGray;
    QTest::newRow("floor by top wall") << 100 << 50 << clWhite;
    QTest::newRow("floor by bottom wall") << 100 << 349 << clWhite;
    QTest::newRow("bottom wall") << 100 << 350 << clGray;
    QTest::newRow("top-left corner") << 0 << 0 << clGray;
    QTest::newRow("bottom-right corner") << 699 << 399 << clGray;
}

void TestPlayfield::wallsAfterCreation()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(Colour, colour);
    // Declared before the game that is built from them, so that they outlive it.
    VirtualTime time;
    FakeScreen screen;
    FakeCrashSounds sounds;
    Game game(time, screen, sounds);
    game.DrawWalls();
    QCOMPARE(game.Field().PixelAt(x, y), colour);
}

void TestPlayfield::boxHasExclusiveEdgesAndOneRingOfOutline()
{
    Playfield field;
    field.DrawBox(100, 200, 120, 220, clBlack, clGreen);
    for (auto [x, y] : {std::pair{100, 200}, {119, 200}, {100, 219}, {119, 219}, {110, 200}})
        QCOMPARE(field.PixelAt(x, y), clBlack);
    // One pixel in from two opposite corners the fill has already begun, so the outline is one
    // pixel thick.
    QCOMPARE(field.PixelAt(101, 201), clGreen);
    QCOMPARE(field.PixelAt(118, 218), clGreen);
    QCOMPARE(field.PixelAt(120, 200), clWhite);
    QCOMPARE(field.PixelAt(100, 220), clWhite);
}

void TestPlayfield::solidBoxHasNoOtherColour()
{
    Playfield field;
    field.DrawBox(300, 100, 340, 140, clGray, clGray);
    for (int y = 100; y < 140; ++y)
        for (int x = 300; x < 340; ++x)
            QCOMPARE(field.PixelAt(x, y), clGray);
}

void TestPlayfield::outsideReadsNoColour()
{
    Playfield field;
    // One probe beyond each side. If pixels were looked up row by row without a range check, (700,
    // 0) would read the start of the next row, (0, 1).
    for (auto [x, y] : {std::pair{-1, 0}, {700, 0}, {0, 400}, {0, -1}}) {
        const Colour c = field.PixelAt(x, y);
        QCOMPARE(c, NoColour);
        // A scan that runs off the field must not take what it reads for a wall or for the square.
        QVERIFY(c != clGray && c != clBlack && c != clWhite);
    }
}

void TestPlayfield::boxPastTheEdgeIsClipped()
{
    Playfield field;
    // Only columns 690 to 699 and rows 390 to 399 are on the field. Column 700 of row 390 would be
    // (0, 391) if it wrapped.
    field.DrawBox(690, 390, 720, 420, clRed, clRed);
    QCOMPARE(field.PixelAt(699, 399), clRed);
    QCOMPARE(field.PixelAt(689, 399), clWhite);
    QCOMPARE(field.PixelAt(699, 389), clWhite);
    // Nothing wrapped into the next row's start.
    QCOMPARE(field.PixelAt(0, 391), clWhite);
}

void TestPlayfield::drawingReportsOnlyTheChangedArea()
{
    Playfield field;
    QList<PixelRect> changes;
    field.SetChangeListener([&](const PixelRect& r) { changes.append(r); });
    field.DrawBox(100, 200, 120, 220, clBlack, clGreen);
    field.DrawBox(-10, 390, 10, 410, clGray, clGray);
    // One report for each DrawBox, although outline and fill have different colours.
    QCOMPARE(changes.size(), 2);
    QCOMPARE((std::tuple{changes[0].x, changes[0].y, changes[0].width, changes[0].height}),
             (std::tuple{100, 200, 20, 20}));
    // The report is clipped too: from -10 to 10 only columns 0 to 9 remain, and from 390 to 410
    // only rows 390 to 399.
    QCOMPARE((std::tuple{changes[1].x, changes[1].y, changes[1].width, changes[1].height}),
             (std::tuple{0, 390, 10, 10}));
}

QTEST_GUILESS_MAIN(TestPlayfield)
#include "tst_playfield.moc"
