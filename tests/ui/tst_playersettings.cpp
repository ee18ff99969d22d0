// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's settings: what a first run has, what a later run gets back,
// and what broken, foreign or unwritable settings do to the game (nothing
// but one line on stderr). The settings live in a folder of the test's own.

#include "mainwindowfixture.h"
#include "playersettings.h"
#include "settingsstore.h"
#include "unprivilegeduser.h"

#include <QFile>
#include <QTemporaryFile>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {

// What the game writes to stderr while it lives.
class StderrLines {
public:
    // The copy of the real descriptor is taken before dup2 replaces it. The flush sends text still
    // buffered to the old target, so that file_ holds only what is written from here on.
    StderrLines() : saved_(dup(STDERR_FILENO))
    {
        file_.open();
        std::fflush(stderr);
        dup2(file_.handle(), STDERR_FILENO);
    }
    ~StderrLines() { Restore(); }
    QStringList Take()
    {
        // Restoring first flushes what is still buffered into the file. The redirected descriptor
        // shares its offset with file_, which therefore stands behind the last line written and
        // has to go back to 0 before reading.
        Restore();
        file_.seek(0);
        return QString::fromLocal8Bit(file_.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    void Restore()
    {
        // After Take the destructor comes here again; the -1 left by the exchange makes that
        // second call do nothing instead of closing a descriptor twice.
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(std::exchange(saved_, -1));
    }
    QTemporaryFile file_;
    int saved_;
};

QString SettingsFolder()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/brambleknot");
}

QString SettingsFile(const QString& name = QStringLiteral("brambleknot"))
{
    return SettingsFolder() + QLatin1Char('/') + name + QStringLiteral(".conf");
}

void WriteSettingsFile(const QByteArray& contents, const QString& name = QStringLiteral("brambleknot"))
{
    QDir().mkpath(SettingsFolder());
    QFile file(SettingsFile(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}

// Each value differs from what a first run has (false, 100, 100, false), so one that is not stored
// or not read back shows up.
PlayerSettingValues Changed()
{
    PlayerSettingValues values;
    values.fullScreen = true;
    values.musicVolume = 30;
    values.crashSoundVolume = 0;
    values.muted = true;
    return values;
}

// The main window with the four players the settings give their volumes to.
struct SettingsFixture : MainWindowFixture {
    FakeMediaPlayer sound1, sound2, sound3;
    // Declared after the sounds, whose addresses Make hands over: they exist before the settings
    // are built and outlive them.
    std::unique_ptr<PlayerSettings> settings = Make();

    std::unique_ptr<PlayerSettings> Make()
    {
        // Building the object loads the stored values and gives them to the players, so a second
        // Make stands for a later start of the game.
        return std::make_unique<PlayerSettings>(*form1, music, std::vector<MediaPlayer*>{&sound1, &sound2, &sound3});
    }
    QList<int> Volumes() const { return {music.volume, sound1.volume, sound2.volume, sound3.volume}; }
    QLabel* Notice() const { return Label("LLautstaerke"); }
};

} // namespace

Q_DECLARE_METATYPE(PlayerSettingValues)

class TestPlayerSettings : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstRunHasTheGameAsItStarts();
    void savedValuesComeBack();
    void brokenOrForeignSettings_data();
    void brokenOrForeignSettings();
    void unwritableSettings_data();
    void unwritableSettings();

    void volumesStepAndStopAtTheirEnds();
    void muteSilencesBothAndKeepsTheVolumes();
    void aChangeIsShownBrieflyAndRemembered();
    void volumesAreGivenBeforeAnythingPlays();
};

// QSettings takes the folder once, at its first use.
void TestPlayerSettings::initTestCase()
{
    // Static, so that the folder lasts through all tests and goes when the process ends.
    static QTemporaryDir config;
    QVERIFY(config.isValid());
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
}

void TestPlayerSettings::init()
{
    QDir(SettingsFolder()).removeRecursively();
}

void TestPlayerSettings::cleanup()
{
    // The read-only folder case takes away the right to write, without which the files inside
    // could not be deleted.
    QFile::setPermissions(SettingsFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir(SettingsFolder()).removeRecursively();
}

void TestPlayerSettings::firstRunHasTheGameAsItStarts()
{
    StderrLines stderrLines;
    SettingsStore store;
    const PlayerSettingValues values = store.Load();
    QCOMPARE(values.fullScreen, false);
    QCOMPARE(values.musicVolume, 100);
    QCOMPARE(values.crashSoundVolume, 100);
    QCOMPARE(values.muted, false);
    QVERIFY2(!QFile::exists(SettingsFile()), "reading writes nothing");
    QCOMPARE(stderrLines.Take(), QStringList());
}

void TestPlayerSettings::savedValuesComeBack()
{
    // Each call makes a store of its own that is gone at the end of the statement, so the values
    // cannot come from a member of the one that saved them.
    SettingsStore().Save(Changed());
    const PlayerSettingValues values = SettingsStore().Load();
    QCOMPARE(values.fullScreen, true);
    QCOMPARE(values.musicVolume, 30);
    QCOMPARE(values.crashSoundVolume, 0);
    QCOMPARE(values.muted, true);
}

void TestPlayerSettings::brokenOrForeignSettings_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("music");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<int>("lines");
    // The length is given because of the zero bytes: without it the array would end after the
    // first four bytes.
    QTest::newRow("unreadable bytes") << QByteArray("\x01\x02\xff\xfe\0\0[[garbage", 15) << 100 << false << 1;
    // The first header lacks its closing bracket, and the well-formed window section after it is
    // given up as well: full screen stays false.
    QTest::newRow("a section without its end") << QByteArray("[sound\nmusic=50\n[window]\nfullscreen=true\n") << 100
                                               << false << 1;
    QTest::newRow("words for numbers and switches") << QByteArray("[sound]\nmusic=loud\n[window]\nfullscreen=maybe\n")
                                                    << 100 << false << 1;
    // A number out of step or out of range is brought to a valid volume without complaint: 44
    // gives 40, 1000 gives 100 and -20 gives 0.
    QTest::newRow("between the steps") << QByteArray("[sound]\nmusic=44\n") << 40 << false << 0;
    QTest::newRow("beyond full") << QByteArray("[sound]\nmusic=1000\n") << 100 << false << 0;
    QTest::newRow("below silent") << QByteArray("[sound]\nmusic=-20\n") << 0 << false << 0;
    QTest::newRow("another program's keys") << QByteArray("[General]\ntheme=dark\n") << 100 << false << 0;
    QTest::newRow("empty") << QByteArray() << 100 << false << 0;
}

// The game starts with what can be read; a complaint is one line at most.
void TestPlayerSettings::brokenOrForeignSettings()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, music);
    QFETCH(bool, fullScreen);
    QFETCH(int, lines);
    WriteSettingsFile(contents);
    StderrLines stderrLines;
    SettingsStore store;
    const PlayerSettingValues values = store.Load();
    // Saving to the same store after a broken load must not add a second line to the complaint.
    store.Save(values);
    QCOMPARE(values.musicVolume, music);
    QCOMPARE(values.fullScreen, fullScreen);
    QCOMPARE(stderrLines.Take().size(), lines);
}

