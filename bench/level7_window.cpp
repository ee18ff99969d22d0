// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for the play benchmark: the least plain Qt and SDL_mixer need to
// show and play what the game does at level 7. A window of the game's size
// with an arena image in which a box for each of the eight movers steps at
// its ticker's interval, and the song the play benchmark starts, played
// through SDL_mixer in the game's output format and buffer size. No game
// rules, no labels, no crash sounds. Prints its CPU time as the play
// benchmark does. Run it where the music is (the working folder of the game).
//
//   level7_window [seconds]     (default 30)

#include "barewindow.h"
#include "processtimes.h"
#include "screenupdates.h"
#include "tickingarena.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The game's output: 44.1 kHz stereo, 1024 samples a buffer, music at 60 %.
bool PlaySong(const char* path)
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(44100, MIX_DEFAULT_FORMAT, 2, 1024, nullptr, 0) != 0)
        return false;
    Mix_VolumeMusic(MIX_MAX_VOLUME * 6 / 10);
    Mix_Music* music = Mix_LoadMUS(path);
    return music && Mix_PlayMusic(music, 0) == 0;
}

} // namespace

int main(int argc, char* argv[])
{
    PreferPlainScreenUpdates();
    QApplication application(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
    QWidget window;
    SetUpBareWindow(window, QStringLiteral("Level 7"));
    auto* arena = new TickingArena(&window);
    window.show();

    double cpuAtStart = 0;
    std::map<std::string, ThreadTime> threadsAtStart;
    QElapsedTimer wall;
    bool playing = false;
    QTimer::singleShot(500, [&] {
        playing = PlaySong("Musik/Quillomere - Adventures in Pixels.mp3");
        arena->AddBoxes({{Game::TH1, H1}, {Game::TH2, H2}, {Game::TH3, H3}, {Game::TH4, H4}, {Game::TH5, H5},
                         {Game::TH6, H6}, {Game::THV1, HV1}, {Game::THV2, HV2}});
        cpuAtStart = CpuSeconds();
        threadsAtStart = ThreadTimes();
        wall.start();
    });
    QTimer::singleShot(500 + seconds * 1000, &application, &QApplication::quit);
    QApplication::exec();
    const double cpu = CpuSeconds() - cpuAtStart;
    const auto threadsAtEnd = ThreadTimes();
    const double wallSeconds = static_cast<double>(wall.elapsed()) / 1000.0;
    std::printf("music playing: %s\n", playing ? "yes" : (std::string("NO: ") + SDL_GetError()).c_str());
    std::printf("wall %.1f s, CPU %.2f s: %.2f %% of one core\n", wallSeconds, cpu, 100.0 * cpu / wallSeconds);
    PrintThreadTimes(threadsAtStart, threadsAtEnd, cpu, wallSeconds);
    Mix_CloseAudio();
    return playing ? 0 : 1;
}
