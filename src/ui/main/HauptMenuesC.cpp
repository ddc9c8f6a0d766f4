#include "ui/main/HauptMenuesC.h"

#include "lessons/JobsC.h"
#include "lessons/LektionenC.h"
#include "lessons/LernmaterialienC.h"
#include "lessons/SammellektionenC.h"
#include "session/LernsitzungC.h"
#include "ui/common/DisplayHelperC.h"
#include "ui/common/PlainTextMemoC.h"
#include "ui/main/EinstellungsBefehleC.h"
#include "ui/main/HauptC.h"
#include "ui/main/HilfeBefehleC.h"
#include "ui/main/LektionsBefehleC.h"
#include "ui/pad/BraillePadDlgC.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace
{
QAction *NewAction(QObject *Parent, const QString &Caption, int Tag = 0, const QKeySequence &Key = QKeySequence())
{
    auto *A = new QAction(Caption, Parent);
    A->setData(Tag);
    if (!Key.isEmpty())
        A->setShortcut(Key);
    return A;
}

int Tag(const QAction *A)
{
    return A->data().toInt();
}
} // namespace

THauptMenues::THauptMenues(TForm1_TW &W, TPlainTextMemo &Memo)
    : FW(W)
{
    TLektionsBefehle &Lektionen = W.LektionsBefehle();
    TEinstellungsBefehle &Einstellungen = W.EinstellungsBefehle();
    THilfeBefehle &Hilfe = W.HilfeBefehle();
    QWidget *P = &W;

    QMenuBar *Bar = W.menuBar();
    MM_Datei = Bar->addMenu(QStringLiteral("&Datei"));
    MM_D_DesktopLink = MM_Datei->addAction(QStringLiteral("Programm&verknüpfung auf dem Desktop"));
    MM_D_DesktopLink->setCheckable(true);
    // The click acts on the mark the learner saw: Qt's own toggle is undone.
    QObject::connect(MM_D_DesktopLink, &QAction::triggered, P, [this, &Hilfe](bool Checked) {
        MM_D_DesktopLink->setChecked(!Checked);
        Hilfe.DesktopLink();
    });
    QObject::connect(MM_Datei, &QMenu::aboutToShow, P, [&Hilfe] { Hilfe.DateiOpens(); });
    MM_D_Beenden = NewAction(P, QStringLiteral("&Beenden"), 0, QKeySequence(Qt::ALT | Qt::Key_F4));
    MM_Datei->addAction(MM_D_Beenden);
    QObject::connect(MM_D_Beenden, &QAction::triggered, P, &QWidget::close);

    MM_Aktionen = Bar->addMenu(QStringLiteral("A&ktionen"));
    MM_AK_Einzellektion = MM_Aktionen->addMenu(QStringLiteral("Einzel&lektion"));
    MM_AK_EL_Liste =
        NewAction(P, QStringLiteral("&Wähle eine Einzellektion..."), 1, QKeySequence(Qt::CTRL | Qt::Key_L));
    MM_AK_EL_Starte = NewAction(P, QStringLiteral("&Starte ausgewählte Einzellektion"), 1, QKeySequence(Qt::Key_F4));
    MM_AK_Einzellektion->addActions({MM_AK_EL_Liste, MM_AK_EL_Starte});
    MM_AK_Sammellektion = MM_Aktionen->addMenu(QStringLiteral("&Sammellektion"));
    MM_AK_SL_Liste =
        NewAction(P, QStringLiteral("&Wähle eine Sammellektion..."), 2, QKeySequence(Qt::CTRL | Qt::Key_S));
    MM_AK_SL_Starte = NewAction(P, QStringLiteral("&Starte nächste Lektion"), 2, QKeySequence(Qt::Key_F8));
    MM_AK_SL_Gehe =
        NewAction(P, QStringLiteral("&Gehe zu einer bestimmten Lektion..."), 1, QKeySequence(Qt::CTRL | Qt::Key_G));
    MM_AK_Sammellektion->addActions({MM_AK_SL_Liste, MM_AK_SL_Starte, MM_AK_SL_Gehe});
    MM_AK_Lernmaterial = MM_Aktionen->addMenu(QStringLiteral("Lern&material"));
    MM_AK_LM_Liste = NewAction(P, QStringLiteral("&Wähle das Lernmaterial..."), 3, QKeySequence(Qt::CTRL | Qt::Key_M));
    MM_AK_Lernmaterial->addAction(MM_AK_LM_Liste);
    MM_AK_BraillePad = NewAction(P, QStringLiteral("Braille&Pad starten..."), 0, QKeySequence(Qt::CTRL | Qt::Key_P));
    MM_Aktionen->addAction(MM_AK_BraillePad);
    QObject::connect(MM_AK_BraillePad, &QAction::triggered, P, [] { ShowBraillePadDlg(); });
    MM_Aktionen->addSeparator();
    MM_AK_Fortschritt = NewAction(P, QStringLiteral("&Fortschritt..."), 0, QKeySequence(Qt::CTRL | Qt::Key_F));
    MM_AK_Wiederholen =
        NewAction(P, QStringLiteral("Schwache Zeichen &wiederholen"), 0, QKeySequence(Qt::CTRL | Qt::Key_W));
    MM_AK_Lesetest = NewAction(P, QStringLiteral("Lese&test..."), 0, QKeySequence(Qt::CTRL | Qt::Key_T));
    MM_AK_Arbeitsblatt =
        NewAction(P, QStringLiteral("&Arbeitsblatt erstellen..."), 0, QKeySequence(Qt::CTRL | Qt::Key_E));
    MM_Aktionen->addActions({MM_AK_Fortschritt, MM_AK_Wiederholen, MM_AK_Lesetest, MM_AK_Arbeitsblatt});
    QObject::connect(MM_AK_Lesetest, &QAction::triggered, P, [&Lektionen] { Lektionen.Lesetest(); });
    QObject::connect(MM_AK_Arbeitsblatt, &QAction::triggered, P, [&Lektionen] { Lektionen.Arbeitsblatt(); });
    QObject::connect(MM_AK_Fortschritt, &QAction::triggered, P, [&Lektionen] { Lektionen.Fortschritt(); });
    QObject::connect(MM_AK_Wiederholen, &QAction::triggered, P, [&Lektionen] { Lektionen.Wiederholen(); });
    for (QMenu *M : {MM_AK_Einzellektion, MM_AK_Sammellektion, MM_AK_Lernmaterial})
        M->setDefaultAction(M->actions().first());

    MM_Ansicht = Bar->addMenu(QStringLiteral("&Ansicht"));
    MM_A_BackFont = MM_Ansicht->addAction(QStringLiteral("&Schrifteinstellungen..."));
    QObject::connect(MM_A_BackFont, &QAction::triggered, P, [&Einstellungen] { Einstellungen.BackFont(); });

    MM_Einstellungen = Bar->addMenu(QStringLiteral("&Einstellungen"));
    MM_E_BrailleChars = NewAction(P, QStringLiteral("Braille&zeilenbreite = %d..."), 5);
    MM_E_Querztastatur = NewAction(P, QStringLiteral("&Querztastatur für Braille-Eingabe verwenden (sdf-jkl)"), 4);
    MM_E_BrailleSize = NewAction(P, QStringLiteral("Schrift&größe in Textfenstern zusätzlich erhöhen = %d..."), 9);
    MM_E_CloseCheck = NewAction(P, QStringLiteral("Sicherheitsabfrage beim &Beenden des Programms"), 6);
    MM_E_Sounds = NewAction(P, QStringLiteral("S&ounds wiedergeben"), 2);
    MM_E_Stimme = NewAction(P, QStringLiteral("&Stimme, Lautstärke und Geschwindigkeit wählen..."), 7);
    MM_E_SplashScreen = NewAction(P, QStringLiteral("Zeige SplashS&creen beim Start"), 1);
    MM_E_HighScoreClear = NewAction(P, QStringLiteral("&Punktestand zurücksetzen"), 8);
    MM_E_Tastaturtest = NewAction(P, QStringLiteral("&Tastaturtest..."), 10);
    MM_E_EineTaste = NewAction(P, QStringLiteral("&Eine Taste nach der anderen für Braille-Eingabe"), 11);
    MM_E_ZeichenAnsagen = NewAction(P, QStringLiteral("Geschriebene &Zeichen ansagen"), 12);
    MM_E_Zellenlupe = NewAction(P, QStringLiteral("Zellen&lupe anzeigen"), 13);
    MM_Einstellungen->addActions({MM_E_BrailleChars, MM_E_Querztastatur, MM_E_BrailleSize, MM_E_CloseCheck, MM_E_Sounds,
                                  MM_E_Stimme, MM_E_SplashScreen});
    MM_Einstellungen->addSeparator();
    MM_Einstellungen->addActions({MM_E_EineTaste, MM_E_ZeichenAnsagen, MM_E_Zellenlupe, MM_E_Tastaturtest});
    MM_Einstellungen->addSeparator();
    MM_Einstellungen->addAction(MM_E_HighScoreClear);
    for (QAction *A : {MM_E_Querztastatur, MM_E_CloseCheck, MM_E_Sounds, MM_E_SplashScreen, MM_E_EineTaste,
                       MM_E_ZeichenAnsagen, MM_E_Zellenlupe})
        A->setCheckable(true);
    for (QAction *A : MM_Einstellungen->actions())
        if (!A->isSeparator())
            QObject::connect(A, &QAction::triggered, P, [&Einstellungen, A] { Einstellungen.Click(Tag(A)); });
    QObject::connect(MM_Einstellungen, &QMenu::aboutToShow, P, [&Einstellungen] { Einstellungen.MenuOpens(); });

    MM_Hilfe = Bar->addMenu(QStringLiteral("&Hilfe"));
    MM_H_Hilfe = NewAction(P, QStringLiteral("&Hilfe..."), 1, QKeySequence(Qt::CTRL | Qt::Key_F1));
    MM_H_Einleitung = NewAction(P, QStringLiteral("&Einleitung..."), 3);
    MM_H_Kurztasten = NewAction(P, QStringLiteral("&Kurztasten..."), 2);
    MM_H_TechnischesHandbuch = NewAction(P, QStringLiteral("&Technisches Handbuch..."), 4);
    MM_H_History = NewAction(P, QStringLiteral("&Änderungen..."), 5);
    MM_H_Mail = NewAction(P, QStringLiteral("&Mail an den Programmierer..."), 1);
    MM_H_Homepage = NewAction(P, QStringLiteral("Home&page..."), 2);
    MM_H_Update = NewAction(P, QStringLiteral("&Aktualisierung..."));
    MM_H_Update->setEnabled(false);
    MM_H_Info = NewAction(P, QStringLiteral("&Info"));
    MM_Hilfe->addActions({MM_H_Hilfe, MM_H_Einleitung, MM_H_Kurztasten, MM_H_TechnischesHandbuch, MM_H_History,
                          MM_H_Mail, MM_H_Homepage, MM_H_Update, MM_H_Info});
    for (QAction *A : {MM_H_Hilfe, MM_H_Einleitung, MM_H_Kurztasten, MM_H_TechnischesHandbuch, MM_H_History})
        QObject::connect(A, &QAction::triggered, P, [&Hilfe, A] { Hilfe.HilfeSystem(Tag(A)); });
    for (QAction *A : {MM_H_Mail, MM_H_Homepage}) {
        A->setEnabled(false);
        QObject::connect(A, &QAction::triggered, P, [&Hilfe, A] { Hilfe.MailHomepage(Tag(A)); });
    }
    QObject::connect(MM_H_Update, &QAction::triggered, P, [&Hilfe] { Hilfe.Update(); });
    QObject::connect(MM_H_Info, &QAction::triggered, P, [&Hilfe] { Hilfe.Info(); });
    QObject::connect(MM_Hilfe, &QMenu::aboutToShow, P, [&Hilfe] { Hilfe.HilfeOpens(); });

    // The buttons' menus offer the same commands as the main menu.
    PopupMenu_EL = new QMenu(P);
    PM_EL_Liste = NewAction(P, MM_AK_EL_Liste->text(), 1);
    PM_EL_Starte = NewAction(P, MM_AK_EL_Starte->text(), 1);
    PopupMenu_EL->addActions({PM_EL_Liste, PM_EL_Starte});
    PopupMenu_SL = new QMenu(P);
    PM_SL_Liste = NewAction(P, MM_AK_SL_Liste->text(), 2);
    PM_SL_Starte = NewAction(P, MM_AK_SL_Starte->text(), 2);
    PM_SL_Gehe = NewAction(P, MM_AK_SL_Gehe->text(), 1);
    PopupMenu_SL->addActions({PM_SL_Liste, PM_SL_Starte, PM_SL_Gehe});
    PopupMenu_LM = new QMenu(P);
    PM_LM_Liste = NewAction(P, MM_AK_LM_Liste->text(), 3);
    PopupMenu_LM->addAction(PM_LM_Liste);
    for (QMenu *M : {PopupMenu_EL, PopupMenu_SL, PopupMenu_LM})
        M->setDefaultAction(M->actions().first());
    const std::pair<QAction *, QAction *> Twins[] = {{PM_EL_Liste, MM_AK_EL_Liste}, {PM_EL_Starte, MM_AK_EL_Starte},
                                                     {PM_SL_Liste, MM_AK_SL_Liste}, {PM_SL_Starte, MM_AK_SL_Starte},
                                                     {PM_SL_Gehe, MM_AK_SL_Gehe},   {PM_LM_Liste, MM_AK_LM_Liste}};
    for (auto [Popup, Main] : Twins)
        QObject::connect(Popup, &QAction::triggered, Main, &QAction::trigger);

    // The text pane's menu; the paragraph entries stay hidden, their keys work.
    FTextPaneMenu = TTextPaneMenu::Install(P, W.Re1, &Memo);
    PopupMenu_Re = FTextPaneMenu.Menu;
    PM_Re_AllSelect = FTextPaneMenu.AllSelect;
    PM_Re_Copy = FTextPaneMenu.Copy;
    PM_Re_LinesDown = FTextPaneMenu.LinesDown;
    PM_Re_LinesUp = FTextPaneMenu.LinesUp;
    // Ctrl+A and Ctrl+C follow the pane at once, not only when the menu opens.
    QObject::connect(W.Re1, &QPlainTextEdit::textChanged, P, [this] { UpdateTextPaneMenu(); });
    QObject::connect(W.Re1, &QPlainTextEdit::selectionChanged, P, [this] { UpdateTextPaneMenu(); });

    // Choosing and starting lessons.
    QObject::connect(MM_AK_EL_Liste, &QAction::triggered, P, [&Lektionen] { Lektionen.Liste(1); });
    QObject::connect(MM_AK_SL_Liste, &QAction::triggered, P, [&Lektionen] { Lektionen.Liste(2); });
    QObject::connect(MM_AK_LM_Liste, &QAction::triggered, P, [&Lektionen] { Lektionen.Liste(3); });
    QObject::connect(MM_AK_EL_Starte, &QAction::triggered, P, [&Lektionen] { Lektionen.Starte(1); });
    QObject::connect(MM_AK_SL_Starte, &QAction::triggered, P, [&Lektionen] { Lektionen.Starte(2); });
    QObject::connect(MM_AK_SL_Gehe, &QAction::triggered, P, [&Lektionen] { Lektionen.GeheZu(); });

    // Main-menu commands count as window shortcuts; F1 belongs to the help.
    for (QAction *A : W.findChildren<QAction *>())
        if (!A->shortcut().isEmpty() && A->shortcutContext() != Qt::WidgetShortcut)
            W.addAction(A);
}

