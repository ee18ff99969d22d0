// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <future>
#include <thread>
#include <type_traits>

// What SDL and the system's sound stack need so that the game's sound
// behaves on the desktop. docs/architecture.md lists every such workaround
// of the program, with the reason and when it can go. The SDL hints and the
// hang watch are the same everywhere (audioworkarounds.cpp); the rest is the
// platform's.

// Without a sound server, ALSA's configuration tries one device after the
// other and prints a line for each that is missing. Whether any output works
// is told once, by the device itself. Nothing to do where there is no ALSA.
void QuietenAlsa();

// The name, icon and role under which the desktop's volume mixer lists the
// game's stream: SDL's hints, and what the sound server takes from elsewhere
// (NameTheStreamForTheSoundServer).
void NameTheStream();
void NameTheStreamForTheSoundServer();

// SDL would otherwise turn SIGINT and SIGTERM into quit events that nobody
// reads, and the game could no longer be ended by a signal. Before every
// start of SDL's audio.
void LeaveSignalsToTheProgram();

// The audio thread mixes every 23 ms. Noted from the mixer's post-mix hook;
// one that has not mixed for a while hangs on a sound server that no longer
// answers, and closing the output then would hang the caller with it.
// NoteOpened starts the watch on an output just opened.
void NoteOpened();
void NoteMixed();
bool AudioThreadStuck();

// Whether the open output has been lost: SDL's driver has found its server
// gone (PulseAudio's, WASAPI's), or the audio thread, which mixed on it, is
// stuck (PipeWire's driver notices no server that went away; its thread soon
// stops mixing for good). An output whose server has yet to ask for its
// first buffer is not lost: a server that was stopped and goes on is slow to. Either stays silent after the server is back, and only an output
// opened anew reaches it. A busy machine's stall, taken for a loss, costs
// the sound a moment: a song goes on where it stood.
bool OutputLost();

// The program ends with a thread left inside the sound driver: a closing or
// an opening of the output that waits for a server that hangs. Called at the
// sound's end, after every score is safe. On Windows the process ends at
// once: the end's teardown of the driver would take its state away under
// that thread (Wine's PulseAudio driver crashed then, at every such end).
// Elsewhere the end goes on.
void EndWithTheSoundLeftBehind();

// Runs `work` (opening or closing the output) on a thread of its own and
// waits for it until a deadline; a sound server that hangs leaves the thread
// behind, unfinished, and the caller goes on. The future tells when the work
// has ended, and what it found.
template <typename Work>
std::future<std::invoke_result_t<Work&>> RunWithDeadline(Work work, std::chrono::milliseconds deadline)
{
    std::packaged_task<std::invoke_result_t<Work&>()> task(std::move(work));
    auto done = task.get_future();
    std::thread worker(std::move(task));
    if (done.wait_for(deadline) == std::future_status::ready)
        worker.join();
    else
        worker.detach();
    return done;
}
