// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "apptitle.h"
#include "errorbox.h"
#include "failure.h"
#include "program.h"
#include "qttimesource.h"
#include "screenupdates.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    PreferPlainScreenUpdates();
    QApplication application(argc, argv);
    SetFailureReporter([](const QString& text) { ShowErrorBox(ApplicationTitle(), text); });

    QtTimeSource time;
    Program program(time);
    QObject::connect(&program.Form1(), &TForm1::Closed, &application, &QApplication::quit);
    program.Show();
    return QApplication::exec();
}
