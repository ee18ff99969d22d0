// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Asks the window system to send a key release only when a key is really let
// go, not between the repeats of a held key. Does nothing where repeats come
// without releases or are already marked as repeats (Wayland). Call once the
// QGuiApplication exists.
void ReportOnlyRealKeyReleases();
