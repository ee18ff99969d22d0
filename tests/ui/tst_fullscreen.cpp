// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Fullscreen on the test's screen: every control placed and lettered by the
// same factor, centred, still the window's own widget that clicks and the
// focus reach; and everything as it was once the window is back.

#include "fullscreen.h"
#include "mainwindowfixture.h"
#include "playfieldview.h"
#include "screenarea.h"

#include <QScreen>

namespace {

// Compares the main window's direct child controls before, during and after fullscreen, and checks
// the scaling arithmetic on its own with fixed screen sizes. LookOf takes a snapshot of geometry
// and font size by control name; the round-trip test holds the later snapshots against the first
// one, which therefore has to be taken before Set(true). The last test sends clicks and keys to
// the enlarged window.
struct Look {
    QRect geometry;
    int fontPixels;
};

std::map<QString, Look> LookOf(QWidget& window)
{
    std::map<QString, Look> look;
    for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Windows parented to the form, such as a dialog, are left out: they have a position on
        // the screen and not in the form.
        if (!control->isWindow())
            look[control->objectName()] = {control->geometry(), control->font().pixelSize()};
    }
    return look;
}

} // namespace

class TestFullScreen : public QObject {
    Q_OBJECT
private slots:
    void fillsKeepingShape_data();
    void fillsKeepingShape();
    void enlargesEveryControlAndGivesItBack();
    void controlsStayReachable();
};

// The smaller of the two side ratios must win, and the spare space is split in half. For 1920x1080
// the height gives 1080 / 558, the width becomes about 1652.9, and half of the remaining 267.1 is
// expected as 133, not 134.
void TestFullScreen::fillsKeepingShape_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("1280x800") << QSize(1280, 800) << 800 / 558.0 << QPoint(28, 0);
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 1080 / 558.0 << QPoint(133, 0);
    QTest::newRow("3840x2160") << QSize(3840, 2160) << 2160 / 558.0 << QPoint(267, 0);
    QTest::newRow("twice, exactly") << QSize(1708, 1116) << 2.0 << QPoint(0, 0);
    // Here the width is the tighter side: 558 * 1080 / 854 is about 705.7, which leaves some 607
    // above and below.
    QTest::newRow("portrait") << QSize(1080, 1920) << 1080 / 854.0 << QPoint(0, 607);
}

void TestFullScreen::fillsKeepingShape()
{
    QFETCH(QSize, screen);
    QFETCH(qreal, scale);
    QFETCH(QPoint, offset);
    const Enlargement enlargement = FillKeepingShape(QSize(854, 558), screen);
    QCOMPARE(enlargement.scale, scale);
    QCOMPARE(enlargement.offset, offset);
}

void TestFullScreen::enlargesEveryControlAndGivesItBack()
{
    MainWindowFixture f;
    const QRect windowed = f.form1->geometry();
    const auto own = LookOf(*f.form1);
    FullScreen fullScreen(*f.form1);
    fullScreen.Set(true);
    QTRY_VERIFY(fullScreen.On());
    // The window system resizes the window in its own time, so the factor is worked out only after
    // the size has arrived.
    QTRY_COMPARE(f.form1->size(), f.form1->screen()->size());
    const Enlargement e = FillKeepingShape(QSize(854, 558), f.form1->size());

    const auto enlarged = LookOf(*f.form1);
    for (const auto& [name, look] : own) {
        const QRect& now = enlarged.at(name).geometry;
        // One pixel of play allows for rounding the position to whole pixels.
        QVERIFY2(qAbs(now.x() - (e.offset.x() + look.geometry.x() * e.scale)) <= 1, qPrintable(name));
        QVERIFY2(qAbs(now.y() - (e.offset.y() + look.geometry.y() * e.scale)) <= 1, qPrintable(name));
        // pixelSize() is -1 for a font set in points, which leaves nothing to compare.
        if (look.fontPixels > 0)
            QVERIFY2(enlarged.at(name).fontPixels == qMax(1, qRound(look.fontPixels * e.scale)), qPrintable(name));
    }
    QCOMPARE(f.Find<PlayfieldView>("IH")->size(), QSize(qRound(700 * e.scale), qRound(400 * e.scale)));
    QCOMPARE(f.Find("PauseCover")->size(), f.Find("IH")->size());

    // Back where it stood, as large as it was.
    fullScreen.Set(false);
    QTRY_VERIFY(!fullScreen.On());
    QTRY_COMPARE(f.form1->geometry(), windowed);
    const auto back = LookOf(*f.form1);
    for (const auto& [name, look] : own) {
        // No play here: sizes divided back from rounded ones could end up a pixel off.
        QCOMPARE(back.at(name).geometry, look.geometry);
        QCOMPARE(back.at(name).fontPixels, look.fontPixels);
    }
}

// A click on a control where it now stands is its click; keys reach the
// game as in the window.
void TestFullScreen::controlsStayReachable()
{
    MainWindowFixture f;
    FullScreen fullScreen(*f.form1);
    fullScreen.Set(true);
    QTRY_COMPARE(f.form1->size(), f.form1->screen()->size());
    // The click goes to the window and not to the button, so Qt itself has to find the button at
    // its enlarged place.
    QTest::mouseClick(f.form1->windowHandle(), Qt::LeftButton, {}, f.Button("BVor")->geometry().center());
    QTRY_COMPARE(f.Label("LSong")->text(), QStringLiteral("Quillomere - Adventures in Pixels"));
    // Press sends its key to the focused widget, and a focused button would take Space as its own
    // click.
    QTRY_VERIFY(!f.Button("BVor")->hasFocus());
    f.Press(Qt::Key_Space);
    QVERIFY(f.form1->State().Running);
    f.Press(Qt::Key_Escape);
    QVERIFY(!f.form1->isVisible());
}

QTEST_MAIN(TestFullScreen)
#include "tst_fullscreen.moc"
