// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The error box's text: a full stop is added when the text's last character
// comes after "." in character order.
QString ErrorBoxText(const QString& failureText);

// The modal error box: the application's title, a stop icon, one "OK".
void ShowErrorBox(const QString& title, const QString& failureText);
