// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

// A step that fails throws a Failure; the handler ends there and
// RunReportingFailures, around every handler, shows the text in the error box.
// Nothing else catches it.
//
// All of it is in this header: the sound module throws it too, and takes
// nothing from the program but what the program hands it (soundsystem.h).
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString Text() const { return QString::fromStdString(what()); }
};

using FailureReporter = std::function<void(const QString& text)>;

// Runs one event handler. A failure it throws is handed to the reporter (the
// error box in the running game) and the program goes on: the handler ends at
// the failing step, the steps before it keep their effect.
//
// It catches every std::exception. A Failure is the game's own report; any
// other standard exception (a bad_alloc, an error from Qt's containers) ends
// the step just as well and is shown with its text rather than ending the
// program mid-game. What does not derive from std::exception is not caught
// and ends the program; nothing here throws such a thing. No exception is
// left to reach Qt, whose event loop cannot pass one on.
void RunReportingFailures(const std::function<void()>& handler);

// Installs the reporter that RunReportingFailures uses and returns the one before.
FailureReporter SetFailureReporter(FailureReporter reporter);
