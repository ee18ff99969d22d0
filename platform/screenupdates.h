// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Call before the QApplication exists. The arena sends a stream of small
// repaints (a few hundred boxes a second); on X11, shared-memory images make
// each flush wait for a completion event from the server, while plain image
// requests do not. Without them the game needs about a third less CPU time.
void PreferPlainScreenUpdates();
