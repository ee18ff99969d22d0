// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failure.h"

#include <QtGlobal>

namespace {
// Routes standard exceptions from handlers to one process-wide reporter, which logs a Qt warning
// until SetFailureReporter swaps in another.
FailureReporter& Reporter()
{
    static FailureReporter reporter = [](const QString& text) { qWarning("%s", qPrintable(text)); };
    return reporter;
}
} // namespace

void RunReportingFailures(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& failure) {
        Reporter()(QString::fromUtf8(failure.what()));
    }
}

FailureReporter SetFailureReporter(FailureReporter reporter)
{
    // The swap leaves the previous reporter in the parameter, so the caller can put it back later.
    std::swap(Reporter(), reporter);
    return reporter;
}
