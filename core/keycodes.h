// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The codes by which the game's handlers know keys: the window turns a key
// press into one of them, the game and the shortcuts compare against them.
// A letter's or digit's code is its upper-case character code; 0 is a key
// the game has no use for.
enum KeyCode : int {
    KeyNone = 0,
    KeySpace = 32,
    KeyLeft = 37,
    KeyUp = 38,
    KeyRight = 39,
    KeyDown = 40,
    KeyA = 'A',
    KeyD = 'D',
    KeyP = 'P',
    KeyS = 'S',
    KeyW = 'W',
};
