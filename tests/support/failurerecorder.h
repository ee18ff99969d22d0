// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "failure.h"

#include <QStringList>

#include <utility>

// Collects what RunReportingFailures reports while it lives, and puts the
// reporter before it back when it goes out of scope. A failed check returns
// from the test function at once; restoring by hand after it would leave the
// reporter pointing at the test's destroyed locals.
class FailureRecorder {
public:
    // onReport, if given, also sees each text as it is reported.
    explicit FailureRecorder(FailureReporter onReport = {})
        : onReport_(std::move(onReport)), before_(SetFailureReporter([this](const QString& text) {
              reports_.append(text);
              if (onReport_)
                  onReport_(text);
          }))
    {
    }
    ~FailureRecorder() { SetFailureReporter(std::move(before_)); }
    FailureRecorder(const FailureRecorder&) = delete;
    FailureRecorder& operator=(const FailureRecorder&) = delete;

    const QStringList& Reports() const { return reports_; }

private:
    QStringList reports_;
    FailureReporter onReport_;
    FailureReporter before_;
};
