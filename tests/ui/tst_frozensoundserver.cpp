// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program.h"
#include "qttimesource.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <optional>

// A sound server that stops answering while the music plays (here a private
// PulseAudio, stopped with SIGSTOP) must not keep Esc from ending the game.
class TestFrozenSoundServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void escapeEndsTheGameAtOnce();

private:
    std::optional<QString> SinkInputs();

    QTemporaryDir runtime_;
    QProcess server_;
};

void TestFrozenSoundServer::initTestCase()
{
    const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (pulseaudio.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty())
        QSKIP("pulseaudio and pactl are not installed");
    const QString dir = runtime_.path();
    QDir(dir).mkdir(QStringLiteral("pulse"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), dir);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir);
    environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dir + QStringLiteral("/pulse"));
    server_.setProcessEnvironment(environment);
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server_.start(pulseaudio, {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                               QStringLiteral("--system=false"), QStringLiteral("-n"), QStringLiteral("--log-level=0"),
                               QStringLiteral("--load=module-null-sink sink_name=frozen"),
                               QStringLiteral("--load=module-native-protocol-unix socket=%1/pulse.sock auth-anonymous=1").arg(dir)});
    QFile config(dir + QStringLiteral("/client.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("autospawn = no\n");
    config.close();
    qputenv("PULSE_SERVER", QStringLiteral("unix:%1/pulse.sock").arg(dir).toUtf8());
    qputenv("PULSE_CLIENTCONFIG", config.fileName().toUtf8());
    qputenv("SDL_AUDIODRIVER", "pulseaudio");
    if (!server_.waitForStarted() || !QTest::qWaitFor([&] { return SinkInputs().has_value(); }, 20000))
        QSKIP("the PulseAudio server does not start here");
}

void TestFrozenSoundServer::cleanupTestCase()
{
    if (server_.state() == QProcess::NotRunning)
        return;
    ::kill(static_cast<pid_t>(server_.processId()), SIGCONT);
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

void TestFrozenSoundServer::escapeEndsTheGameAtOnce()
{
    QTemporaryDir folder;
    const QString previousFolder = QDir::currentPath();
    QDir::setCurrent(folder.path());
    QDir().mkdir(QStringLiteral("Musik"));
    for (const char* song : {"Quillomere - Chickens.mp3", "Quillomere - Adventures in Pixels.mp3"})
        QVERIFY(QFile::copy(QStringLiteral(BK_ASSETS "/Musik/") + QLatin1String(song), QStringLiteral("Musik/") + QLatin1String(song)));

    QtTimeSource time;
    auto program = std::make_unique<Program>(time);
    program->Show();
    QTest::qWait(300);
    QCOMPARE(SinkInputs(), QString());
    program->Form1().findChild<QPushButton*>(QStringLiteral("BVor"))->click();
    QVERIFY(QTest::qWaitFor([&] { return !SinkInputs().value_or(QString()).isEmpty(); }, 10000));
    QTest::qWait(200);

    ::kill(static_cast<pid_t>(server_.processId()), SIGSTOP);
    QTest::qWait(300);
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(&program->Form1(), Qt::Key_Escape);
    QVERIFY(!program->Form1().isVisible());
    program.reset();
    const qint64 ending = clock.elapsed();
    QDir::setCurrent(previousFolder);
    qInfo("Esc ended the game in %lld ms", ending);
    // Waiting for the frozen server would take for ever; a busy machine adds
    // a second or two to the closing's own deadline.
    QVERIFY2(ending < 4000, qPrintable(QString::number(ending)));
}

QTEST_MAIN(TestFrozenSoundServer)
#include "tst_frozensoundserver.moc"
