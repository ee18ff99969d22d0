// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playfield.h"
#include "playfieldview.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTest>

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

} // namespace

// The arena image repaints later and only where something was drawn, and on
// a high-DPI screen it stays 700 × 400 logical pixels with hard edges.
class TestPlayfieldView : public QObject {
    Q_OBJECT
private slots:
    void drawingMarksOnlyTheBoxForALaterPaint();
    void scalesByNearestNeighbour();
};

void TestPlayfieldView::drawingMarksOnlyTheBoxForALaterPaint()
{
    Playfield field;
    PlayfieldView view(field, nullptr);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    PaintRecorder recorder;
    view.installEventFilter(&recorder);

    field.DrawBox(100, 200, 120, 220, clBlack, clGreen);
    field.DrawBox(300, 100, 320, 120, clGray, clGray);
    QVERIFY(recorder.painted.isEmpty()); // nothing is painted while a handler runs
    QTRY_COMPARE(recorder.painted.size(), 1); // both boxes in one paint
    QVERIFY(recorder.painted[0].contains(QRect(100, 200, 20, 20)));
    QVERIFY(recorder.painted[0].contains(QRect(300, 100, 20, 20)));
    QVERIFY(recorder.painted[0].width() * recorder.painted[0].height() < 700 * 400);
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

int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    TestPlayfieldView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_playfieldview.moc"
