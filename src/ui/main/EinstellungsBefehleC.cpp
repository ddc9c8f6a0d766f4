#include "ui/main/EinstellungsBefehleC.h"

#include "app/SettingsC.h"
#include "base/MessagesC.h"
#include "help/HelpSystemC.h"
#include "sound/SoundsHelperC.h"
#include "speech/SpeechC.h"
#include "ui/common/DisplayHelperC.h"
#include "ui/common/ModalC.h"
#include "ui/common/SpokenBoxC.h"
#include "ui/keytest/TastaturtestDlgC.h"
#include "ui/main/HauptC.h"
#include "ui/main/HauptMenuesC.h"
#include "ui/main/ProgrammObjekteC.h"
#include "ui/settings/BackFontDlgC.h"
#include "ui/settings/BrailleCharsDlgC.h"
#include "ui/settings/StimmeDlgC.h"

#include <QAction>
#include <QMessageBox>
#include <QPlainTextEdit>

void TEinstellungsBefehle::MenuOpens()
{
    const THauptMenues &M = FW.Menus();
    auto WithValue = [](QAction *A, const QString &Value) {
        QString S = A->text();
        const int Start = int(S.indexOf(QStringLiteral(" = ")));
        const int End = Start < 0 ? -1 : int(S.indexOf(QStringLiteral("..."), Start));
        if (Start >= 0 && End >= 0)
            A->setText(S.left(Start + 3) + Value + S.mid(End));
    };
    WithValue(M.MM_E_BrailleChars, QString::number(BrailleChars));
    WithValue(M.MM_E_BrailleSize, QStringLiteral("+") + QString::number(BrailleSize));
    M.MM_E_CloseCheck->setChecked(CloseCheck);
    M.MM_E_Querztastatur->setChecked(Querztastatur);
    M.MM_E_Sounds->setChecked(SoundsEnabled);
    M.MM_E_SplashScreen->setChecked(ShowSplashScreen);
    M.MM_E_EineTaste->setChecked(EineTasteNachDerAnderen);
    M.MM_E_ZeichenAnsagen->setChecked(ZeichenAnsagen);
    M.MM_E_Zellenlupe->setChecked(Zellenlupe);
    M.MM_E_HighScoreClear->setEnabled(HighScore > 0);
}

void TEinstellungsBefehle::Click(int Tag)
{
    switch (Tag) {
    case 1:
        ShowSplashScreen = !ShowSplashScreen;
        break;
    case 2:
        SoundsEnabled = !SoundsEnabled;
        break;
    case 4:
        Querztastatur = !Querztastatur;
        break;
    case 6:
        CloseCheck = !CloseCheck;
        break;
    case 8:
        if (AskSpoken(&FW, ProgramTitle, QStringLiteral("Soll der Punktestand auf 0 gesetzt werden?")) ==
            QMessageBox::Yes) {
            HighScore = 0;
            FW.SendStatus(WM_USER_REFRESH, 0);
        }
        FW.activateWindow();
        break;
    case 5:
        ShowBrailleCharsDlg(bcdChars);
        break;
    case 9:
        if (ShowBrailleCharsDlg(bcdSize) == 1)
            FW.Re1->setFont(PaneFont());
        break;
    case 7:
        ShowStimmeDlg(&FW);
        break;
    case 10:
        ShowTastaturtest(&FW, THelpSystem::IdTastaturtest);
        break;
    case 11:
        EineTasteNachDerAnderen = !EineTasteNachDerAnderen;
        break;
    case 12:
        ZeichenAnsagen = !ZeichenAnsagen;
        break;
    case 13:
        Zellenlupe = !Zellenlupe;
        break;
    default:
        break;
    }
    MenuOpens();
}

void TEinstellungsBefehle::BackFont()
{
    THelpSystem *Help = FW.Objekte().HelpSystem();
    TSpeech *Speech = FW.Objekte().Speech();
    // The font dialog's page while it is open, whatever happens in it.
    const int HelpIdBefore = Help ? Help->HelpId() : 3;
    if (Help)
        Help->SetHelpId(18);
    ShowModal(
        [this, Speech] { return new TBackFontDlg(&FW, AktBackColor, AktFont, Speech ? &Speech->Tolk() : nullptr); },
        [this](QDialog *D, int Result) {
            if (Result != 1)
                return;
            auto *Dlg = static_cast<TBackFontDlg *>(D);
            AktBackColor = Dlg->GetNewBackColor();
            AktFont = Dlg->GetNewFont();
            FW.ApplyDisplaySettings();
        },
        [](const QString &) { return QStringLiteral("Fehler bei BackFontDlg!"); });
    if (Help)
        Help->SetHelpId(HelpIdBefore);
}
