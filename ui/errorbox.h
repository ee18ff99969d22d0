#pragma once

#include <QString>

// The modal error box: the application's title, a stop icon, one "OK".
void ShowErrorBox(const QString& title, const QString& failureText);
