// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text the window, the score dialog, the help boxes and the game's own
// error boxes show, walked against the translation catalogue in the language
// the environment chooses. CTest runs it under English, C and German locales.

#include "mainwindowfixture.h"

#include "apptitle.h"
#include "audiodevice.h"
#include "failurerecorder.h"
#include "highscorefailures.h"
#include "highscorefilelock.h"
#include "highscorefileread.h"
#include "highscorefilewrite.h"
#include "interfacelanguage.h"
#include "musicslot.h"
#include "qttimesource.h"
#include "sdlmediaplayer.h"
#include "songtable.h"
#include "stoppedlockholder.h"

#include <QAbstractButton>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QXmlStreamReader>

#include <sys/stat.h>

#include <optional>

namespace {

struct Message {
    QString source;
    QString translation;
    bool finished = false;
};

QList<Message> Catalogue()
{
    QFile file(QStringLiteral(BK_TRANSLATIONS));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", BK_TRANSLATIONS);
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("message")) {
            messages.append(Message{});
        } else if (xml.name() == QLatin1String("source")) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            messages.back().finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            messages.back().translation = xml.readElementText();
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", BK_TRANSLATIONS, qPrintable(xml.errorString()));
    return messages;
}

// A catalogue text as a pattern for whole texts: %1 to %9 stand for anything.
QRegularExpression Pattern(const QString& text)
{
    QStringList parts = text.split(QRegularExpression(QStringLiteral("%\\d")));
    for (QString& part : parts)
        part = QRegularExpression::escape(part);
    const QString pattern = parts.join(QStringLiteral("(.+)"));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::DotMatchesEverythingOption);
}

QStringList Placeholders(const QString& text)
{
    QStringList found;
    for (const auto& match : QRegularExpression(QStringLiteral("%\\d")).globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

} // namespace

class TestInterfaceTexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void catalogueIsComplete();
    void qtTextsFollowTheChoice();
    void windowAndDialogThroughAGame();
    void helpBoxes();
    void waitingScoreBox();
    void failureTexts_data();
    void failureTexts();

private:
    // Names are names in every language: the game's, the songs', and the
    // players' in the high-score list; numbers and the music buttons' symbols
    // need no words.
    bool IsName(const QString& text) const;
    // Empty when the text is one the chosen language shows, else why not.
    QString Fault(const QString& text) const;
    void CheckTexts(const QList<std::pair<QString, QString>>& placedTexts);
    QStringList WindowTexts(const MainWindowFixture& f) const;

    InterfaceLanguage language_ = InterfaceLanguage::German;
    QList<QRegularExpression> shown_;   // the chosen language's texts
    QList<QRegularExpression> foreign_; // the other language's, where they differ
    // Opens a song in the folder, on the silent sound driver.
    void OpenSong(const QString& folder, const char* name);
    AudioDevice& Device();

    std::optional<FailureRecorder> failures_;
    std::unique_ptr<AudioDevice> device_;
};

void TestInterfaceTexts::initTestCase()
{
    language_ = ChooseInterfaceLanguage();
    const QByteArray expected = qgetenv("BK_EXPECTED_LANGUAGE");
    if (!expected.isEmpty())
        QCOMPARE(language_ == InterfaceLanguage::English ? "en" : "de", expected);
    InstallInterfaceTranslations(language_);
    const bool english = language_ == InterfaceLanguage::English;
    for (const Message& message : Catalogue()) {
        shown_.append(Pattern(english ? message.translation : message.source));
        if (message.translation != message.source)
            foreign_.append(Pattern(english ? message.source : message.translation));
    }
}

void TestInterfaceTexts::cleanupTestCase()
{
    device_.reset();
}

AudioDevice& TestInterfaceTexts::Device()
{
    if (!device_)
        device_ = std::make_unique<AudioDevice>();
    return *device_;
}

void TestInterfaceTexts::OpenSong(const QString& folder, const char* name)
{
    SdlMediaPlayer player(std::make_unique<MusicSlot>(Device()));
    player.SetFileName(folder + QLatin1Char('/') + QLatin1String(name));
    player.Open();
}

void TestInterfaceTexts::init()
{
    failures_.emplace();
}

void TestInterfaceTexts::cleanup()
{
    failures_.reset();
}

