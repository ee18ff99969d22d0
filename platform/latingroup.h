// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// The Latin letter (upper case, 'A' to 'Z') that a key of a layout without
// Latin letters (Cyrillic, Greek, ...) stands for, as desktop shortcuts find
// it: the letter it types in another group of the layout, say the "us" of a
// "ru,us" layout, or with no such group, the letter on that key of a US
// keyboard. 0 for a key that has no letter there. `nativeScanCode` is the
// key event's.
int LatinLetterOfKey(quint32 nativeScanCode);
