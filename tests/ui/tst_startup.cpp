// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colour.h"
#include "failurerecorder.h"
#include "program.h"
#include "qttimesource.h"
#include "unprivilegeduser.h"

#include <QDir>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// The program as main starts it, in a working folder made for each case: the
// window's first frame comes before the sound system is touched, and the
// failures of the creation follow it, in the order in which they arose.
class TestStartUp : public QObject {
    Q_OBJECT
private slots:
    void boxesComeAfterTheFirstFrame_data();
    void boxesComeAfterTheFirstFrame();
    void firstFrameShowsTheFourMovers();
};

namespace {

const QString MissingSong = QStringLiteral("Die Datei „Musik/Quillomere - Chickens.mp3“ wurde nicht gefunden");

// What the window shows when it is first painted, and what is reported
// after; a report notes how many paints of the window came before it.
class Watcher : public QObject {
public:
    explicit Watcher(TForm1& form1) : form1_(form1) { form1.installEventFilter(this); }

    int paints = 0;
    QStringList firstFrame;
    bool glyphsAtFirstFrame = false;
    QList<std::pair<QString, int>> reports;

    void Report(const QString& text) { reports.append({text, paints}); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && paints++ == 0) {
            firstFrame = {form1_.findChild<QLabel*>(QStringLiteral("LSong"))->text(),
                          form1_.findChild<QLabel*>(QStringLiteral("LLevel"))->text(),
                          QString::number(form1_.findChild<QListView*>(QStringLiteral("LBAnzeige"))->model()->rowCount())};
            glyphsAtFirstFrame = !form1_.findChild<QPushButton*>(QStringLiteral("BBNeu"))->icon().isNull();
        }
        return false;
    }

private:
    TForm1& form1_;
};

// Runs `painting` as a paint event reaches `widget`, before it paints.
class FilterPaint : public QObject {
public:
    FilterPaint(QWidget& widget, std::function<void()> painting) : painting_(std::move(painting))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painting_();
        return false;
    }

private:
    std::function<void()> painting_;
};

} // namespace

void TestStartUp::boxesComeAfterTheFirstFrame_data()
{
    QTest::addColumn<bool>("song");
    QTest::addColumn<bool>("unreadableScores");
    QTest::addColumn<QStringList>("firstFrame");
    QTest::addColumn<int>("reports");
    QTest::newRow("everything there") << true << false << QStringList{"Song wählen", "Stufe", "3"} << 0;
    QTest::newRow("no song") << false << false << QStringList{"Song wählen", "Stufe", "3"} << 1;
    // The song's box first: the music is prepared before the scores load.
    QTest::newRow("no song, scores unreadable") << false << true << QStringList{"Song wählen", "LLevel", "0"} << 2;
}

void TestStartUp::boxesComeAfterTheFirstFrame()
{
    QFETCH(bool, song);
    QFETCH(bool, unreadableScores);
    QFETCH(QStringList, firstFrame);
    QFETCH(int, reports);

    QTemporaryDir folder;
    const QString previousFolder = QDir::currentPath();
    QDir::setCurrent(folder.path());
    if (song) {
        QDir().mkdir(QStringLiteral("Musik"));
        QVERIFY(QFile::copy(QStringLiteral(BK_ASSETS "/Musik/Quillomere - Chickens.mp3"),
                            QStringLiteral("Musik/Quillomere - Chickens.mp3")));
    }
    if (unreadableScores) {
        QFile file(QStringLiteral("Highscores.dat"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        file.setPermissions({});
        QFile::setPermissions(QDir::currentPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                       QFile::ReadOther | QFile::ExeOther);
    }

    QtTimeSource time;
    std::unique_ptr<Watcher> watcher;
    bool glyphsAfterStartUp = false;
    const FailureRecorder failures([&](const QString& text) { watcher->Report(text); });
    {
        std::optional<UnprivilegedUser> nobody;
        if (unreadableScores && !nobody.emplace().Active())
            QSKIP("cannot drop root's privileges here");
        Program program(time);
        nobody.reset();
        watcher = std::make_unique<Watcher>(program.Form1());
        program.Show();
        QVERIFY(QTest::qWaitFor([&] { return watcher->reports.size() == reports && watcher->paints > 0; }, 20000));
        glyphsAfterStartUp = QTest::qWaitFor(
            [&] {
                return !program.Form1().findChild<QPushButton*>(QStringLiteral("BBNeu"))->icon().isNull() &&
                       !program.Form1().findChild<QPushButton*>(QStringLiteral("BBAbbruch"))->icon().isNull();
            },
            10000);
    }
    QDir::setCurrent(previousFolder);

    QCOMPARE(watcher->firstFrame, firstFrame);
    // The icon theme is searched only once the window is up.
    QVERIFY(!watcher->glyphsAtFirstFrame);
    QVERIFY(glyphsAfterStartUp);
    QCOMPARE(watcher->reports.size(), reports);
    for (const auto& [text, paintsBefore] : watcher->reports)
        QVERIFY2(paintsBefore > 0, qPrintable(text));
    if (reports > 0)
        QCOMPARE(watcher->reports[0].first, MissingSong);
    if (reports > 1)
        QVERIFY2(watcher->reports[1].first.contains(QStringLiteral("Highscores.dat")), qPrintable(watcher->reports[1].first));
}

// The movers' tickers come at different times; the frame the player sees
// first is painted from the raster as the window's creation left it.
void TestStartUp::firstFrameShowsTheFourMovers()
{
    QTemporaryDir folder;
    const QString previousFolder = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const FailureRecorder failures;
    QtTimeSource time;
    Program program(time);
    // The middle of H1 to H4 at their places before the first game.
    const QList<QPoint> middles = {{520, 320}, {220, 320}, {110, 310}, {370, 310}};
    QList<Colour> painted;
    FilterPaint firstPaint(*program.Form1().findChild<QWidget*>(QStringLiteral("IH")), [&] {
        if (painted.isEmpty())
            for (const QPoint& middle : middles)
                painted.append(program.Form1().GameModel().Field().PixelAt(middle.x(), middle.y()));
    });
    program.Show();
    const bool paintedInTime = QTest::qWaitFor([&] { return !painted.isEmpty(); }, 20000);
    QDir::setCurrent(previousFolder);
    QVERIFY(paintedInTime);

    QCOMPARE(painted, QList<Colour>(4, clGray));
}

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
