// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quelltext.h"

#include "accessibility.h"
#include "controls.h"
#include "failure.h"
#include "highscorefailures.h"
#include "playfieldview.h"
#include "apptitle.h"
#include "highscorelist.h"
#include "inputrouter.h"
#include "keyrepeat.h"
#include "modalbox.h"
#include "pausecover.h"
#include "unit2.h"
#include "waitms.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr int ClientWidth = 854;
constexpr int ClientHeight = 558;

} // namespace

TForm1::TForm1(TimeSource& time, CrashSounds& sounds, MediaPlayer& music)
    : game_(time, *this, sounds), jukebox_(music, time, *this),
      scores_(QStringLiteral("Highscores.dat"), time, *this), form2_(*this, *this), waitingScore_(*this)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Brambleknot"));
    move(214, 300);
    resize(ClientWidth, ClientHeight);
    setFont(WindowFont());
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor::fromRgb(clGreen));
    setPalette(background);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    SetAccessibleRole(this, QAccessible::Window);
    ReportOnlyRealKeyReleases();

    CreateControls();
    ConnectHandlers();
    FormCreate();
}

TForm1::~TForm1() = default;

// One order for all of them: it is the order of the window's children,
// in which they stack.
void TForm1::CreateControls()
{
    CreateArena();
    CreateLabels();
    CreateGameButtons();
    CreateHighscoreList();
    CreateStartButton();
    CreateSongAndHelpButtons();
    DescribeForScreenReaders();
    CreateInputRouter();
}

void TForm1::CreateArena()
{
    IH = new PlayfieldView(game_.Field(), this);
    IH->setObjectName(QStringLiteral("IH"));
    IH->move(10, 68);
    pauseCover_ = new PauseCover(IH);
}

void TForm1::CreateLabels()
{
    LZeit = MakeLabel(this, "LZeit", 656, 16, QStringLiteral("00:00"), DisplayFont(24, false));
    LSong = MakeLabel(this, "LSong", 160, 24, QStringLiteral("LSong"), DisplayFont(19, false));
    LLoop = MakeLabel(this, "LLoop", 104, 40, tr("Loop"), DisplayFont(16, true));
    SetLabelColour(LLoop, clRed);
    LLevel = MakeLabel(this, "LLevel", 656, 40, QStringLiteral("LLevel"), DisplayFont(19, true));
}

void TForm1::CreateGameButtons()
{
    BBNeu = MakeButton(this, "BBNeu", 480, 472, 97, 25, tr("Mehr Spass"));
    BBNeu->setEnabled(false);
    BBAbbruch = MakeButton(this, "BBAbbruch", 616, 472, 89, 25, tr("Abbrechen"));
}

void TForm1::CreateHighscoreList()
{
    LBAnzeige = new QListView(this);
    LBAnzeige->setObjectName(QStringLiteral("LBAnzeige"));
    LBAnzeige->setGeometry(728, 64, 121, 401);
    LBAnzeige->setFocusPolicy(Qt::ClickFocus);
    LBAnzeige->setUniformItemSizes(true);
    // A table of millions of lines is laid out a part at a time, between the
    // other events: the rows on show come first.
    LBAnzeige->setLayoutMode(QListView::Batched);
    LBAnzeige->setBatchSize(10000);
    LBAnzeige->setStyleSheet(QStringLiteral("QListView::item { height: 13px; padding: 0px; }"));
    // Its own, as the window's: with a style sheet, the list would take the
    // platform's font for lists where it has one (Windows: "MS Shell Dlg").
    LBAnzeige->setFont(WindowFont());
    highscoreList_ = new HighscoreListModel(LBAnzeige);
    LBAnzeige->setModel(highscoreList_);
}

void TForm1::CreateStartButton()
{
    BStart = MakeButton(this, "BStart", 80, 472, 345, 81, tr("STARTE DEN SPASS"));
    BStart->setFont(StartButtonFont());
    QPalette startPalette = BStart->palette();
    startPalette.setColor(QPalette::ButtonText, QColor::fromRgb(clRed));
    BStart->setPalette(startPalette);
}

void TForm1::CreateSongAndHelpButtons()
{
    BZurueck = MakeButton(this, "BZurueck", 96, 24, 25, 17, QStringLiteral("<"));
    BVor = MakeButton(this, "BVor", 128, 24, 25, 17, QStringLiteral(">"));
    BPause = MakeButton(this, "BPause", 8, 24, 81, 33, tr("Musik Pause"));
    BHilfeMP = MakeButton(this, "BHilfeMP", 0, 0, 17, 17, QStringLiteral("?"));
    BHilfeSpiel = MakeButton(this, "BHilfeSpiel", 712, 64, 17, 17, QStringLiteral("?"));
}

