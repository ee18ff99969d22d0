// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Packed in the game's place, it uses what the game takes from its package
// and its working folder, shows it in a window and writes it into
// "packcheck.txt" in the working folder: the Qt platform and style plugins,
// Qt's German texts, the fonts beside the program, the crash sounds and
// songs, and an MP3 decoded by SDL2_mixer. With a number of seconds as its
// argument it quits after that time.
#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLibraryInfo>
#include <QStyle>
#include <QTimer>
#include <QTranslator>

// Qt brings the program's entry point; SDL must not rename main for its own.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

namespace {

QString Found(bool found)
{
    return found ? QStringLiteral("yes") : QStringLiteral("no");
}

QString FontFamilies()
{
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    QStringList families;
    for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name))
        families += QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(fonts.filePath(file)));
    families.removeDuplicates();
    return families.join(QLatin1Char(','));
}

// Decodes the start of the first song the way the game plays music, on
// SDL's dummy output, so that no sound card is needed.
QString DecodeSong(const QString& song)
{
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0)
        return QStringLiteral("no output: ") + QString::fromUtf8(SDL_GetError());
    Mix_Music* music = Mix_LoadMUS(QDir::toNativeSeparators(song).toLocal8Bit().constData());
    const QString result = music ? QStringLiteral("yes, %1 s").arg(Mix_MusicDuration(music), 0, 'f', 1)
                                 : QStringLiteral("no: ") + QString::fromUtf8(Mix_GetError());
    if (music)
        Mix_FreeMusic(music);
    Mix_CloseAudio();
    SDL_Quit();
    return result;
}

QStringList Report(const QApplication& app)
{
    QTranslator qtTexts;
    const QStringList sounds{QStringLiteral("Fail.mp3"), QStringLiteral("Fail2.mp3"), QStringLiteral("GG.mp3")};
    const auto present = std::count_if(sounds.begin(), sounds.end(), [](const QString& f) { return QFile::exists(f); });
    const QStringList songs = QDir(QStringLiteral("Musik")).entryList({QStringLiteral("*.mp3")}, QDir::Files, QDir::Name);
    return {
        QStringLiteral("working folder: ") + QDir::currentPath(),
        QStringLiteral("platform: ") + QGuiApplication::platformName(),
        QStringLiteral("style: ") + app.style()->name(),
        QStringLiteral("qtbase_de: ")
            + Found(qtTexts.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))),
        QStringLiteral("fonts: ") + FontFamilies(),
        QStringLiteral("crash sounds: %1 of %2").arg(present).arg(sounds.size()),
        QStringLiteral("songs: %1").arg(songs.size()),
        QStringLiteral("mp3 decodes: ") + (songs.isEmpty() ? Found(false) : DecodeSong(QStringLiteral("Musik/") + songs.first())),
    };
}

// Written whole before the window shows, so that a check that finds the
// file finds the window too.
void WriteReport(const QStringList& report)
{
    QFile file(QStringLiteral("packcheck.txt"));
    if (file.open(QIODevice::WriteOnly))
        file.write(report.join(QLatin1Char('\n')).toUtf8() + '\n');
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList report = Report(app);
    WriteReport(report);

    QLabel window(report.join(QLatin1Char('\n')));
    window.setWindowTitle(QStringLiteral("Brambleknot package check"));
    window.setMargin(16);
    window.show();
    if (argc > 1)
        QTimer::singleShot(std::chrono::seconds(QByteArray(argv[1]).toInt()), &app, &QApplication::quit);
    return app.exec();
}
