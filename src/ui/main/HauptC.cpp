#include "ui/main/HauptC.h"

#include "app/SettingsC.h"
#include "base/GlobalsC.h"
#include "base/MessagesC.h"
#include "base/PathsC.h"
#include "base/RandomC.h"
#include "help/HelpSystemC.h"
#include "lessons/JobsC.h"
#include "lessons/LektionenC.h"
#include "progress/FortschrittC.h"
#include "session/LernsitzungC.h"
#include "sound/SoundsHelperC.h"
#include "speech/SpeechC.h"
#include "ui/common/AccessibilityC.h"
#include "ui/common/BrailleFollowerC.h"
#include "ui/common/DisplayHelperC.h"
#include "ui/common/PlainTextMemoC.h"
#include "ui/common/SpokenBoxC.h"
#include "ui/common/SplashScreenC.h"
#include "ui/common/StartupMarksC.h"
#include "ui/common/WindowKeysC.h"
#include "ui/main/EinstellungsBefehleC.h"
#include "ui/main/HauptMenuesC.h"
#include "ui/main/HilfeBefehleC.h"
#include "ui/main/LektionsBefehleC.h"
#include "ui/main/ProgrammObjekteC.h"
#include "ui/pad/BraillePadDlgC.h"
#include "update/UpdaterC.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QThread>

TForm1_TW *Form1_TW = nullptr;

TForm1_TW::TForm1_TW()
{
    Form1_TW = this;
    EnsureButtonEnterKey();
    EnsureSpeechStopOnDeactivation();
    EnsureBrailleFollower();
    // The hidden window first: loaders and helpers get it when they are made.
    FMainWindowHandle = std::make_unique<TMainWindowHandle>(this);
    ::MainWindowHandle = FMainWindowHandle.get();
    IsProgramClosing = false;
    AutoClose = false;
    AktBackColor = 0xFFFFFF;
    AktFont = TAktFont();
    // Only the program's own commands close the window: no close button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint);
    Randomize();
    CreateControls();
    FMemo->Clear();
    // Sound and speech come once the content is loaded: nothing of the first
    // picture needs them.
    FObjekte = std::make_unique<TProgrammObjekte>(FMainWindowHandle.get());
    FLektionsBefehle = std::make_unique<TLektionsBefehle>(*this);
    FEinstellungsBefehle = std::make_unique<TEinstellungsBefehle>(*this);
    FHilfeBefehle = std::make_unique<THilfeBefehle>(*this);
    FMenus = std::make_unique<THauptMenues>(*this, *FMemo);
    SetCaptionsAndHints();
    // The window always fills the screen's work area.
    FillWorkArea(this);
    for (QTimer *T : {&TimerSpeakDatenWurdenGeladen, &TimerSplashScreenShowCounter})
        T->setSingleShot(true);
    connect(&TimerSpeakDatenWurdenGeladen, &QTimer::timeout, this,
            [] { SpeakText(QStringLiteral("Daten wurden geladen!"), true); });
    connect(&TimerSplashScreenShowCounter, &QTimer::timeout, this, [this] { SplashScreenShowCounterTimer(); });
    FLoadWait.setInterval(10);
    connect(&FLoadWait, &QTimer::timeout, this, [this] { WaitForLoadTick(); });
}

TForm1_TW::~TForm1_TW()
{
    if (!IsProgramClosing) {
        // Destroyed without the close (a test, or the end of the event
        // loop): the background work still has to stop first.
        IsProgramClosing = true;
    }
    FMenus.reset();
    FHilfeBefehle.reset();
    FEinstellungsBefehle.reset();
    FLektionsBefehle.reset();
    FObjekte.reset();
    // Only an empty profile folder goes; a failure is of no concern.
    QDir().rmdir(ProfilePath);
    ::MainWindowHandle = nullptr;
    if (Form1_TW == this)
        Form1_TW = nullptr;
}