bool TestInterfaceTexts::IsName(const QString& text) const
{
    static const QRegularExpression scoreLine(QRegularExpression::anchoredPattern(QStringLiteral("\\d{5} +\\S.*")));
    static const QRegularExpression noWords(QRegularExpression::anchoredPattern(QStringLiteral("[\\d:<>?]*")));
    if (scoreLine.match(text).hasMatch() || noWords.match(text).hasMatch())
        return true;
    if (text == QLatin1String("Brambleknot") || text == ApplicationTitle())
        return true;
    for (std::int32_t index = 1; index <= 4; ++index) {
        if (const auto song = NextSong(index); song && text == QLatin1String(song->title))
            return true;
    }
    return false;
}

// A text passes when it is a name, or a text of the chosen language whose
// filled-in parts are no texts of the other language.
QString TestInterfaceTexts::Fault(const QString& text) const
{
    if (IsName(text))
        return {};
    for (const QRegularExpression& other : foreign_) {
        if (other.match(text).hasMatch())
            return QStringLiteral("a text of the other language");
    }
    for (const QRegularExpression& own : shown_) {
        const QRegularExpressionMatch match = own.match(text);
        if (!match.hasMatch())
            continue;
        for (int part = 1; part <= match.lastCapturedIndex(); ++part) {
            for (const QRegularExpression& other : foreign_) {
                if (other.match(match.captured(part)).hasMatch())
                    return QStringLiteral("filled in with a text of the other language");
            }
        }
        return {};
    }
    return QStringLiteral("not in the catalogue");
}

