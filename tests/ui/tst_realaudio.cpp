// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failurerecorder.h"
#include "program.h"
#include "qttimesource.h"
#include "testsounds.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <SDL_mixer.h>

#include <sys/stat.h>

#include <memory>
#include <optional>

// The whole program as it starts, with the real SDL players (the silent dummy
// driver in the test run) and Qt's own time, in a working folder of tones
// made by sox under the game's file names.
class TestRealAudio : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everySongChangePlays_data();
    void everySongChangePlays();
    void nestedSongChangePlaysTheSongChosenLast_data();
    void nestedSongChangePlaysTheSongChosenLast();
    void loopSwitchedOnDuringSongChangeSettles();
    void namedPipeInPlaceOfAFile_data();
    void namedPipeInPlaceOfAFile();

private:
    void StartProgram();

    TestSounds sounds_;
    QString previousFolder_ = QDir::currentPath();
    std::unique_ptr<QTemporaryDir> folder_;
    std::optional<FailureRecorder> failures_;
    QtTimeSource time_;
    std::unique_ptr<Program> program_;
};

namespace {
const QStringList Songs{"Quillomere - Chickens", "Quillomere - Adventures in Pixels", "Tobrek and Marzo Theme",
                        "Who Likes to Party"};
const QStringList CrashSoundFiles{"Fail.mp3", "Fail2.mp3", "GG.mp3"};

// What the window system would deliver, queued, so that a second click or
// key can arrive while the first one's handler waits.
void PostKey(QWidget* target, Qt::Key key)
{
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(target, new QKeyEvent(type, key, Qt::NoModifier, QString(QChar(key)).toLower()));
}

void PostDoubleClick(QWidget* target)
{
    const QPointF at = QRectF(target->rect()).center();
    const QPointF global = target->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QCoreApplication::postEvent(target, new QMouseEvent(type, at, global, Qt::LeftButton, held, Qt::NoModifier));
    }
}

// Counts the queued calls the event loop delivers; the players' notifications
// are among them.
class QueuedCallCounter : public QObject {
public:
    QueuedCallCounter() { qApp->installEventFilter(this); }
    ~QueuedCallCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::MetaCall;
        return false;
    }
};

bool MusicPlaying()
{
    return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}
} // namespace

void TestRealAudio::initTestCase()
{
    for (const QString& song : Songs) {
        const QString why = sounds_.Make(song + ".mp3", 3.0);
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
    }
    for (const QString& sound : CrashSoundFiles)
        QVERIFY(sounds_.Make(sound, 0.3).isEmpty());
}

void TestRealAudio::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir::setCurrent(folder_->path()));
    QVERIFY(QDir().mkdir("Musik"));
    for (const QString& song : Songs)
        QVERIFY(QFile::copy(sounds_.Path(song + ".mp3"), "Musik/" + song + ".mp3"));
    for (const QString& sound : CrashSoundFiles)
        QVERIFY(QFile::copy(sounds_.Path(sound), sound));
    failures_.emplace();
}

void TestRealAudio::cleanup()
{
    program_.reset();
    failures_.reset();
    QDir::setCurrent(previousFolder_);
    folder_.reset();
}

void TestRealAudio::StartProgram()
{
    program_ = std::make_unique<Program>(time_);
    program_->Show();
    QVERIFY(QTest::qWaitForWindowExposed(&program_->Form1()));
}

void TestRealAudio::everySongChangePlays_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("titles"); // after each D or A
    QTest::newRow("D four times") << "DDDD" << QStringList{Songs[1], Songs[2], Songs[0], Songs[3]};
    QTest::newRow("A four times") << "AAAA" << QStringList{Songs[2], Songs[3], Songs[1], Songs[0]};
    QTest::newRow("paused until the output closed") << "DWDWA" << QStringList{Songs[1], Songs[2], Songs[1]};
}

// Each new song is loaded while the one before is stopped, the first after
// the decoders were prepared and the later ones while the output is open or,
// after a pause, closed; then the output opens for it. Each must be heard:
// the audio thread decodes it on, and nothing overruns the decoder's buffer.
void TestRealAudio::everySongChangePlays()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, titles);
    StartProgram();
    TForm1& form = program_->Form1();
    auto* song = form.findChild<QLabel*>(QStringLiteral("LSong"));
    for (const QChar key : keys) {
        PostKey(&form, Qt::Key(key.unicode()));
        if (key == 'W') {
            QTest::qWait(1000); // the output closes half a second after the pause
            continue;
        }
        const QString title = titles.takeFirst();
        QTRY_COMPARE_WITH_TIMEOUT(song->text(), title, 10000);
        QVERIFY2(QTest::qWaitFor([] { return MusicPlaying() && Mix_GetMusicPosition(nullptr) > 0.3; }, 10000),
                 qPrintable(title));
    }
    QVERIFY2(failures_->Reports().isEmpty(), qPrintable(failures_->Reports().join('\n')));
}

