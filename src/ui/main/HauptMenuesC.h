#pragma once

#include "ui/common/TextPaneMenuC.h"

#include <QString>

class QAction;
class QMenu;
class TForm1_TW;
class TPlainTextMemo;

// The main window's menus, the buttons' menus with the same commands, and
// the status text's menu; entries by the names the program gives them.
// Create connects every entry to its command; Update enables them by what
// is loaded and chosen.
class THauptMenues
{
public:
    // The main menu's sub-menus.
    QMenu *MM_Datei, *MM_Aktionen, *MM_Ansicht, *MM_Einstellungen, *MM_Hilfe;
    QAction *MM_D_DesktopLink, *MM_D_Beenden;
    QMenu *MM_AK_Einzellektion, *MM_AK_Sammellektion, *MM_AK_Lernmaterial;
    QAction *MM_AK_EL_Liste, *MM_AK_EL_Starte, *MM_AK_SL_Liste, *MM_AK_SL_Starte, *MM_AK_SL_Gehe, *MM_AK_LM_Liste,
        *MM_AK_BraillePad, *MM_AK_Fortschritt, *MM_AK_Wiederholen, *MM_AK_Lesetest, *MM_AK_Arbeitsblatt;
    QAction *MM_A_BackFont;
    QAction *MM_E_BrailleChars, *MM_E_Querztastatur, *MM_E_BrailleSize, *MM_E_CloseCheck, *MM_E_Sounds, *MM_E_Stimme,
        *MM_E_SplashScreen, *MM_E_HighScoreClear, *MM_E_Tastaturtest, *MM_E_EineTaste, *MM_E_ZeichenAnsagen,
        *MM_E_Zellenlupe;
    QAction *MM_H_Hilfe, *MM_H_Einleitung, *MM_H_Kurztasten, *MM_H_TechnischesHandbuch, *MM_H_History, *MM_H_Mail,
        *MM_H_Homepage, *MM_H_Update, *MM_H_Info;
    // The buttons' menus.
    QMenu *PopupMenu_EL, *PopupMenu_SL, *PopupMenu_LM;
    QAction *PM_EL_Liste, *PM_EL_Starte, *PM_SL_Liste, *PM_SL_Starte, *PM_SL_Gehe, *PM_LM_Liste;
    // The status text's menu.
    QMenu *PopupMenu_Re;
    QAction *PM_Re_AllSelect, *PM_Re_Copy, *PM_Re_LinesDown, *PM_Re_LinesUp;

    // Makes the menus of W, whose commands exist already; Memo is the
    // status text's.
    THauptMenues(TForm1_TW &W, TPlainTextMemo &Memo);

    void Update(bool Busy);
    // The status text's menu follows the pane (selection, text).
    void UpdateTextPaneMenu();
    // The keys of the lesson commands as the status bar names them.
    QString ShortcutText(bool Busy) const;

private:
    TForm1_TW &FW;
    TTextPaneMenu FTextPaneMenu;
};