// What screen readers say where a control has no caption, or only a symbol.
void TForm1::DescribeForScreenReaders()
{
    IH->setAccessibleName(tr("Spielfeld"));
    IH->setAccessibleDescription(ArenaBeforeFirstGame());
    SetAccessibleRole(IH, QAccessible::Graphic);
    LBAnzeige->setAccessibleName(tr("Highscores"));
    MakeAccessibleToggle(LLoop);
    BZurueck->setAccessibleDescription(tr("vorheriger Song"));
    BVor->setAccessibleDescription(tr("nächster Song"));
    BHilfeMP->setAccessibleDescription(tr("Hilfe zur Musik"));
    BHilfeSpiel->setAccessibleDescription(tr("Hilfe zum Spiel"));
}

// The keys' and the pad's way into the game; its list is the order in which
// the arrow keys move the focus between controls.
void TForm1::CreateInputRouter()
{
    input_ = std::make_unique<InputRouter>(
        game_, jukebox_,
        InputRouter::Controls{*this, *BBNeu, *BBAbbruch, form2_,
                              {BBNeu, BBAbbruch, LBAnzeige, BStart, BZurueck, BVor, BPause, BHilfeMP, BHilfeSpiel}});
    LLoop->installEventFilter(this);
    LBAnzeige->installEventFilter(this);
}

// The stock glyphs come from the icon theme, whose first look-up takes
// longer than the rest of the window; they follow its first frame.
void TForm1::ShowButtonGlyphs()
{
    BBNeu->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    BBAbbruch->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    form2_.ShowButtonGlyphs();
}

void TForm1::ConnectHandlers()
{
    OnClick(BStart, [this] { game_.BStartClick(); });
    OnClick(BBNeu, [this] { game_.BBNeuClick(); });
    OnClick(BBAbbruch, [this] { BBAbbruchClick(); });
    OnClick(BVor, [this] { jukebox_.BVorClick(); });
    OnClick(BZurueck, [this] { jukebox_.BZurueckClick(); });
    OnClick(BPause, [this] { jukebox_.BPauseClick(); });
    OnClick(BHilfeMP, [this] { BHilfeMPClick(); });
    OnClick(BHilfeSpiel, [this] { BHilfeSpielClick(); });
}

void TForm1::FormCreate()
{
    game_.DrawWalls();
    game_.PlaceMovers();
    game_.DrawPlacedMovers();
    // A song that cannot be opened leaves the music silent; the high scores
    // are still loaded, since every later save needs the table.
    RunReportingFailures([this] { jukebox_.PrepareMusic(); });
    RunReportingFailures([this] { scores_.Load(); });
}

void TForm1::HighscoresLoaded()
{
    RefreshHighscoreList();
    SetLabelCaption(LLevel, tr("Stufe"));
}

// The list shows the saved line only now; until then, and after a failure,
// it keeps its old rows. The dialog's save then ends as a save at once would,
// as far as the player has not gone on meanwhile: the name the dialog shows
// again stays, and a new game keeps its keys.
void TForm1::HighscoresSaved()
{
    RefreshHighscoreList();
    if (const std::optional<QString> name = std::exchange(savedName_, std::nullopt); name && !form2_.isVisible()) {
        form2_.ForgetName(*name);
        if (!game_.State().Running)
            FocusRestartButton();
    }
    waitingScore_.EntrySaved();
}

// The game no longer waits for the lock: the player has been told why.
void TForm1::HighscoresNotSaved()
{
    waitingScore_.Dismiss();
}

void TForm1::RefreshHighscoreList()
{
    highscoreList_->Show(scores_.Lines());
}

void TForm1::BBAbbruchClick()
{
    close();
}

void TForm1::BHilfeMPClick()
{
    ShowHelp({tr("Mit A bzw D kannst du das Lied wählen."), tr("Mit W Pausierst du die Musik."),
              tr("Mit S Betätigst du den Loop.")},
             BHilfeMP);
}

void TForm1::BHilfeSpielClick()
{
    ShowHelp({tr("Mit den Pfeiltasten bewegst du dich."),
              tr("Ziel ist es, den Hindernissen auszuweichen und solange wie möglich zu überleben."),
              tr("Der Score sind die überlebten Sekunden."), tr("Viel Spass!")},
             BHilfeSpiel);
}

// One modal box per text, centred on the screen, the next one once the one
// before is closed; the game goes on behind them.
void TForm1::ShowHelp(const QStringList& texts, QWidget* helpButton)
{
    if (texts.isEmpty()) {
        ReleaseFocus(helpButton);
        return;
    }
    auto* box = new QMessageBox(QMessageBox::NoIcon, ApplicationTitle(), texts.first(), QMessageBox::Ok);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
    ShowModalBox(box, [this, rest = texts.mid(1), helpButton] { ShowHelp(rest, helpButton); });
}

