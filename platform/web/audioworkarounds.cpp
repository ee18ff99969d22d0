// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audioworkarounds.h"

// The browser's Web Audio has neither ALSA nor a sound server: the page's
// stream is the tab's, which the browser names itself.
void QuietenAlsa() {}

void NameTheStreamForTheSoundServer() {}

// The page has no end that a thread could outlive: the tab closes it.
void EndWithTheSoundLeftBehind() {}
