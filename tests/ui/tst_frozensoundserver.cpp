// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failurerecorder.h"
#include "game.h"
#include "program.h"
#include "qttimesource.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <SDL_mixer.h>

#include <sys/socket.h>
#include <sys/un.h>

#include <csignal>
#include <cstring>
#include <memory>
#include <optional>

// The longest time the event loop went without serving a 5 ms timer.
class StallWatch {
public:
    StallWatch()
    {
        clock_.start();
        QObject::connect(&watchdog_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, clock_.elapsed() - lastTick_);
            lastTick_ = clock_.elapsed();
        });
        watchdog_.start(5);
    }
    qint64 Longest() const { return longest_; }

private:
    QElapsedTimer clock_;
    QTimer watchdog_;
    qint64 lastTick_ = 0;
    qint64 longest_ = 0;
};

// A sound server that stops answering (here a private PulseAudio, stopped
// with SIGSTOP, or a socket that never answers) must freeze neither the game
// nor its end. A hang leaves SDL's audio stuck for the rest of the process:
// CTest runs each case in a process of its own.
class TestFrozenSoundServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void escapeEndsTheGameAtOnce();
    void openingThatHangsLeavesTheGameGoing_data();
    void openingThatHangsLeavesTheGameGoing();
    void soundReturnsOnceTheServerAnswers();
    void soundReturnsAfterTheServerIsKilled_data();
    void soundReturnsAfterTheServerIsKilled();

private:
    bool StartServer();
    std::optional<QString> SinkInputs();
    void SignalServer(int signal) { ::kill(static_cast<pid_t>(server_.processId()), signal); }
    void StartGame();
    qint64 EscapeTime();

    QTemporaryDir runtime_;
    QProcess server_;
    QString previousFolder_ = QDir::currentPath();
    std::unique_ptr<QTemporaryDir> folder_;
    QtTimeSource time_;
    std::unique_ptr<Program> program_;
};

void TestFrozenSoundServer::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty())
        QSKIP("pulseaudio and pactl are not installed");
    const QString dir = runtime_.path();
    QDir(dir).mkdir(QStringLiteral("pulse"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), dir);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir);
    environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dir + QStringLiteral("/pulse"));
    server_.setProcessEnvironment(environment);
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QFile config(dir + QStringLiteral("/client.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("autospawn = no\n");
    config.close();
    qputenv("PULSE_SERVER", QStringLiteral("unix:%1/pulse.sock").arg(dir).toUtf8());
    qputenv("PULSE_CLIENTCONFIG", config.fileName().toUtf8());
    qputenv("SDL_AUDIODRIVER", "pulseaudio");
    if (!StartServer())
        QSKIP("the PulseAudio server does not start here");
}

// With a null sink, on a socket of its own; again on the same socket after
// it was killed.
bool TestFrozenSoundServer::StartServer()
{
    const QString dir = runtime_.path();
    server_.start(QStringLiteral("pulseaudio"),
                  {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                   QStringLiteral("--system=false"), QStringLiteral("-n"), QStringLiteral("--log-level=0"),
                   QStringLiteral("--load=module-null-sink sink_name=frozen"),
                   QStringLiteral("--load=module-native-protocol-unix socket=%1/pulse.sock auth-anonymous=1").arg(dir)});
    return server_.waitForStarted() && QTest::qWaitFor([&] { return SinkInputs().has_value(); }, 20000);
}

void TestFrozenSoundServer::cleanupTestCase()
{
    if (server_.state() == QProcess::NotRunning)
        return;
    // The threads a stopped server held go on now: they finish with a live
    // server first. SDL's PulseAudio hot-plug thread, started by an opening
    // that ends while the server is going away, fails an assertion in
    // libpulse and aborts the process.
    SignalServer(SIGCONT);
    QTest::qWaitFor([&] { return SinkInputs().has_value(); }, 10000);
    QTest::qWait(500);
    server_.terminate();
    server_.waitForFinished();
}

// The sink inputs, one line each; none when the server does not answer.
std::optional<QString> TestFrozenSoundServer::SinkInputs()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(10000) || pactl.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(pactl.readAllStandardOutput()).trimmed() ;
}