void TestPlayerSettings::unwritableSettings_data()
{
    QTest::addColumn<bool>("folderReadOnly");
    QTest::newRow("read-only file") << false;
    QTest::newRow("read-only folder") << true;
}

// Each change is saved at once; the game goes on with the new values all the
// same, and says once that it cannot keep them. (Each case has settings of
// its own name: Qt keeps what it read of a file for the whole process.)
void TestPlayerSettings::unwritableSettings()
{
    QFETCH(bool, folderReadOnly);
    const QString name = folderReadOnly ? QStringLiteral("folder") : QStringLiteral("file");
    WriteSettingsFile("[sound]\nmusic=50\n", name);
    const auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const auto enterable = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    // QTemporaryDir makes its folder for the owner alone; the unprivileged user needs these rights
    // to get as far as the settings.
    QFile::setPermissions(qEnvironmentVariable("XDG_CONFIG_HOME"), readable | enterable | QFile::WriteOwner);
    QFile::setPermissions(SettingsFile(name), folderReadOnly ? readable | QFile::WriteOwner : readable);
    QFile::setPermissions(SettingsFolder(), folderReadOnly ? readable | enterable : readable | enterable | QFile::WriteOwner);
    // Root could write whatever the permission bits say, so the test gives up its rights, and only
    // after the files and modes above are set up.
    UnprivilegedUser nobody;
    if (!nobody.Active())
        QSKIP("cannot become an unprivileged user");
    StderrLines stderrLines;
    SettingsStore store(name);
    PlayerSettingValues values = store.Load();
    QCOMPARE(values.musicVolume, 50);
    // Two different values make two failing saves, while only one line is expected.
    for (int volume : {60, 70}) {
        values.musicVolume = volume;
        store.Save(values);
    }
    const QStringList lines = stderrLines.Take();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(SettingsFile(name)), qPrintable(lines.first()));
}

