// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

// A step that fails throws a Failure; the handler ends there and the event
// dispatch shows the text in the error box. Nothing else catches it.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& text);
    QString Text() const;
};

using FailureReporter = std::function<void(const QString& text)>;

// Runs one event handler. A failure it throws is handed to the reporter (the
// error box in the running game) and the program goes on.
void Dispatch(const std::function<void()>& handler);

// Installs the reporter that Dispatch uses and returns the one before.
FailureReporter SetFailureReporter(FailureReporter reporter);
