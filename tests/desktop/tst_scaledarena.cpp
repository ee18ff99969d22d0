// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakemediaplayer.h"
#include "fakescreen.h"
#include "playfieldview.h"
#include "qttimesource.h"
#include "quelltext.h"
#include "screenupdates.h"
#include "unit2.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// The arena on a real X server at the scale factor that QT_SCALE_FACTOR
// gives (one process per factor): after the movers have moved for a while
// with their small partial repaints, every device pixel of the arena on the
// screen shows the raster pixel under its centre, as a whole repaint would.
class TestScaledArena : public QObject {
    Q_OBJECT
private slots:
    void screenShowsTheRasterScaled();
};

void TestScaledArena::screenShowsTheRasterScaled()
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        QSKIP("needs a real X server (run under xvfb-run)");
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    QtTimeSource time;
    FakeCrashSounds sounds;
    FakeMediaPlayer music;
    TForm1 form1(time, sounds, music);
    form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form1));

    // A game with every bouncing mover on, the square fenced in so that
    // nothing ends it meanwhile.
    Game& game = form1.GameModel();
    form1.findChild<QPushButton*>(QStringLiteral("BStart"))->click();
    for (auto [x1, y1, x2, y2] : {std::array{85, 185, 140, 190}, {85, 230, 140, 235}, {85, 185, 90, 235}, {135, 185, 140, 235}})
        Game::ForTests(game).Field().DrawBox(x1, y1, x2, y2, clGray, clGray);
    const Game::TickerId movers[] = {Game::TH1, Game::TH2, Game::TH3, Game::TH4, Game::TH5, Game::TH6, Game::TRi};
    for (Game::TickerId id : movers)
        Game::ForTests(game).TickerAt(id).SetEnabled(true);
    QTest::qWait(2500);
    for (Game::TickerId id : movers)
        Game::ForTests(game).TickerAt(id).SetEnabled(false);
    Game::ForTests(game).TickerAt(Game::TZeit).SetEnabled(false);
    QTest::qWait(200);
    QVERIFY(game.State().Running);

    const QImage shown = form1.screen()->grabWindow(form1.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = form1.devicePixelRatioF();
    const QPoint at = form1.findChild<QWidget*>(QStringLiteral("IH"))->pos();
    const QImage raster(reinterpret_cast<const uchar*>(game.Field().Bits()), Playfield::Width, Playfield::Height,
                        QImage::Format_RGB32);
    // Device pixels wholly inside the arena, each against the raster pixel under its centre.
    const auto first = [scale](int logical) { return static_cast<int>(std::ceil(logical * scale)); };
    const auto end = [scale](int logical) { return static_cast<int>(std::floor(logical * scale)); };
    QVERIFY(shown.width() >= end(at.x() + Playfield::Width) && shown.height() >= end(at.y() + Playfield::Height));
    int wrong = 0;
    QString firstWrong;
    for (int y = first(at.y()); y < end(at.y() + Playfield::Height); ++y) {
        const int row = static_cast<int>(std::floor((y + 0.5) / scale)) - at.y();
        for (int x = first(at.x()); x < end(at.x() + Playfield::Width); ++x) {
            const int column = static_cast<int>(std::floor((x + 0.5) / scale)) - at.x();
            if (shown.pixel(x, y) == raster.pixel(column, row))
                continue;
            if (wrong++ == 0)
                firstWrong = QStringLiteral("device pixel (%1, %2) is %3, raster pixel (%4, %5) is %6")
                                 .arg(x).arg(y).arg(shown.pixel(x, y), 8, 16).arg(column).arg(row).arg(raster.pixel(column, row), 8, 16);
        }
    }
    QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 wrong device pixels at scale %2; %3").arg(wrong).arg(scale).arg(firstWrong)));
}

int main(int argc, char* argv[])
{
    PreferPlainScreenUpdates(); // as the game does
    QApplication application(argc, argv);
    TestScaledArena test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaledarena.moc"