// In a working folder of its own with three songs and the crash sounds.
void TestFrozenSoundServer::StartGame()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QDir::setCurrent(folder_->path());
    QDir().mkdir(QStringLiteral("Musik"));
    for (const char* song : {"Quillomere - Chickens.mp3", "Quillomere - Adventures in Pixels.mp3",
                             "Tobrek and Marzo Theme.mp3"})
        QVERIFY(QFile::copy(QStringLiteral(BK_ASSETS "/Musik/") + QLatin1String(song), QStringLiteral("Musik/") + QLatin1String(song)));
    for (const char* sound : {"Fail.mp3", "Fail2.mp3", "GG.mp3"})
        QVERIFY(QFile::copy(QStringLiteral(BK_ASSETS "/") + QLatin1String(sound), QLatin1String(sound)));
    program_ = std::make_unique<Program>(time_);
    program_->Show();
    QVERIFY(QTest::qWaitForWindowExposed(&program_->Form1()));
    QTest::qWait(300);
}

void TestFrozenSoundServer::cleanup()
{
    program_.reset();
    QDir::setCurrent(previousFolder_);
    folder_.reset();
}

// From Esc to the end of the game, its sound system included.
qint64 TestFrozenSoundServer::EscapeTime()
{
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(&program_->Form1(), Qt::Key_Escape);
    if (program_->Form1().isVisible())
        return -1;
    program_.reset();
    qInfo("Esc ended the game in %lld ms", clock.elapsed());
    return clock.elapsed();
}

void TestFrozenSoundServer::escapeEndsTheGameAtOnce()
{
    StartGame();
    QCOMPARE(SinkInputs(), QString());
    program_->Form1().findChild<QPushButton*>(QStringLiteral("BVor"))->click();
    QVERIFY(QTest::qWaitFor([&] { return !SinkInputs().value_or(QString()).isEmpty(); }, 10000));
    QTest::qWait(200);

    SignalServer(SIGSTOP);
    QTest::qWait(300);
    const qint64 ending = EscapeTime();
    // Waiting for the frozen server would take for ever; a busy machine adds
    // a second or two to the closing's own deadline.
    QVERIFY2(ending >= 0 && ending < 4000, qPrintable(QString::number(ending)));
}

void TestFrozenSoundServer::openingThatHangsLeavesTheGameGoing_data()
{
    QTest::addColumn<bool>("stopServer"); // else a socket that takes the connection and never answers
    QTest::newRow("server stopped") << true;
    QTest::newRow("socket that never answers") << false;
}

// The first song change opens the output and finds no answer: the game goes
// on without sound, the next songs and a game with its crash sound too, and
// Esc ends it at once. Waiting for the server would stall the window for as
// long as it hangs; the opening's own deadline and a busy machine stay well
// under a second.
void TestFrozenSoundServer::openingThatHangsLeavesTheGameGoing()
{
    QFETCH(bool, stopServer);
    if (stopServer) {
        SignalServer(SIGSTOP);
    } else {
        // Never closed: closing it would wake the opening up as the process ends.
        const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(runtime_.filePath(QStringLiteral("silent.sock")));
        std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
        QVERIFY(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0);
        QVERIFY(::listen(listening, 8) == 0);
        qputenv("PULSE_SERVER", "unix:" + path);
    }
    FailureRecorder failures;
    StartGame();
    TForm1& form = program_->Form1();
    const StallWatch stalls;

    QTest::keyClick(&form, Qt::Key_D);
    QTest::qWait(1000);
    QTest::keyClick(&form, Qt::Key_D);
    QTest::keyClick(&form, Qt::Key_Space);
    QTest::qWait(500);
    QVERIFY(form.State().Running);
    form.GameModel().GameOver();
    QTest::qWait(500);
    QCOMPARE(form.Music().Song().SongIndex, 3);
    QVERIFY2(failures.Reports().isEmpty(), qPrintable(failures.Reports().join('\n')));
    qInfo("longest stall %lld ms", stalls.Longest());
    QVERIFY2(stalls.Longest() < 1000, qPrintable(QString::number(stalls.Longest())));

    const qint64 ending = EscapeTime();
    QVERIFY2(ending >= 0 && ending < 1000, qPrintable(QString::number(ending)));
}