void TestRealAudio::nestedSongChangePlaysTheSongChosenLast_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("title");
    QTest::newRow("D twice 30 ms apart") << "DD" << "Tobrek and Marzo Theme";
    QTest::newRow("D then A 30 ms apart") << "DA" << "Quillomere - Chickens";
    QTest::newRow("double click on >") << ">>" << "Tobrek and Marzo Theme";
}

// The second change arrives during the first one's 100 ms wait and runs to
// its end inside it; the first then opens and plays what the second chose.
void TestRealAudio::nestedSongChangePlaysTheSongChosenLast()
{
    QFETCH(QString, input);
    QFETCH(QString, title);
    StartProgram();
    TForm1& form = program_->Form1();
    if (input == ">>") {
        PostDoubleClick(form.findChild<QPushButton*>(QStringLiteral("BVor")));
    } else {
        PostKey(&form, Qt::Key(input[0].unicode()));
        QTimer::singleShot(30, &form, [&form, key = Qt::Key(input[1].unicode())] { PostKey(&form, key); });
    }
    // Both changes, however slowly a busy machine opens the files, and then
    // every notification they bring.
    QTRY_COMPARE_WITH_TIMEOUT(form.findChild<QLabel*>(QStringLiteral("LSong"))->text(), title, 10000);
    QTest::qWait(700);

    QVERIFY2(failures_->Reports().isEmpty(), qPrintable(failures_->Reports().join('\n')));
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("LSong"))->text(), title);
    QCOMPARE(form.Music().Song().SongPath, "Musik/" + title);
    QVERIFY(MusicPlaying());
}

// S in the wait of a song change switches the loop on before the open, so
// the open and the play both ask to be told of their end. The looping
// end-of-play handling then plays the song that already plays; were that
// play to bring a report of its own, the reports would chase each other for
// as long as the program runs.
void TestRealAudio::loopSwitchedOnDuringSongChangeSettles()
{
    StartProgram();
    TForm1& form = program_->Form1();
    PostKey(&form, Qt::Key_D);
    QTimer::singleShot(30, &form, [&form] { PostKey(&form, Qt::Key_S); });
    QTRY_COMPARE_WITH_TIMEOUT(form.findChild<QLabel*>(QStringLiteral("LSong"))->text(), Songs[1], 10000);
    QTest::qWait(500);

    QueuedCallCounter calls;
    QTest::qWait(1000);
    QVERIFY2(calls.count < 20, qPrintable(QString::number(calls.count)));
    QVERIFY2(failures_->Reports().isEmpty(), qPrintable(failures_->Reports().join('\n')));
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("LSong"))->text(), Songs[1]);
    QVERIFY(MusicPlaying());
}

void TestRealAudio::namedPipeInPlaceOfAFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");
    QTest::newRow("Highscores.dat") << "Highscores.dat"
                                    << "Datei %1 kann nicht geöffnet werden. Keine reguläre Datei";
    QTest::newRow("song") << "Musik/Quillomere - Chickens.mp3"
                          << "Die Datei „%1“ ist keine reguläre Datei und kann nicht gelesen werden";
    QTest::newRow("crash sound") << "Fail2.mp3"
                                 << "Die Datei „%1“ ist keine reguläre Datei und kann nicht gelesen werden";
}

// Opening a named pipe for reading waits for a writer that never comes; the
// game must refuse it at once, say why, and go on.
void TestRealAudio::namedPipeInPlaceOfAFile()
{
    QFETCH(QString, file);
    QFETCH(QString, text);
    QFile::remove(file);
    QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0644) == 0);
    const QString named = file == "Highscores.dat" ? QDir::current().absoluteFilePath(file) : file;

    QElapsedTimer clock;
    clock.start();
    StartProgram();
    TForm1& form = program_->Form1();
    form.findChild<QPushButton*>(QStringLiteral("BStart"))->click();
    // Failures of the window's creation are shown once its first frame is up.
    // An open that waited for a writer would wait for ever; a busy machine
    // takes a few seconds at most.
    QVERIFY(QTest::qWaitFor([this] { return !failures_->Reports().isEmpty(); }, 10000));
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));

    QCOMPARE(failures_->Reports(), QStringList{text.arg(named)});
    QVERIFY(form.State().Running);
    QVERIFY(QTest::qWaitFor([&] { return form.State().Elapsed >= 1; }, 10000)); // the clock runs
}

QTEST_MAIN(TestRealAudio)
#include "tst_realaudio.moc"
