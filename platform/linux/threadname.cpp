// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "threadname.h"

#include <pthread.h>

// The GNU C library's call; a name that is too long stays unset.
void NameThisThread(const char* name)
{
    pthread_setname_np(pthread_self(), name);
}
