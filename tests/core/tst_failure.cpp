// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failure.h"
#include "failurerecorder.h"

#include <QTest>

// Checks that RunReportingFailures passes a thrown Failure's text to the reporter and then returns
// normally, so the caller's next step still runs. The recorder is created before the first call,
// since its reports are what gets compared.
class TestFailure : public QObject {
    Q_OBJECT
private slots:
    void runReportingFailuresReportsAFailureAndGoesOn();
};

void TestFailure::runReportingFailuresReportsAFailureAndGoesOn()
{
    const FailureRecorder failures;
    int stepsDone = 0;
    RunReportingFailures([&] {
        ++stepsDone;
        throw Failure(QStringLiteral("Stream-Schreibfehler"));
        ++stepsDone; // never reached
    });
    RunReportingFailures([&] { ++stepsDone; });
    QCOMPARE(failures.Reports(), QStringList{QStringLiteral("Stream-Schreibfehler")});
    QCOMPARE(stepsDone, 2);
}

QTEST_GUILESS_MAIN(TestFailure)
#include "tst_failure.moc"
