// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <thread>

// Reads the system's font configuration and font caches on a second core
// while Qt connects to the display, so that the window's first text finds
// them ready. Made before the QApplication; a no-op where Qt does without
// fontconfig.
class FontConfigAhead {
public:
    FontConfigAhead();
    ~FontConfigAhead();

    FontConfigAhead(const FontConfigAhead&) = delete;
    FontConfigAhead& operator=(const FontConfigAhead&) = delete;

private:
    std::thread reader_;
};