void TestPlayerSettings::volumesStepAndStopAtTheirEnds()
{
    SettingsFixture f;
    using Sound = PlayerControls::Sound;
    f.settings->StepVolume(Sound::Music, 1);
    QCOMPARE(f.Volumes(), (QList<int>{100, 100, 100, 100}));
    for (int i = 0; i < 3; ++i)
        f.settings->StepVolume(Sound::Music, -1);
    f.settings->StepVolume(Sound::CrashSounds, -1);
    QCOMPARE(f.Volumes(), (QList<int>{70, 90, 90, 90}));
    // Twelve steps down from 90 would end at -30. The stop at 0 holds for the kept volume too,
    // since one step up then gives 10 at once.
    for (int i = 0; i < 12; ++i)
        f.settings->StepVolume(Sound::CrashSounds, -1);
    QCOMPARE(f.Volumes(), (QList<int>{70, 0, 0, 0}));
    f.settings->StepVolume(Sound::CrashSounds, 1);
    QCOMPARE(f.Volumes(), (QList<int>{70, 10, 10, 10}));
}

void TestPlayerSettings::muteSilencesBothAndKeepsTheVolumes()
{
    SettingsFixture f;
    // Two steps at once: 100 becomes 80. The step up while muted makes it 90, which the notice
    // tells at once and the players get only when the sound is back on.
    f.settings->StepVolume(PlayerControls::Sound::Music, -2);
    f.settings->ToggleMute();
    QCOMPARE(f.Volumes(), (QList<int>{0, 0, 0, 0}));
    QCOMPARE(f.Notice()->text(), QStringLiteral("Ton aus"));
    f.settings->StepVolume(PlayerControls::Sound::Music, 1);
    QCOMPARE(f.Volumes(), (QList<int>{0, 0, 0, 0}));
    QCOMPARE(f.Notice()->text(), QStringLiteral("Musik: 90 % (Ton aus)"));
    f.settings->ToggleMute();
    QCOMPARE(f.Volumes(), (QList<int>{90, 100, 100, 100}));
    QCOMPARE(f.Notice()->text(), QStringLiteral("Ton an"));
}

// The notice stands below the arena, beside the buttons, and goes again.
void TestPlayerSettings::aChangeIsShownBrieflyAndRemembered()
{
    SettingsFixture f;
    QVERIFY(!f.Notice()->isVisible());
    f.settings->StepVolume(PlayerControls::Sound::CrashSounds, -1);
    QVERIFY(f.Notice()->isVisible());
    QCOMPARE(f.Notice()->text(), QStringLiteral("Geräusche: 90 %"));
    QVERIFY(!f.Notice()->geometry().intersects(f.Find("IH")->geometry()));
    for (const char* name : {"BBNeu", "BBAbbruch", "BStart", "LBAnzeige"})
        QVERIFY2(!f.Notice()->geometry().intersects(f.Find(name)->geometry()), name);
    QTRY_VERIFY_WITH_TIMEOUT(!f.Notice()->isVisible(), VolumeNotice::ShownMs * 4);

    f.settings->ToggleMute();
    // Make runs while the old settings still exist, so the new object can load 90 and muted only
    // if each change was saved when it was made, not on destruction.
    f.settings = f.Make();
    QCOMPARE(f.settings->Values().crashSoundVolume, 90);
    QCOMPARE(f.settings->Values().muted, true);
    QCOMPARE(f.Volumes(), (QList<int>{0, 0, 0, 0}));
}

// A volume never starts, stops or opens a player: it only sets loudness.
void TestPlayerSettings::volumesAreGivenBeforeAnythingPlays()
{
    // Saved first, because the fixture builds its settings, and so gives the volumes, while it is
    // being constructed.
    SettingsStore().Save(Changed());
    SettingsFixture f;
    QCOMPARE(f.Volumes(), (QList<int>{0, 0, 0, 0}));
    f.settings->ToggleMute();
    // Muted, the stored 30 came through as 0; with the sound on, the music gets its 30 and the
    // crash sounds stay at their own 0.
    QCOMPARE(f.Volumes(), (QList<int>{30, 0, 0, 0}));
    for (FakeMediaPlayer* player : {&f.music, &f.sound1, &f.sound2, &f.sound3}) {
        QVERIFY2(!player->playing, "nothing plays");
        QVERIFY(!player->commands.contains(QStringLiteral("play")));
    }
}

QTEST_MAIN(TestPlayerSettings)
#include "tst_playersettings.moc"
