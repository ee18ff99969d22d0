// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "colour.h"

#include <QString>

#include <functional>

class QFont;
class QLabel;
class QPushButton;
class QWidget;

// Small helpers that give Qt's controls the look and habits the window needs.

QFont WindowFont();
QFont DisplayFont(int pixelSize, bool bold);
QFont StartButtonFont();

// Every control carries its name as its object name, so that it can be found
// by it (QObject::findChild).

// A label that sizes itself to its text, as the window's labels do.
QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, const QString& text, const QFont& font);
void SetLabelCaption(QLabel* label, const QString& caption);
// One of the fixed colours: a label has the desktop's text colour
// (clWindowText) from its making, and no step sets that again.
void SetLabelColour(QLabel* label, Colour colour);

// A push button that takes the focus only when clicked, never by Tab.
QPushButton* MakeButton(QWidget* parent, const char* name, int left, int top, int width, int height,
                        const QString& text);

// Runs `handler` through RunReportingFailures at every click of `button`.
void OnClick(QPushButton* button, std::function<void()> handler);