TLernsitzung &TForm1_TW::Sitzung() const
{
    return FLektionsBefehle->Sitzung();
}

TJobs *TForm1_TW::Jobs() const
{
    return FObjekte ? &FObjekte->Jobs() : nullptr;
}

void TForm1_TW::FocusStatusText()
{
    if (Re1->isVisible())
        Re1->setFocus();
}

void TForm1_TW::CreateControls()
{
    auto *Client = new QWidget(this);
    setCentralWidget(Client);
    LblInfos = new QLabel(QStringLiteral("&INFOS"), Client);
    Re1 = new QPlainTextEdit(Client);
    Re1->setReadOnly(true);
    // Read-only, yet the caret must move for the learner to read line by line.
    Re1->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    Re1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Re1->setAccessibleName(QStringLiteral("INFOS"));
    LblInfos->setBuddy(Re1);
    LblInfos->installEventFilter(this);
    FMemo = std::make_unique<TPlainTextMemo>(Re1);
    Re1->installEventFilter(this);

    BtnEinzellektion = new QPushButton(Client);
    BtnSammellektion = new QPushButton(Client);
    BtnLernmaterial = new QPushButton(Client);
    BtnBraillePad = new QPushButton(Client);
    BtnBeenden = new QPushButton(Client);
    int T = 1;
    for (QPushButton *B : {BtnEinzellektion, BtnSammellektion, BtnLernmaterial})
        B->setProperty("Tag", T++);
    BtnBeenden->setProperty("Tag", 4);
    for (QPushButton *B : {BtnEinzellektion, BtnSammellektion, BtnLernmaterial, BtnBeenden})
        connect(B, &QPushButton::clicked, this, [this, B] { BtnClicks(B->property("Tag").toInt()); });
    connect(BtnBraillePad, &QPushButton::clicked, this, [] { ShowBraillePadDlg(); });
    setTabOrder(Re1, BtnEinzellektion);
    setTabOrder(BtnEinzellektion, BtnSammellektion);
    setTabOrder(BtnSammellektion, BtnLernmaterial);
    setTabOrder(BtnLernmaterial, BtnBraillePad);
    setTabOrder(BtnBraillePad, BtnBeenden);

    StatusPanel = new QLabel(this);
    StatusPanel->setAlignment(Qt::AlignCenter);
    statusBar()->addWidget(StatusPanel, 1);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setToolTip(QStringLiteral("Statusmeldungen"));
    statusBar()->setAccessibleName(QStringLiteral("Statusmeldungen"));
}

bool TForm1_TW::LoadIni()
{
    // A file without a voice (a first start) gets a German one; the voices
    // are known only once the speech service has listed them, so the choice
    // waits for that, and a provisional voice speaks until then.
    DefaultVoicePending = false;
    FindRandomVoiceDescription = [](const QString &) {
        DefaultVoicePending = true;
        return QString();
    };
    const bool Ok = LoadSettingsFile(ProfilePath + SettingsFileName);
    FindRandomVoiceDescription = nullptr;
    // A damaged record is kept aside, reported in the log and on top of the
    // status text, and replaced by its copy.
    TFortschritt &Record = FObjekte->Fortschritt();
    if (!Record.LoadFile(TFortschritt::DefaultFileName()))
        Sitzung().AddHinweis(QStringLiteral("Achtung: ") + Record.LastErrorString);
    return Ok;
}

void TForm1_TW::StartLoading()
{
    FObjekte->Jobs().LoadFiles();
}

