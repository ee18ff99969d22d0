// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playfield.h"
#include "playfieldview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Notes the area of every paint the view receives.
class PaintRecorder : public QObject {
public:
    QList<QRect> painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted.append(static_cast<QPaintEvent*>(event)->region().boundingRect());
        return false;
    }
};

// A view on the screen, its paints noted from then on.
struct WatchedView {
    Playfield field;
    PlayfieldView view{field, nullptr};
    PaintRecorder recorder;

    bool Shown()
    {
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            return false;
        view.installEventFilter(&recorder);
        return true;
    }
};

} // namespace

// The arena image repaints later and only where something was drawn, and on
// a high-DPI screen it stays 700 × 400 logical pixels with hard edges.
class TestPlayfieldView : public QObject {
    Q_OBJECT
private slots:
    void drawingMarksOnlyTheBoxForALaterPaint();
    void changesFasterThanFramesShareAPaint();
    void scalesByNearestNeighbour();
    void enlargedStaysCrisp_data();
    void enlargedStaysCrisp();
};

void TestPlayfieldView::drawingMarksOnlyTheBoxForALaterPaint()
{
    WatchedView watched;
    QVERIFY(watched.Shown());
    Playfield& field = watched.field;
    const PaintRecorder& recorder = watched.recorder;

    field.DrawBox(100, 200, 120, 220, clBlack, clGreen);
    field.DrawBox(300, 100, 320, 120, clGray, clGray);
    QVERIFY(recorder.painted.isEmpty()); // nothing is painted while a handler runs
    QTRY_COMPARE(recorder.painted.size(), 1); // both boxes in one paint
    QVERIFY(recorder.painted[0].contains(QRect(100, 200, 20, 20)));
    QVERIFY(recorder.painted[0].contains(QRect(300, 100, 20, 20)));
    QVERIFY(recorder.painted[0].width() * recorder.painted[0].height() < 700 * 400);
}

// Boxes drawn two milliseconds apart, as fast movers step, are shown a
// frame at a time, and the last one too, though nothing comes after it.
void TestPlayfieldView::changesFasterThanFramesShareAPaint()
{
    WatchedView watched;
    QVERIFY(watched.Shown());
    Playfield& field = watched.field;
    const PaintRecorder& recorder = watched.recorder;

    QElapsedTimer clock;
    clock.start();
    QRect last;
    for (int i = 0; i < 20; ++i) {
        last = QRect(10 + 25 * i, 100, 20, 20);
        field.DrawBox(last.left(), last.top(), last.right() + 1, last.bottom() + 1, clGray, clGray);
        QTest::qWait(2);
    }
    const qint64 drawingMs = clock.elapsed();
    QTRY_VERIFY(std::any_of(recorder.painted.begin(), recorder.painted.end(),
                            [&](const QRect& painted) { return painted.contains(last); }));
    QVERIFY2(recorder.painted.size() <= drawingMs / 16 + 2,
             qPrintable(QStringLiteral("%1 paints in %2 ms").arg(recorder.painted.size()).arg(drawingMs)));
}

void TestPlayfieldView::scalesByNearestNeighbour()
{
    Playfield field;
    field.DrawBox(100, 200, 120, 220, clBlack, clGreen);
    PlayfieldView view(field, nullptr);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.size(), QSize(700, 400));
    const QImage image = view.grab().toImage();
    const int scale = static_cast<int>(view.devicePixelRatioF());
    QCOMPARE(scale, 2);
    QCOMPARE(image.size(), QSize(1400, 800));
    // The outline's left edge: white up to the last device pixel, black from the first.
    QCOMPARE(image.pixelColor(2 * 100 - 1, 2 * 210), QColor(Qt::white));
    QCOMPARE(image.pixelColor(2 * 100, 2 * 210), QColor(Qt::black));
    QCOMPARE(image.pixelColor(2 * 100 + 1, 2 * 210), QColor(Qt::black));
    QCOMPARE(image.pixelColor(2 * 101, 2 * 210), QColor(0, 128, 0));
}

// Enlarged for fullscreen (on this screen of twice the pixels): at a whole
// number of device pixels per raster pixel every block is whole; between
// them the colours stay exact inside the blocks and blend at most one device
// pixel at each edge.
void TestPlayfieldView::enlargedStaysCrisp_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("three device pixels a raster pixel") << 1.5;
    QTest::newRow("two and a half") << 1.25;
    QTest::newRow("seven and three quarters") << 3.875;
}

void TestPlayfieldView::enlargedStaysCrisp()
{
    QFETCH(qreal, scale);
    Playfield field;
    field.DrawBox(100, 200, 120, 220, clBlack, clGreen);
    PlayfieldView view(field, nullptr);
    view.SetScale(scale);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.size(), QSize(qRound(700 * scale), qRound(400 * scale)));
    const QImage image = view.grab().toImage();
    const qreal device = scale * view.devicePixelRatioF();
    const auto at = [&](qreal rasterX) { return image.pixelColor(int(rasterX * device), int(210.5 * device)); };
    QCOMPARE(at(99.5), QColor(Qt::white));
    QCOMPARE(at(100.5), QColor(Qt::black));
    QCOMPARE(at(101.5), QColor(0, 128, 0));
    QCOMPARE(at(110), QColor(0, 128, 0));
    const auto blended = [&](int fromX, int toX) {
        int count = 0;
        for (int x = fromX; x < toX; ++x) {
            const QColor c = image.pixelColor(x, int(210.5 * device));
            count += c != QColor(Qt::white) && c != QColor(Qt::black) && c != QColor(0, 128, 0);
        }
        return count;
    };
    const bool whole = device == std::floor(device);
    QVERIFY(blended(int(99 * device), int(102 * device)) <= (whole ? 0 : 2));
}

int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    TestPlayfieldView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_playfieldview.moc"
