// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The modal boxes as handlers that wait, the same cases for both forms: this
// test is built once with each (BK_TESTED_WAIT_FORM). In the nested form a
// click that opens a box returns when the box is closed; in the continued
// one at once, and the test waits for the boxes to go.

#include "apptitle.h"
#include "errorbox.h"
#include "failure.h"
#include "mainwindowfixture.h"
#include "ticker.h"

#include <QMessageBox>
#include <QTimer>

#include <array>
#include <memory>

namespace {

// Closes every box that opens with Enter, after letting `secondsShown`
// virtual seconds pass behind it; notes its text, and the game's phase at
// the close.
class BoxCloser {
public:
    QStringList texts;
    QList<GamePhase> phases;

    BoxCloser(MainWindowFixture& f, int secondsShown)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this, &f, secondsShown] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box->isHidden())
                return;
            texts.append(box->text());
            f.time.Advance(secondsShown * 1000);
            phases.append(f.form1->GameModel().Phase());
            QTest::keyClick(box, Qt::Key_Return);
        });
        timer_.start(5);
    }

private:
    QTimer timer_;
};

// The first game, fenced in gray so that no mover reaches the square.
void StartFenced(MainWindowFixture& f)
{
    f.Press(Qt::Key_Space);
    Playfield& field = Game::ForTests(f.form1->GameModel()).Field();
    for (auto [x1, y1, x2, y2] : {std::array{85, 185, 140, 190}, {85, 230, 140, 235}, {85, 185, 90, 235}, {135, 185, 140, 235}})
        field.DrawBox(x1, y1, x2, y2, clGray, clGray);
}

const QStringList GameHelp{"Mit den Pfeiltasten bewegst du dich.",
                           "Ziel ist es, den Hindernissen auszuweichen und solange wie möglich zu überleben.",
                           "Der Score sind die überlebten Sekunden.", "Viel Spass!"};

} // namespace

class TestWaitBoxes : public QObject {
    Q_OBJECT
private slots:
    void helpBoxesOneAfterTheOtherWhileTheGameGoesOn();
    void boxInTheRestartWaitHoldsItsLastStep_data();
    void boxInTheRestartWaitHoldsItsLastStep();
    void failuresReportedInARowShowOneAfterTheOther();
    void closedWindowLeavesEveryRestUndone();
};

void TestWaitBoxes::helpBoxesOneAfterTheOtherWhileTheGameGoesOn()
{
    MainWindowFixture f;
    StartFenced(f);
    BoxCloser closer(f, 2);
    QTest::mouseClick(f.Button("BHilfeSpiel"), Qt::LeftButton);
    QTRY_COMPARE(closer.texts, GameHelp);
    QCOMPARE(f.form1->State().Elapsed, 2 * int(GameHelp.size()));
    QTRY_COMPARE(QApplication::focusWidget(), f.form1.get());
    f.Press(Qt::Key_Up);
    QVERIFY(f.form1->GameModel().TickerAt(Game::TOb).Enabled());
}

// "Mehr Spass", and 300 ms into its wait a box opens for two seconds: the
// restart's last step waits for the box. A level ticker switched on before
// the box runs until the restart ends; the game stays in the restart's wait.
void TestWaitBoxes::boxInTheRestartWaitHoldsItsLastStep_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("help") << "help" << GameHelp;
    QTest::newRow("error") << "error" << QStringList{"Kein MCI-Gerät geöffnet."};
}

void TestWaitBoxes::boxInTheRestartWaitHoldsItsLastStep()
{
    QFETCH(QString, box);
    QFETCH(QStringList, texts);
    const FailureReporter before =
        SetFailureReporter([](const QString& text) { ShowErrorBox(ApplicationTitle(), text); });
    MainWindowFixture f;
    StartFenced(f);
    f.time.Advance(25500);
    Game& game = f.form1->GameModel();
    Ticker openBox(f.time, 300, false, [&] {
        openBox.SetEnabled(false);
        Game::ForTests(game).TickerAt(Game::TH3).SetEnabled(true);
        if (box == "help")
            QTest::mouseClick(f.Button("BHilfeSpiel"), Qt::LeftButton);
        else
            throw Failure(QStringLiteral("Kein MCI-Gerät geöffnet"));
    });
    openBox.SetEnabled(true);
    BoxCloser closer(f, 2);
    QTest::mouseClick(f.Button("BBNeu"), Qt::LeftButton);
    f.time.Advance(300);
    QTRY_COMPARE(closer.texts, texts);
    QCOMPARE(closer.phases, QList<GamePhase>(texts.size(), GamePhase::RestartWait));
    f.time.Advance(10);
    QTRY_COMPARE(game.Phase(), GamePhase::Running);
    QVERIFY(!game.TickerAt(Game::TH3).Enabled());
    SetFailureReporter(before);
}

// As the failures held back at start-up are reported: the boxes come one
// after the other, the first reported first, the game going on behind them.
void TestWaitBoxes::failuresReportedInARowShowOneAfterTheOther()
{
    const FailureReporter before =
        SetFailureReporter([](const QString& text) { ShowErrorBox(ApplicationTitle(), text); });
    MainWindowFixture f;
    StartFenced(f);
    Ticker report(f.time, 300, true, [&] {
        report.SetEnabled(false);
        for (const char* text : {"Erster Fehler", "Zweiter Fehler"})
            RunReportingFailures([text] { throw Failure(QString::fromLatin1(text)); });
    });
    BoxCloser closer(f, 2);
    f.time.Advance(300);
    QTRY_COMPARE(closer.texts, (QStringList{"Erster Fehler.", "Zweiter Fehler."}));
    QCOMPARE(closer.phases, QList<GamePhase>(2, GamePhase::Running));
    QCOMPARE(f.form1->State().Elapsed, 4);
    SetFailureReporter(before);
}

// The window closes while the restart waits and a help box shows: closing
// the box opens no next one, and the restart's last step never comes.
void TestWaitBoxes::closedWindowLeavesEveryRestUndone()
{
    if (QByteArray(BK_TESTED_WAIT_FORM) == "nested")
        QSKIP("A nested wait's rest runs as its loop returns, after the end too");
    MainWindowFixture f;
    StartFenced(f);
    QTest::mouseClick(f.Button("BBNeu"), Qt::LeftButton);
    f.time.Advance(300);
    QTest::mouseClick(f.Button("BHilfeSpiel"), Qt::LeftButton);
    f.form1->close();
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    QTest::keyClick(box, Qt::Key_Return);
    f.time.Advance(2000);
    QCoreApplication::processEvents();
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(f.form1->GameModel().Phase(), GamePhase::RestartWait);
}

QTEST_MAIN(TestWaitBoxes)
#include "tst_waitboxes.moc"