void TForm1_TW::SetCaptionsAndHints()
{
    setWindowTitle(ProgramTitle);
    QApplication::setApplicationDisplayName(ProgramTitle);
    BtnEinzellektion->setText(QStringLiteral("Einzel&lektion"));
    BtnEinzellektion->setToolTip(QStringLiteral("Eine Lektion zum Lernen auswählen"));
    BtnSammellektion->setText(QStringLiteral("&Sammellektion"));
    BtnSammellektion->setToolTip(QStringLiteral("Eine Sammlung von Lektionen zum Lernen auswählen"));
    BtnLernmaterial->setText(QStringLiteral("Lern&material"));
    BtnLernmaterial->setToolTip(QStringLiteral("Ein Lernmaterial wählen"));
    BtnBraillePad->setText(QStringLiteral("Braille&Pad"));
    BtnBraillePad->setToolTip(QStringLiteral("Startet das BraillePad"));
    BtnBeenden->setText(QStringLiteral("&Beenden"));
    BtnBeenden->setToolTip(QStringLiteral("Beendet das Programm"));
    LblInfos->setText(QStringLiteral("&INFOS"));
    for (QPushButton *B : {BtnEinzellektion, BtnSammellektion, BtnLernmaterial, BtnBraillePad, BtnBeenden})
        B->setAccessibleDescription(B->toolTip());
}

void TForm1_TW::ApplyDisplaySettings()
{
    ::ApplyDisplaySettings(this);
    QFont F = LblInfos->font();
    F.setBold(true);
    F.setUnderline(true);
    LblInfos->setFont(F);
    LblInfos->adjustSize();
    LayoutControls();
}

void TForm1_TW::LayoutControls()
{
    QWidget *Client = centralWidget();
    const int ClientW = Client->width();
    statusBar()->setFixedHeight(ControlHeightForFont(statusBar()->font(), statusBar()));
    const QFont Font = ToQFont(AktFont);
    const QList<QPushButton *> Buttons = {BtnEinzellektion, BtnSammellektion, BtnLernmaterial, BtnBraillePad,
                                          BtnBeenden};
    QString Longest;
    for (QPushButton *B : Buttons)
        if (StripAmpersands(B->text()).size() > Longest.size())
            Longest = StripAmpersands(B->text());
    const int BtnW = TextWidthForFont(Font, Longest + QStringLiteral("MM"));
    const int BtnH = ControlHeightForFont(Font, BtnBeenden);
    for (QPushButton *B : Buttons)
        B->resize(BtnW, BtnH);
    LblInfos->move(20, 20);
    const int InfoW = qRound(ClientW * 0.4);
    LblInfos->resize(InfoW, LblInfos->sizeHint().height());
    const int ReTop = LblInfos->y() + LblInfos->height() + 5;
    // The status bar sits below the client area.
    const int StatusTop = Client->height();
    BtnBeenden->move((ClientW - BtnW) / 2, StatusTop - 20 - BtnH);
    Re1->setGeometry(20, ReTop, InfoW, qMax(BtnH, BtnBeenden->y() - ReTop - 20));
    const int ReBottom = Re1->y() + Re1->height();
    const int Left = Re1->x() + Re1->width() + (ClientW - (3 * Re1->x() + Re1->width() + BtnW)) / 2;
    BtnEinzellektion->move(Left, Re1->y());
    const int PadTop = ReBottom - BtnH;
    const int Gap = (PadTop - BtnEinzellektion->y() - 2 * BtnH) / 8;
    BtnSammellektion->move(Left, BtnEinzellektion->y() + BtnH + Gap);
    BtnLernmaterial->move(Left, BtnSammellektion->y() + BtnH + Gap);
    BtnBraillePad->move(Left, BtnLernmaterial->y() + BtnH + Gap);
}

bool TForm1_TW::IsBusy() const
{
    const TJobs *J = Jobs();
    if (!J || !J->StatusOK())
        return true;
    return !IsProgramClosing && Jobs()->Lektionen().StatusCounterThread() != 0;
}

void TForm1_TW::RestoreFocus()
{
    if (MerkActiveControl && MerkActiveControl->isVisible() && MerkActiveControl->focusPolicy() != Qt::NoFocus)
        MerkActiveControl->setFocus();
}

