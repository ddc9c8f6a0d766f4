#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <memory>

class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class TEinstellungsBefehle;
class THauptMenues;
class THilfeBefehle;
class TJobs;
class TLektionsBefehle;
class TLernsitzung;
class TMainWindowHandle;
class TPlainTextMemo;
class TProgrammObjekte;

// The main window: the status text a screen reader reads line by line and
// the buttons. The shared objects, the menus and the commands are units of
// their own that the window makes and holds; background work reports here
// through the hidden window's messages.
class TForm1_TW : public QMainWindow
{
    Q_OBJECT

public:
    TForm1_TW();
    ~TForm1_TW() override;

    // The status text and the controls.
    QLabel *LblInfos;
    QPlainTextEdit *Re1;
    QLabel *StatusPanel; // the status bar's one panel
    QPushButton *BtnEinzellektion;
    QPushButton *BtnSammellektion;
    QPushButton *BtnLernmaterial;
    QPushButton *BtnBraillePad;
    QPushButton *BtnBeenden;

    // The menus, the objects the whole program shares, and the commands.
    THauptMenues &Menus() const { return *FMenus; }
    TProgrammObjekte &Objekte() const { return *FObjekte; }
    TLektionsBefehle &LektionsBefehle() const { return *FLektionsBefehle; }
    TEinstellungsBefehle &EinstellungsBefehle() const { return *FEinstellungsBefehle; }
    THilfeBefehle &HilfeBefehle() const { return *FHilfeBefehle; }
    TLernsitzung &Sitzung() const;
    TJobs *Jobs() const;

    bool AutoClose = false;
    QPointer<QWidget> MerkActiveControl;

    // True from the end of the start-up wait (the status text is built).
    bool IsStarted() const { return FStarted; }
    // The busy state: loading or lesson lists still being built.
    bool IsBusy() const;

    void SetCaptionsAndHints();
    void ApplyDisplaySettings();
    void LayoutControls();
    void UpdateStatusBar(bool Busy);
    void UpdateActions(bool Busy);
    void RestoreFocus();
    // The status text anew; ScoreGrew: the score sound plays.
    void SendStatus(int Code, qintptr LParam);
    // The focus back to the status text after a command.
    void FocusStatusText();
    // The window's close with its question; AutoClose skips the question.
    void WMUserAutoClose();
    void WMUserActivate();

    // Reads the settings; after the constructor, before the load starts.
    bool LoadIni();
    // Starts the initial load (the program's start does this once).
    void StartLoading();

protected:
    bool event(QEvent *E) override;
    void showEvent(QShowEvent *E) override;
    void resizeEvent(QResizeEvent *E) override;
    void closeEvent(QCloseEvent *E) override;
    bool eventFilter(QObject *Watched, QEvent *E) override;

private:
    void CreateControls();
    void WMUserStatus(int Code, qintptr LParam);
    void RebuildStatusText(int Code, qintptr LParam, bool Busy);
    void WaitForLoadTick();
    void SplashScreenShowCounterTimer();
    bool FormCloseQuery();
    void FormClose();
    void BtnClicks(int Tag);
    void PopupMenuBelow(QMenu *Menu, QPushButton *Btn);

    QTimer TimerSpeakDatenWurdenGeladen;
    QTimer TimerSplashScreenShowCounter;
    std::unique_ptr<TMainWindowHandle> FMainWindowHandle;
    std::unique_ptr<TPlainTextMemo> FMemo;
    QTimer FLoadWait;
    bool FStarted = false;
    bool FClosing = false;

    std::unique_ptr<TProgrammObjekte> FObjekte;
    std::unique_ptr<TLektionsBefehle> FLektionsBefehle;
    std::unique_ptr<TEinstellungsBefehle> FEinstellungsBefehle;
    std::unique_ptr<THilfeBefehle> FHilfeBefehle;
    std::unique_ptr<THauptMenues> FMenus;
};

// The running program's main window; null before and after.
extern TForm1_TW *Form1_TW;

// "Tastwerk V1.02": the window's caption and the application's title.
inline const QString ProgramTitle = QStringLiteral("Tastwerk V1.02");
