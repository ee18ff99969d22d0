// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The fonts the game draws with come with the system's packages where there
// are such (Debian, Flatpak); elsewhere the game brings them in the folder
// "fonts" beside the program. Those the system lacks are made known to Qt
// here. Call once the QGuiApplication exists, before the first widget.
void AddShippedFonts();
