// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <thread>

// Reading the system's font configuration is the slowest single step on the
// way to the first frame (15 ms and more), and Qt does it only when the first
// text is measured. Started before the QApplication exists, it runs beside
// Qt's own start on another core. Join the thread before the first widget is
// built; where Qt does not use fontconfig, there is nothing to join.
std::thread WarmUpFontConfiguration();