void TForm1_TW::SendStatus(int Code, qintptr LParam)
{
    SendMessage(FMainWindowHandle.get(), WM_USER_STATUS, Code, LParam);
}

bool TForm1_TW::event(QEvent *E)
{
    switch (int(E->type())) {
    case WM_USER_STATUS: {
        auto *M = static_cast<TMessageEvent *>(E);
        WMUserStatus(int(M->WParam), M->LParam);
        return true;
    }
    case WM_USER_AUTOCLOSE:
    case WM_USER_AUTOCLOSE2:
        WMUserAutoClose();
        return true;
    case WM_USER_ACTIVATE:
        WMUserActivate();
        return true;
    case QEvent::Paint:
        StartupMark("first paint");
        return QMainWindow::event(E);
    default:
        return QMainWindow::event(E);
    }
}

void TForm1_TW::WMUserStatus(int Code, qintptr LParam)
{
    if (IsProgramClosing)
        return;
    const bool Busy = IsBusy();
    const bool Known =
        Code == WM_USER_STARTED || Code == WM_USER_REFRESH || Code == WM_USER_JOBS || Code == WM_USER_LEKTIONEN;
    if (Known) {
        if (Code == WM_USER_STARTED && ShowEinleitung && FObjekte->HelpSystem()) {
            FObjekte->HelpSystem()->FIsEinleitungDlgVisible = true;
            FObjekte->HelpSystem()->FIsEinleitungFirstStart = true;
            FHilfeBefehle->ShowIntroduction();
        }
        if (Code == WM_USER_JOBS && LParam != 0) {
            // A load starts: the old text names what is about to go away.
            FMemo->BeginUpdate();
            FMemo->Clear();
            FMemo->AddLine(QStringLiteral("Lade Daten..."));
            FMemo->EndUpdate();
            NudgeScreenReader(Re1, 0);
        } else if (!((((SplashScreenForm != nullptr) || LParam != 0) && Code != WM_USER_REFRESH) || Busy)) {
            RebuildStatusText(Code, LParam, Busy);
        }
    }
    UpdateStatusBar(Busy);
    UpdateActions(Busy);
    // The start waits for the load: look at once instead of at the next tick.
    if (FLoadWait.isActive() && !Busy)
        WaitForLoadTick();
}

void TForm1_TW::RebuildStatusText(int Code, qintptr LParam, bool Busy)
{
    const bool Refresh = Code == WM_USER_REFRESH;
    THelpSystem *Help = FObjekte->HelpSystem();
    TimerSpeakDatenWurdenGeladen.setInterval(5);
    // Before the start is complete (no splash picture holds the status text
    // back) the start itself decides: the introduction may be about to come.
    if (!Refresh && FStarted && !(Help && Help->FIsEinleitungDlgVisible) && IsSapiSpeechEnabled())
        TimerSpeakDatenWurdenGeladen.start();
    else
        TimerSpeakDatenWurdenGeladen.stop();

    FocusStatusText();
    // The selections are looked up anew only after a load: a refresh keeps
    // the objects already chosen.
    if (!Refresh)
        Sitzung().FindeAuswahl();
    UpdateStatusBar(Busy);
    TStatusStand Stand = Sitzung().Stand();
    const TUpdater *Updater = FObjekte->Updater();
    Stand.UpdateVorhanden = Updater && Updater->Status() == utUpgrade;
    Stand.UpdateKeys = QStringLiteral("ALT+H, A");
    Stand.Kurztasten = StatusPanel->text();
    FMemo->BeginUpdate();
    FMemo->Clear();
    for (const QString &L : StatusText(Stand))
        FMemo->AddLine(L);

    if (Refresh) {
        if (LParam != 0)
            PlaySoundNr(snScore, true);
        FMemo->SetSelStart(0);
        FMemo->EndUpdate();
    } else {
        FMemo->EndUpdate();
        // The screen reader reads the new first line.
        NudgeScreenReader(Re1, 0);
        StartupMark("content ready");
    }
}

