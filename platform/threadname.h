// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Names the calling thread as debuggers, profilers and the system's process
// lists show it. The name is short ASCII: Linux keeps 15 bytes of it.
void NameThisThread(const char* name);
