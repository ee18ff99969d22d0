// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenarea.h"

#include <QTest>

// The main window's frame at its own place, and the score dialog's.
namespace {
// Left 214 plus width 870 puts the right edge at 1084, and top 300 plus height 597 puts the bottom
// at 897; the expected places below follow from these two sums.
const QRect MainWindow(214, 300, 870, 597);
const QRect ScoreDialog(52, 262, 317, 216);
} // namespace

// Each test runs once per row of its _data slot, and QFETCH finds a column by its name, so the
// names must agree in both.
class TestScreenArea : public QObject {
    Q_OBJECT
private slots:
    void placeInside_data();
    void placeInside();
    void areaOf_data();
    void areaOf();
};

void TestScreenArea::placeInside_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("1920x1080: stays") << MainWindow << QRect(0, 0, 1920, 1080) << QPoint(214, 300);
    QTest::newRow("4K: stays") << MainWindow << QRect(0, 0, 3840, 2160) << QPoint(214, 300);
    QTest::newRow("exactly to the edge: stays") << MainWindow << QRect(0, 0, 1084, 897) << QPoint(214, 300);
    // The bottom, 897, passes 800, so the top becomes 800 - 597 = 203; the right edge, 1084, fits
    // in 1280 and x stays.
    QTest::newRow("1280x800: up, not sideways") << MainWindow << QRect(0, 0, 1280, 800) << QPoint(214, 203);
    QTest::newRow("1366x768, panel below") << MainWindow << QRect(0, 0, 1366, 728) << QPoint(214, 131);
    // The area ends at 40 + 728 = 768, hence 768 - 597 = 171.
    QTest::newRow("1366x768, panel above") << MainWindow << QRect(0, 40, 1366, 728) << QPoint(214, 171);
    // The area's right edge is 60 + 964 = 1024: 1024 - 870 = 154, and 600 - 597 = 3.
    QTest::newRow("1024x600, panel left: to both edges")
        << MainWindow << QRect(60, 0, 964, 600) << QPoint(154, 3);
    QTest::newRow("800x480: top-left corner stays in view") << MainWindow << QRect(0, 0, 800, 480) << QPoint(0, 0);
    QTest::newRow("second screen to the right, off its left edge")
        << MainWindow << QRect(1920, 0, 1280, 800) << QPoint(1920, 203);
    // This area ends at 0 both ways, so the place is minus the frame's size.
    QTest::newRow("second screen above, at negative places")
        << QRect(-300, -500, 870, 597) << QRect(-1280, -800, 1280, 800) << QPoint(-870, -597);
    QTest::newRow("score dialog, 1280x800: stays") << ScoreDialog << QRect(0, 0, 1280, 800) << QPoint(52, 262);
    QTest::newRow("score dialog, 640x400") << ScoreDialog << QRect(0, 0, 640, 400) << QPoint(52, 184);
}

void TestScreenArea::placeInside()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, area);
    QFETCH(QPoint, place);
    QCOMPARE(PlaceInside(frame, area), place);
    // A frame larger than the area, as in the 800x480 row, cannot lie inside it; only its place is
    // compared.
    if (frame.width() <= area.width() && frame.height() <= area.height())
        QVERIFY(area.contains(QRect(place, frame.size())));
}

void TestScreenArea::areaOf_data()
{
    const QRect primary(0, 0, 1920, 1040);
    const QRect right(1920, 0, 1280, 800);
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QList<QRect>>("areas");
    QTest::addColumn<QRect>("area");
    QTest::newRow("one screen") << MainWindow << QList<QRect>{primary} << primary;
    QTest::newRow("on the primary screen") << MainWindow << QList<QRect>{primary, right} << primary;
    // 120 of the 870 columns lie left of x = 1920, and 750 on the second screen.
    QTest::newRow("mostly on the second") << QRect(1800, 100, 870, 597) << QList<QRect>{primary, right} << right;
    // Here 520 columns are on the first screen and 350 on the second.
    QTest::newRow("mostly on the first") << QRect(1400, 100, 870, 597) << QList<QRect>{primary, right} << primary;
    QTest::newRow("off every screen: the primary")
        << QRect(5000, 3000, 870, 597) << QList<QRect>{primary, right} << primary;
    // With no areas to choose from, a null rectangle is expected.
    QTest::newRow("no screen") << MainWindow << QList<QRect>{} << QRect();
}

void TestScreenArea::areaOf()
{
    QFETCH(QRect, frame);
    QFETCH(QList<QRect>, areas);
    QFETCH(QRect, area);
    QCOMPARE(AreaOf(frame, areas), area);
}

// Both functions work on plain rectangles, so the test needs no display.
QTEST_GUILESS_MAIN(TestScreenArea)
#include "tst_screenarea.moc"