void TForm1_TW::UpdateStatusBar(bool Busy)
{
    const QString S = FMenus->ShortcutText(Busy);
    if (StatusPanel->text() != S) {
        StatusPanel->setText(S);
        StatusPanel->setAccessibleName(S);
        statusBar()->repaint();
    }
}

void TForm1_TW::UpdateActions(bool Busy)
{
    const bool Free = !Busy;
    for (QPushButton *B : {BtnEinzellektion, BtnSammellektion, BtnLernmaterial, BtnBraillePad})
        B->setEnabled(Free);
    FMenus->Update(Busy);
}

void TForm1_TW::showEvent(QShowEvent *E)
{
    QMainWindow::showEvent(E);
    if (FLoadWait.isActive() || FStarted)
        return;
    ApplyDisplaySettings();
    CenterOnWorkArea(this);
    FocusStatusText();
    // Waits for the load while events go on; the splash stays at least three
    // seconds.
    FLoadWait.start();
}

void TForm1_TW::WaitForLoadTick()
{
    if (IsProgramClosing) {
        FLoadWait.stop();
        return;
    }
    if (SplashScreenForm && SplashScreenForm->isVisible()) {
        const qint64 Shown = QDateTime::currentMSecsSinceEpoch() - SplashScreenStartTick;
        if (Shown < 3000)
            return;
    }
    if (!Jobs()->StatusOK() || !Jobs()->Lektionen().StatusOK())
        return;
    FLoadWait.stop();
    FStarted = true;
    FObjekte->CreateHelpPagesIfWanted();
    // The pause lets the splash picture go after its last paint; without
    // one the status text comes at once.
    TimerSplashScreenShowCounter.start(SplashScreenForm ? 5 : 0);
}

void TForm1_TW::SplashScreenShowCounterTimer()
{
    if (SplashScreenForm) {
        SplashScreenForm->hide();
        delete SplashScreenForm;
        SplashScreenForm = nullptr;
    }
    SendStatus(WM_USER_STARTED, 0);
    // Sound and speech once the content is there: while it loads, every
    // core is busy with it. The spoken messages of the start come after this.
    FObjekte->CreateOutputObjects();
    QCoreApplication::postEvent(this, new TMessageEvent(WM_USER_ACTIVATE, 0, 0));
}

void TForm1_TW::resizeEvent(QResizeEvent *E)
{
    QMainWindow::resizeEvent(E);
    if (!IsProgramClosing && isVisible())
        LayoutControls();
}

bool TForm1_TW::eventFilter(QObject *Watched, QEvent *E)
{
    if (Watched == LblInfos && E->type() == QEvent::MouseButtonRelease) {
        Re1->setFocus();
        return true;
    }
    if (Watched == Re1 && E->type() == QEvent::KeyPress) {
        auto *K = static_cast<QKeyEvent *>(E);
        const int Vk = ArrowKeyCode(K->key());
        if (Vk && !(K->modifiers() & Qt::ControlModifier))
            CheckLineEndSound(true, true, *FMemo, Vk);
    }
    return QMainWindow::eventFilter(Watched, E);
}

void TForm1_TW::BtnClicks(int Tag)
{
    switch (Tag) {
    case 1: {
        const QList<QAction *> A = FMenus->PopupMenu_EL->actions();
        if (A.size() < 2 || !A[0]->isEnabled() || A[1]->isEnabled())
            PopupMenuBelow(FMenus->PopupMenu_EL, BtnEinzellektion);
        else
            A[0]->trigger();
        break;
    }
    case 2: {
        const QList<QAction *> A = FMenus->PopupMenu_SL->actions();
        if (A.size() < 3 || !A[0]->isEnabled() || A[1]->isEnabled() || A[2]->isEnabled())
            PopupMenuBelow(FMenus->PopupMenu_SL, BtnSammellektion);
        else
            A[0]->trigger();
        break;
    }
    case 3: {
        const QList<QAction *> A = FMenus->PopupMenu_LM->actions();
        if (!A.isEmpty() && A[0]->isEnabled())
            A[0]->trigger();
        else
            PopupMenuBelow(FMenus->PopupMenu_LM, BtnLernmaterial);
        break;
    }
    case 4:
        FMenus->MM_D_Beenden->trigger();
        return;
    default:
        return;
    }
    MerkActiveControl = QApplication::focusWidget();
    RestoreFocus();
}

