// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "apptitle.h"
#include "errorbox.h"
#include "failure.h"
#include "fontwarmup.h"
#include "interfacelanguage.h"
#include "program.h"
#include "qttimesource.h"
#include "screenupdates.h"
#include "shippedfonts.h"

#include <QApplication>
#include <QIcon>

#include <cstdlib>
#include <memory>
#include <thread>

int main(int argc, char* argv[])
{
    std::thread fontConfiguration = WarmUpFontConfiguration();
    PreferPlainScreenUpdates();
    QApplication application(argc, argv);
    if (fontConfiguration.joinable())
        fontConfiguration.join();
    AddShippedFonts();
    InstallInterfaceTranslations(ChooseInterfaceLanguage());
    // The name of the installed .desktop file, which Wayland takes as the app id.
    QGuiApplication::setDesktopFileName(QStringLiteral(BK_APP_ID));
    SetFailureReporter([](const QString& text) { ShowErrorBox(ApplicationTitle(), text); });

    QtTimeSource time;
    // A program that cannot be built says why in the error box and ends.
    std::unique_ptr<Program> program;
    ProgramOptions options;
    options.autoPause = !QCoreApplication::arguments().contains(QStringLiteral("--no-auto-pause"));
    RunReportingFailures([&] { program = std::make_unique<Program>(time, options); });
    if (!program)
        return EXIT_FAILURE;
    QObject::connect(&program->Form1(), &TForm1::Closed, &application, &QApplication::quit);
    // Searching the icon theme takes longer than building the window.
    QObject::connect(program.get(), &Program::StartedUp, [] {
        QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(BK_APP_ID),
                                                     QIcon(QStringLiteral(":/brambleknot.png"))));
    });
    program->Show();
    return QApplication::exec();
}
