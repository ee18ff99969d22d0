#include "apptitle.h"
#include "audiodevice.h"
#include "crashsoundplayers.h"
#include "errorbox.h"
#include "failure.h"
#include "qttimesource.h"
#include "quelltext.h"
#include "sdlmediaplayer.h"
#include "unit2.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    SetFailureReporter([](const QString& text) { ShowErrorBox(ApplicationTitle(), text); });

    QtTimeSource time;
    AudioDevice device;
    const auto music = CreateMusicPlayer(device);
    const auto sound1 = CreateSoundPlayer(device);
    const auto sound2 = CreateSoundPlayer(device);
    const auto sound3 = CreateSoundPlayer(device);
    CrashSoundPlayers crashSounds(*sound1, *sound2, *sound3);

    TForm1 form1(time, crashSounds, *music);
    music->SetOnNotify([&form1] { form1.Music().MPMusikNotify(); });
    TForm2 form2(form1);
    form1.SetScoreDialog(&form2);
    QObject::connect(&form1, &TForm1::Closed, &application, &QApplication::quit);
    form1.show();
    return QApplication::exec();
}
