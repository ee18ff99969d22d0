// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "latingroup.h"

// Qt for the web makes its key events from the text a key types and hands
// no scan code on, so the key's place on the keyboard is not known here.
int LatinLetterOfKey(quint32)
{
    return 0;
}