void THauptMenues::Update(bool Busy)
{
    const bool Free = !Busy;
    TJobs &Jobs = *FW.Jobs();
    const bool HasLektionen = Free && Jobs.Lektionen().Count() > 0;
    const bool HasSammel = Free && Jobs.Sammellektionen().Count() > 0;
    const TSammeldatei *Sammellektion = FW.Sitzung().Sammellektion();
    MM_AK_Einzellektion->setEnabled(Free);
    PM_EL_Liste->setEnabled(HasLektionen);
    PM_EL_Starte->setEnabled(HasLektionen);
    MM_AK_Sammellektion->setEnabled(Free);
    PM_SL_Liste->setEnabled(HasSammel);
    PM_SL_Starte->setEnabled(HasSammel);
    PM_SL_Gehe->setEnabled(Free && Sammellektion && Sammellektion->Count() > 0);
    MM_AK_Lernmaterial->setEnabled(Free);
    PM_LM_Liste->setEnabled(Free && Jobs.Lernmaterialien().Count() > 0);
    MM_AK_BraillePad->setEnabled(Free);
    MM_AK_Fortschritt->setEnabled(Free);
    MM_AK_Lesetest->setEnabled(Free);
    MM_AK_Arbeitsblatt->setEnabled(Free);
    MM_AK_Wiederholen->setEnabled(Free);
    // The main menu's entries follow their twins in the buttons' menus.
    MM_AK_EL_Liste->setEnabled(PM_EL_Liste->isEnabled());
    MM_AK_EL_Starte->setEnabled(PM_EL_Starte->isEnabled());
    MM_AK_SL_Liste->setEnabled(PM_SL_Liste->isEnabled());
    MM_AK_SL_Starte->setEnabled(PM_SL_Starte->isEnabled());
    MM_AK_SL_Gehe->setEnabled(PM_SL_Gehe->isEnabled());
    MM_AK_LM_Liste->setEnabled(PM_LM_Liste->isEnabled());
    UpdateTextPaneMenu();
}