void TForm1::LBAnzeigeEnter()
{
    ReleaseFocus(LBAnzeige);
}

// Hiding a control that holds the focus gives it back to the window itself;
// showing it again does not take it back. The window is made active too, for
// the case that a message box had taken the activation away.
void TForm1::ReleaseFocus(QWidget* control)
{
    activateWindow();
    control->hide();
    if (!focusWidget() || !focusWidget()->isVisible())
        setFocus(Qt::OtherFocusReason);
    control->show();
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!focusWidget())
        setFocus(Qt::ActiveWindowFocusReason);
}

// An entry that the box promised to save is not dropped without a word:
// while another copy of the game holds the lock, the player is asked.
void TForm1::closeEvent(QCloseEvent* event)
{
    if (!waitingScore_.EndsWithout() && scores_.LockKeepsLinesOut()) {
        event->ignore();
        waitingScore_.Ask(ShownPath(scores_.FileName()));
        return;
    }
    QWidget::closeEvent(event);
    // The program ends with the window: a handler that still waits does
    // not go on.
    EndWaits();
    emit Closed();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && watched == LLoop) {
        RunReportingFailures([this] { jukebox_.LLoopClick(); });
        return true;
    }
    if (event->type() == QEvent::FocusIn && watched == LBAnzeige)
        RunReportingFailures([this] { LBAnzeigeEnter(); });
    return false;
}

void TForm1::SetClockCaption(const QString& caption)
{
    SetLabelCaption(LZeit, caption);
}

void TForm1::SetLevelCaption(const QString& caption)
{
    SetLabelCaption(LLevel, caption);
    Describe(IH, ArenaInPlay(caption));
    Announce(this, caption);
}

void TForm1::SetLevelColour(Colour colour)
{
    SetLabelColour(LLevel, colour);
}

void TForm1::HideStartButton()
{
    BStart->hide();
}

void TForm1::EnableRestartButton()
{
    BBNeu->setEnabled(true);
}

// Disabling a focused control gives the focus back to the window.
void TForm1::ReleaseRestartButtonFocus()
{
    if (BBNeu->hasFocus())
        setFocus(Qt::OtherFocusReason);
    BBNeu->setEnabled(false);
    BBNeu->setEnabled(true);
}

void TForm1::ShowScoreDialog()
{
    form2_.show();
}

void TForm1::SetScoreCaption(const QString& caption)
{
    form2_.SetScore(caption);
    Describe(IH, ArenaAfterCrash(LLevel->text(), caption));
    Announce(this, CrashMessage(caption));
}

// The cover hides the arena; screen readers hear the pause and the resume.
void TForm1::ShowPause(bool paused)
{
    pauseCover_->setVisible(paused);
    Describe(IH, paused ? ArenaPaused() : ArenaInPlay(LLevel->text()));
    Announce(this, PauseMessage(paused));
}

void TForm1::FocusNameField()
{
    input_->LeaveKeysWithTheDialog();
    form2_.FocusName();
}

// The score is the running game's at this moment. The keeper saves it off
// this thread and reports when it is saved, or the failure.
void TForm1::SaveScore(const QString& name)
{
    savedName_ = name;
    scores_.Save(name, game_.State().Elapsed);
}

void TForm1::CancelScore()
{
    FocusRestartButton();
}

// Given as if by keyboard, so that the button shows its focus frame: the
// player can see that Enter or Space now starts the next game.
void TForm1::FocusRestartButton()
{
    activateWindow();
    setAttribute(Qt::WA_KeyboardFocusChange);
    BBNeu->setFocus(Qt::TabFocusReason);
}

void TForm1::SetSongCaption(const QString& caption)
{
    SetLabelCaption(LSong, caption);
    Announce(this, SongMessage(caption));
}

// The colour stays the visible sign; screen readers hear the state.
void TForm1::SetLoopColour(Colour colour)
{
    SetLabelColour(LLoop, colour);
    SetAccessibleChecked(LLoop, jukebox_.LoopOn());
    Announce(this, LoopMessage(jukebox_.LoopOn()));
}

void TForm1::SetButtonEnabled(Button button, bool enabled)
{
    MusicButton(button)->setEnabled(enabled);
}

void TForm1::ReleaseButtonFocus(Button button)
{
    ReleaseFocus(MusicButton(button));
}

QPushButton* TForm1::MusicButton(Button button) const
{
    switch (button) {
    case PauseButton:
        return BPause;
    case NextButton:
        return BVor;
    default:
        return BZurueck;
    }
}
