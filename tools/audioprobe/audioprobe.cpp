// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays "Quillomere - Chickens" and, a moment in, "GG.mp3" over it through the
// game's own players, then quits. Prints the sound driver that carried them
// and when the crash sound started, for tools/check-audio-output.
// Usage: audio_probe [SOUND_DIR]   (the folder with Musik/, default: .)

#include "audiodevice.h"
#include "failure.h"
#include "sdlmediaplayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

namespace {
constexpr int CrashAfterMs = 1500;
constexpr int QuitAfterMs = 4000;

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

    After(0, [&] {
        // The crash sound is decoded up front so that its play starts at once.
        Open(*crash, sounds.filePath(QStringLiteral("GG.mp3")));
        Open(*music, sounds.filePath(QStringLiteral("Musik/Quillomere - Chickens.mp3")));
        music->Play();
        sinceMusic.start();
        After(CrashAfterMs, [&] {
            crash->Play();
            std::printf("crash sound after %lld ms\n", static_cast<long long>(sinceMusic.elapsed()));
            std::fflush(stdout);
        });
        After(QuitAfterMs, [] { QCoreApplication::quit(); });
    });
    return QCoreApplication::exec();
}