void THauptMenues::UpdateTextPaneMenu()
{
    FTextPaneMenu.Update(FW.Re1);
}

QString THauptMenues::ShortcutText(bool Busy) const
{
    if (Busy)
        return QStringLiteral("Lade Daten...");
    TJobs &Jobs = *FW.Jobs();
    const TLernsitzung &Sitzung = FW.Sitzung();
    QString S;
    if (Sitzung.Lektion())
        S = QStringLiteral("%1=Einzellektion starten").arg(ShortCutToText(MM_AK_EL_Starte->shortcut()));
    else if (Jobs.Lektionen().Count() == 0)
        S = QStringLiteral("0 Einzellektionen gefunden");
    else
        S = QStringLiteral("%1=Einzellektion wählen").arg(ShortCutToText(MM_AK_EL_Liste->shortcut()));
    if (Sitzung.Sammellektion())
        S += QStringLiteral("; %1=Sammellektion starten").arg(ShortCutToText(MM_AK_SL_Starte->shortcut()));
    else if (Jobs.Sammellektionen().Count() == 0)
        S += QStringLiteral("; 0 Sammellektionen gefunden");
    else
        S += QStringLiteral("; %1=Sammellektion wählen").arg(ShortCutToText(MM_AK_SL_Liste->shortcut()));
    if (Jobs.Lernmaterialien().Count() > 1)
        S += QStringLiteral("; %1=Lernmaterial wählen").arg(ShortCutToText(MM_AK_LM_Liste->shortcut()));
    return S;
}
