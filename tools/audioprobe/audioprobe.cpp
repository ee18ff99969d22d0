// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays "Quillomere - Chickens" and, a moment in, "GG.mp3" over it through the
// game's own players, then quits. Prints the sound driver that carried them,
// when the crash sound started and how long its play took, for
// tools/check-audio-output. With GO_FILE the crash sound waits until that
// file exists: the check restarts the sound server meanwhile.
// Usage: audio_probe [SOUND_DIR [GO_FILE]]   (the folder with Musik/, default: .)

#include "audiodevice.h"
#include "failure.h"
#include "sdlmediaplayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

namespace {
constexpr int CrashAfterMs = 1500;
constexpr int QuitAfterCrashMs = 2500;
constexpr int GoPollMs = 50;

void Open(MediaPlayer& player, const QString& fileName)
{
    player.SetFileName(fileName);
    player.Open();
}

void ReportAndQuit(const QString& text)
{
    std::fprintf(stderr, "audio_probe: %s\n", qUtf8Printable(text));
    QCoreApplication::exit(1);
}

// Runs `step` from the event loop after `ms`, the way the game runs its handlers.
template <typename Step>
void After(int ms, Step step)
{
    QTimer::singleShot(ms, [step] { RunReportingFailures(step); });
}

// The play opens the output again where the server was restarted.
void PlayCrashAndQuit(MediaPlayer& crash, const QElapsedTimer& sinceMusic)
{
    QElapsedTimer play;
    play.start();
    crash.Play();
    std::printf("crash sound after %lld ms, its play took %lld ms\n", static_cast<long long>(sinceMusic.elapsed()),
                static_cast<long long>(play.elapsed()));
    std::fflush(stdout);
    After(QuitAfterCrashMs, [] { QCoreApplication::quit(); });
}

template <typename Step>
void WaitForGo(QTimer& poll, const QString& goFile, Step step)
{
    QObject::connect(&poll, &QTimer::timeout, [&poll, goFile, step] {
        if (!QFileInfo::exists(goFile))
            return;
        poll.stop();
        RunReportingFailures(step);
    });
    poll.start(GoPollMs);
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    SetFailureReporter(ReportAndQuit);
    const QDir sounds(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    AudioDevice device;
    std::printf("driver %s\n", qUtf8Printable(device.DriverName()));
    std::fflush(stdout);
    const auto music = CreateMusicPlayer(device);
    const auto crash = CreateSoundPlayer(device);
    QElapsedTimer sinceMusic;

    QTimer go;
    After(0, [&] {
        // The crash sound is decoded up front so that its play starts at once.
        Open(*crash, sounds.filePath(QStringLiteral("GG.mp3")));
        Open(*music, sounds.filePath(QStringLiteral("Musik/Quillomere - Chickens.mp3")));
        music->Play();
        sinceMusic.start();
        if (argc > 2)
            WaitForGo(go, QString::fromLocal8Bit(argv[2]), [&] { PlayCrashAndQuit(*crash, sinceMusic); });
        else
            After(CrashAfterMs, [&] { PlayCrashAndQuit(*crash, sinceMusic); });
    });
    return QCoreApplication::exec();
}