void TForm1_TW::PopupMenuBelow(QMenu *Menu, QPushButton *Btn)
{
    const QPoint P(centralWidget()->width() / 2, Btn->y() + Btn->height());
    Menu->popup(centralWidget()->mapToGlobal(P));
}

void TForm1_TW::WMUserAutoClose()
{
    AutoClose = true;
    // Open windows close first, each returning as if cancelled; the close
    // follows once their callers have finished.
    if (QWidget *Modal = QApplication::activeModalWidget(); Modal && Modal != this) {
        // Windows that ask before they close do not ask now.
        Modal->setProperty("AutoClose", true);
        if (auto *D = qobject_cast<QDialog *>(Modal))
            D->reject();
        else
            Modal->close();
        QTimer::singleShot(0, this, [this] { WMUserAutoClose(); });
        return;
    }
    FMenus->MM_D_Beenden->trigger();
}

void TForm1_TW::WMUserActivate()
{
    // The program and every open window of it come to the front, dialogs
    // above their owners, depth first in the order they were made.
    auto Raise = [](QWidget *W) {
        if (W->isMinimized())
            W->showNormal();
        W->raise();
        W->activateWindow();
    };
    Raise(this);
    std::function<void(QWidget *)> Owned = [&](QWidget *Owner) {
        for (QObject *O : Owner->children())
            if (auto *W = qobject_cast<QWidget *>(O);
                W && W->isWindow() && W->isVisible() && !qobject_cast<QMenu *>(W)) {
                Raise(W);
                Owned(W);
            }
    };
    Owned(this);
    for (QWidget *W : QApplication::topLevelWidgets())
        if (W != this && W->isVisible() && !W->parentWidget() && W != SplashScreenForm && !qobject_cast<QMenu *>(W)) {
            Raise(W);
            Owned(W);
        }
    if (QWidget *Modal = QApplication::activeModalWidget())
        Raise(Modal);
}

bool TForm1_TW::FormCloseQuery()
{
    bool Allowed =
        AutoClose || !CloseCheck ||
        AskSpoken(this, ProgramTitle, QStringLiteral("Soll das Programm geschlossen werden?")) == QMessageBox::Yes;
    AutoClose = false;
    if (Allowed) {
        MainWindowState = isMaximized() ? 2 : 0;
        if (!SaveSettingsFile(ProfilePath + SettingsFileName))
            Allowed = ShowSpokenBox(QMessageBox::Warning, this, ProgramTitle,
                                    QStringLiteral("Die Einstellungen konnten nicht gespeichert werden!\r\n"
                                                   "Soll das Programm trotzdem geschlossen werden?"),
                                    QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    }
    if (!Allowed)
        activateWindow();
    return Allowed;
}

void TForm1_TW::FormClose()
{
    IsProgramClosing = true;
    FLoadWait.stop();
    // At most about a second for the background work; loaders stop at their
    // next look at the flag.
    for (int Round = 0; Round < 100 && Jobs() && (!Jobs()->StatusOK() || !Jobs()->Lektionen().StatusOK()); ++Round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
}

void TForm1_TW::closeEvent(QCloseEvent *E)
{
    if (FClosing) {
        E->accept();
        return;
    }
    if (!FormCloseQuery()) {
        E->ignore();
        return;
    }
    FClosing = true;
    FormClose();
    E->accept();
}