// Each text with the first place it showed in.
void TestInterfaceTexts::CheckTexts(const QList<std::pair<QString, QString>>& placedTexts)
{
    QVERIFY(!placedTexts.isEmpty());
    QStringList faults;
    QSet<QString> checked;
    for (const auto& [place, text] : placedTexts) {
        if (checked.contains(text))
            continue;
        checked.insert(text);
        if (const QString fault = Fault(text); !fault.isEmpty())
            faults.append(QStringLiteral("%1: \"%2\" is %3").arg(place, text, fault));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// What the window and its dialog show or give screen readers, hidden
// controls included: window titles, captions, list lines, names and
// descriptions.
QStringList TestInterfaceTexts::WindowTexts(const MainWindowFixture& f) const
{
    QStringList texts;
    const auto add = [&texts](const QString& text) {
        if (!text.isEmpty())
            texts.append(text);
    };
    QList<QWidget*> widgets = f.form1->findChildren<QWidget*>();
    widgets.prepend(f.form1.get());
    for (QWidget* widget : widgets) {
        if (widget->isWindow())
            add(widget->windowTitle());
        add(widget->accessibleName());
        add(widget->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(button->text());
        if (auto* field = qobject_cast<QLineEdit*>(widget))
            add(field->placeholderText());
    }
    for (int row = 0; row < f.ListCount(); ++row)
        add(f.ListRow(row));
    return texts;
}

// Texts without a translation, or translations that lost or gained a
// placeholder, would show German in English or garble the filled-in parts.
void TestInterfaceTexts::catalogueIsComplete()
{
    for (const Message& message : Catalogue()) {
        QVERIFY2(message.finished && !message.translation.isEmpty(), qPrintable(message.source));
        QCOMPARE(Placeholders(message.translation), Placeholders(message.source));
    }
}

// Qt's own texts, as in the name field's context menu.
void TestInterfaceTexts::qtTextsFollowTheChoice()
{
    const QString undo = QCoreApplication::translate("QLineEdit", "&Undo");
    if (language_ == InterfaceLanguage::English)
        QCOMPARE(undo, QStringLiteral("&Undo"));
    else if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
        QCOMPARE(undo, QStringLiteral("&Rückgängig"));
}

// The window at start-up, at every level, with the loop on and off and a
// song chosen, after a crash with the score dialog up, and with a saved score.
void TestInterfaceTexts::windowAndDialogThroughAGame()
{
    MainWindowFixture f;
    QList<std::pair<QString, QString>> shown;
    const auto note = [&](const QString& place) {
        for (const QString& text : WindowTexts(f))
            shown.append({place, text});
    };
    note(QStringLiteral("start-up"));
    f.Press(Qt::Key_Space);
    note(QStringLiteral("game started"));
    GameState& state = Game::ForTests(f.form1->GameModel()).State();
    for (int level = 2; level <= 7; ++level) {
        state.Elapsed = state.ClockSec = 10 * (level - 1) - 1;
        Game::ForTests(f.form1->GameModel()).Tick(Game::TZeit);
        note(QStringLiteral("level %1").arg(level));
    }
    f.Press(Qt::Key_D);
    note(QStringLiteral("next song"));
    f.Press(Qt::Key_S);
    note(QStringLiteral("loop on"));
    f.Press(Qt::Key_S);
    note(QStringLiteral("loop off"));
    f.form1->GameModel().GameOver();
    QTRY_VERIFY(f.form2->isVisible());
    note(QStringLiteral("crash"));
    QTest::keyClicks(f.NameField(), QStringLiteral("Ada"));
    f.Button("BBSpeichern")->click();
    note(QStringLiteral("score saved"));
    QVERIFY(failures_->Reports().isEmpty());
    CheckTexts(shown);
}

void TestInterfaceTexts::helpBoxes()
{
    MainWindowFixture f;
    for (const char* help : {"BHilfeMP", "BHilfeSpiel"}) {
        QList<std::pair<QString, QString>> shown;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown << std::pair(QString::fromLatin1(help), box->windowTitle())
                  << std::pair(QString::fromLatin1(help), box->text());
            QTest::keyClick(box, Qt::Key_Return);
        });
        closer.start(5);
        QTest::mouseClick(f.Button(help), Qt::LeftButton);
        closer.stop();
        CheckTexts(shown);
    }
}

// Esc while another copy of the game holds the lock that a saved entry
// waits for.
void TestInterfaceTexts::waitingScoreBox()
{
    MainWindowFixture f;
    const StoppedLockHolder holder;
    f.Press(Qt::Key_Space);
    f.form1->GameModel().GameOver();
    QTRY_VERIFY(f.form2->isVisible());
    f.Button("BBSpeichern")->click();
    QTRY_COMPARE(failures_->Reports().size(), 1);
    f.Button("BBAbbruch")->click();
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    QList<std::pair<QString, QString>> shown{{"title", box->windowTitle()}, {"text", box->text()}};
    for (QAbstractButton* button : box->buttons())
        shown.append({"button", button->text()});
    CheckTexts(shown);
}

void TestInterfaceTexts::failureTexts_data()
{
    QTest::addColumn<std::function<void(const QString& folder)>>("fail");
    const auto song = [this](const QString& folder, const char* name) { OpenSong(folder, name); };
    QTest::newRow("missing song") << std::function([=](const QString& folder) { song(folder, "fehlt.mp3"); });
    QTest::newRow("song that is a folder") << std::function([=](const QString& folder) {
        QDir(folder).mkdir(QStringLiteral("Ordner.mp3"));
        song(folder, "Ordner.mp3");
    });
    QTest::newRow("song that is a pipe") << std::function([=](const QString& folder) {
        ::mkfifo(QFile::encodeName(folder + QStringLiteral("/Rohr.mp3")).constData(), 0600);
        song(folder, "Rohr.mp3");
    });
    QTest::newRow("play before open") << std::function([this](const QString&) {
        SdlMediaPlayer(std::make_unique<MusicSlot>(Device())).Play();
    });
    QTest::newRow("score file that is a pipe") << std::function([](const QString& folder) {
        const QString file = folder + QStringLiteral("/Highscores.dat");
        ::mkfifo(QFile::encodeName(file).constData(), 0600);
        ReadHighscoreFile(file);
    });
    QTest::newRow("score file that is a folder") << std::function([](const QString& folder) {
        QDir(folder).mkdir(QStringLiteral("Highscores.dat"));
        WriteHighscoreFile(folder + QStringLiteral("/Highscores.dat"), {});
    });
    QTest::newRow("lock in a missing folder") << std::function([](const QString& folder) {
        TryLockHighscoreFile(folder + QStringLiteral("/fehlt/Highscores.dat"));
    });
    QTest::newRow("lock that is a folder") << std::function([](const QString& folder) {
        QDir(folder).mkdir(QStringLiteral("Highscores.dat.lock"));
        TryLockHighscoreFile(folder + QStringLiteral("/Highscores.dat"));
    });
    QTest::newRow("another copy saving") << std::function([](const QString& folder) {
        throw BusyFailure(folder + QStringLiteral("/Highscores.dat"));
    });
    QTest::newRow("timer without an interval") << std::function([](const QString&) {
        QtTimeSource time;
        time.CreateTimer([] {})->Start(0);
    });
}

// The texts of the game's own error boxes; a reason the C library gives
// inside them is not the game's.
void TestInterfaceTexts::failureTexts()
{
    QFETCH(std::function<void(const QString&)>, fail);
    QTemporaryDir folder;
    RunReportingFailures([&] { fail(folder.path()); });
    QCOMPARE(failures_->Reports().size(), 1);
    CheckTexts({{QString::fromLatin1(QTest::currentDataTag()), failures_->Reports().front()}});
}

QTEST_MAIN(TestInterfaceTexts)
#include "tst_interfacetexts.moc"