// The opening that waited for the stopped server comes back when the server
// goes on. What the game did meanwhile (a song noted, the one before it
// dropped, the crash sounds noted) takes effect then: the crash sound and the
// next song are heard.
void TestFrozenSoundServer::soundReturnsOnceTheServerAnswers()
{
    FailureRecorder failures;
    StartGame();
    TForm1& form = program_->Form1();
    SignalServer(SIGSTOP);
    QTest::keyClick(&form, Qt::Key_D);
    QTest::qWait(1000);
    QTest::keyClick(&form, Qt::Key_D);
    QTest::keyClick(&form, Qt::Key_Space);
    SignalServer(SIGCONT);
    QTest::qWait(1000);

    form.GameModel().GameOver();
    QCOMPARE(Mix_Playing(-1), 1);
    QTest::keyClick(&form, Qt::Key_D);
    QVERIFY(Mix_PlayingMusic());
    QVERIFY(QTest::qWaitFor([&] { return !SinkInputs().value_or(QString()).isEmpty(); }, 10000));
    QVERIFY2(failures.Reports().isEmpty(), qPrintable(failures.Reports().join('\n')));
}

void TestFrozenSoundServer::soundReturnsAfterTheServerIsKilled_data()
{
    QTest::addColumn<bool>("songChange"); // else a crash sound, under the song that plays on
    QTest::newRow("song change") << true;
    QTest::newRow("crash sound") << false;
}

// A server killed under a playing song and started again: the output that
// SDL opened on it stays silent for good, and the next sound opens it anew,
// no slower than an opening that finds the server hanging. A song that
// plays on unheard meanwhile is heard again with the crash sound.
void TestFrozenSoundServer::soundReturnsAfterTheServerIsKilled()
{
    QFETCH(bool, songChange);
    FailureRecorder failures;
    StartGame();
    TForm1& form = program_->Form1();
    QTest::keyClick(&form, Qt::Key_D);
    QTest::keyClick(&form, Qt::Key_Space);
    QVERIFY(QTest::qWaitFor([&] { return !SinkInputs().value_or(QString()).isEmpty(); }, 10000));

    SignalServer(SIGKILL);
    QVERIFY(server_.waitForFinished());
    QTest::qWait(300);
    QVERIFY(StartServer());
    QCOMPARE(SinkInputs(), QString());

    const StallWatch stalls;
    if (songChange) {
        QTest::keyClick(&form, Qt::Key_D);
        QTest::qWait(300);
        QCOMPARE(form.Music().Song().SongIndex, 3);
    } else {
        form.GameModel().GameOver();
        QCOMPARE(Mix_Playing(-1), 1);
    }
    QVERIFY(Mix_PlayingMusic() && !Mix_PausedMusic());
    QVERIFY(QTest::qWaitFor([&] { return !SinkInputs().value_or(QString()).isEmpty(); }, 10000));
    qInfo("longest stall %lld ms", stalls.Longest());
    QVERIFY2(stalls.Longest() < 1000, qPrintable(QString::number(stalls.Longest())));
    QVERIFY2(failures.Reports().isEmpty(), qPrintable(failures.Reports().join('\n')));
}

QTEST_MAIN(TestFrozenSoundServer)
#include "tst_frozensoundserver.moc"
