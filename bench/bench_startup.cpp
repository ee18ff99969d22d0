// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up time: from starting a program to its window's first painted frame
// on the X display, for the game (or another program) and for a bare Qt
// window, in interleaved rounds. The frame counts as painted when a pixel of
// the window's green background shows on the screen, near its bottom right
// corner (nothing else is drawn there). The screen is sampled every quarter
// millisecond.
//
//   bench_startup ROUNDS FOLDER GAME BARE      (run in FOLDER; needs DISPLAY)

#include <xcb/xcb.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Client area at (214, 300), 854 × 558; no window manager on the display.
constexpr int SampleX = 214 + 840;
constexpr int SampleY = 300 + 550;
constexpr std::uint32_t Green = 0x008000;
constexpr auto GiveUpAfter = std::chrono::seconds(20);

std::uint32_t PixelAt(xcb_connection_t* connection, xcb_window_t root)
{
    const auto cookie = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, SampleX, SampleY, 1, 1, ~0u);
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(xcb_get_image_reply(connection, cookie, nullptr),
                                                                       &std::free);
    if (!reply || xcb_get_image_data_length(reply.get()) < 4)
        return 0;
    std::uint32_t pixel = 0;
    std::copy_n(xcb_get_image_data(reply.get()), 4, reinterpret_cast<std::uint8_t*>(&pixel));
    return pixel & 0xFFFFFF;
}

pid_t Launch(const char* program)
{
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

// Milliseconds to the first frame, or -1 when none came.
double StartUp(xcb_connection_t* connection, xcb_window_t root, const char* program)
{
    while (PixelAt(connection, root) == Green) // the window of the round before
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const auto start = Clock::now();
    const pid_t child = Launch(program);
    double ms = -1;
    while (Clock::now() - start < GiveUpAfter) {
        if (PixelAt(connection, root) == Green) {
            ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return ms;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void PrintRow(const char* name, const std::vector<double>& values)
{
    std::printf("%-12s", name);
    for (double v : values)
        std::printf(" %6.1f", v);
    std::printf("   median %6.1f ms\n", Median(values));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: bench_startup ROUNDS FOLDER GAME BARE\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const std::string game = std::filesystem::absolute(argv[3]);
    const std::string bare = std::filesystem::absolute(argv[4]);
    if (chdir(argv[2]) != 0) {
        std::perror(argv[2]);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "bench_startup: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;

    std::vector<double> games;
    std::vector<double> bares;
    // Interleaved, the order changing every round, so that a change in the
    // machine's load hits both alike.
    for (int round = 0; round < rounds; ++round) {
        for (int turn = 0; turn < 2; ++turn) {
            const bool gameTurn = (round + turn) % 2 == 0;
            const double ms = StartUp(connection, root, gameTurn ? game.c_str() : bare.c_str());
            if (ms < 0) {
                std::fprintf(stderr, "bench_startup: %s showed no frame\n", gameTurn ? game.c_str() : bare.c_str());
                return 1;
            }
            (gameTurn ? games : bares).push_back(ms);
        }
    }
    xcb_disconnect(connection);
    PrintRow("bare window", bares);
    PrintRow(std::filesystem::path(game).filename().c_str(), games);
    const double ratio = Median(games) / Median(bares);
    std::printf("start-up to first frame: %.2f x the bare window (limit 1.2): %s\n", ratio, ratio <= 1.2 ? "yes" : "NO");
    return ratio <= 1.2 ? 0 : 1;
}
