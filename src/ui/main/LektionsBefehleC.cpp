#include "ui/main/LektionsBefehleC.h"

#include "app/SettingsC.h"
#include "base/GlobalsC.h"
#include "base/MessagesC.h"
#include "help/HelpSystemC.h"
#include "lessons/JobsC.h"
#include "lessons/LektionenC.h"
#include "lessons/LernmaterialienC.h"
#include "lessons/SammellektionenC.h"
#include "speech/SpeechC.h"
#include "ui/common/ModalC.h"
#include "ui/common/SpokenBoxC.h"
#include "ui/exercise/AtTextDlgC.h"
#include "ui/lists/ListenDlgC.h"
#include "ui/main/HauptC.h"
#include "ui/main/HauptMenuesC.h"
#include "ui/main/ProgrammObjekteC.h"
#include "ui/progress/FortschrittDlgC.h"
#include "ui/reader/LesetestDlgC.h"
#include "ui/reader/SpeakTextDlgC.h"
#include "ui/worksheet/ArbeitsblattDlgC.h"

#include <QAction>
#include <QMessageBox>

namespace
{
// The list dialog for one choice; OnOk reads the choice before the dialog
// goes. True when the learner chose a row.
bool ChooseFromList(QWidget *Owner, TJobs &Jobs, TListenModus Modus, int StartIndex, int StartBereichIndex,
                    TSammeldatei *Sammeldatei, const std::function<void(TListenDlg *)> &OnOk)
{
    bool Chosen = false;
    ShowModal([&] { return new TListenDlg(Owner, Modus, StartIndex, StartBereichIndex, Sammeldatei, Jobs); },
              [&](QDialog *D, int Result) {
                  auto *Dlg = static_cast<TListenDlg *>(D);
                  if (Result != 1 || Dlg->ItemIndex() < 0)
                      return;
                  Chosen = true;
                  OnOk(Dlg);
              },
              [](const QString &) { return QStringLiteral("Fehler bei ListenDlg!"); });
    return Chosen;
}
} // namespace

TLektionsBefehle::TLektionsBefehle(TForm1_TW &W)
    : FW(W)
    , FSitzung(std::make_unique<TLernsitzung>(*this, W.Objekte().Jobs(), &W.Objekte().Fortschritt()))
{
    for (QTimer *T : {&FStarteLektion, &FStarteSammellektion}) {
        T->setSingleShot(true);
        T->setInterval(5);
    }
    QObject::connect(&FStarteLektion, &QTimer::timeout, &W, [this] { StarteLektionTimer(); });
    QObject::connect(&FStarteSammellektion, &QTimer::timeout, &W, [this] { StarteSammellektionTimer(); });
}

TLektionsBefehle::~TLektionsBefehle() = default;

void TLektionsBefehle::Liste(int Tag)
{
    TJobs &Jobs = *FW.Jobs();
    switch (Tag) {
    case 1: {
        const int Start = Jobs.Bereiche().IndexOf(GetAktBereichName());
        ChooseFromList(&FW, Jobs, lmBereichAndLektion, -1, Start, nullptr, [this](TListenDlg *Dlg) {
            FSitzung->WaehleLektion(Dlg->GetBereichName(), Dlg->GetLektion());
            FStarteLektion.start();
        });
        break;
    }
    case 2: {
        const int Start = SammelName.isEmpty() || IsProgramClosing ? -1 : Jobs.Sammellektionen().IndexOf(SammelName);
        ChooseFromList(&FW, Jobs, lmSammellektion, Start, -1, nullptr, [this, &Jobs](TListenDlg *Dlg) {
            FSitzung->WaehleSammellektion(Jobs.Sammellektionen().Get(Dlg->ItemIndex()));
            FStarteSammellektion.start();
        });
        break;
    }
    case 3: {
        const int Start = Jobs.Lernmaterialien().IndexOf(GetAktLernmaterialName());
        QString Chosen;
        ChooseFromList(&FW, Jobs, lmLernmaterial, Start, -1, nullptr, [&](TListenDlg *Dlg) {
            if (Dlg->ItemIndex() != Start)
                Chosen = Jobs.Lernmaterialien().Get(Dlg->ItemIndex()).Lernmaterial;
        });
        // The material that is open already is not loaded again.
        if (Chosen.isEmpty())
            break;
        FW.FocusStatusText();
        FSitzung->WechsleLernmaterial(Chosen);
        break;
    }
    default:
        break;
    }
}

void TLektionsBefehle::GeheZu()
{
    ChooseFromList(&FW, *FW.Jobs(), lmLektion, SammelNameIndex + 1, -1, FSitzung->Sammellektion(),
                   [this](TListenDlg *Dlg) {
                       // The chosen lesson is the next one.
                       FSitzung->GeheZu(Dlg->ItemIndex());
                       FStarteSammellektion.start();
                   });
}

void TLektionsBefehle::Starte(int Tag)
{
    if (Tag == 1)
        FStarteLektion.start();
    else if (Tag == 2)
        FStarteSammellektion.start();
}

void TLektionsBefehle::StarteSammellektion(TSammeldatei *S)
{
    FSitzung->WaehleSammellektion(S);
    FStarteSammellektion.start();
}

void TLektionsBefehle::StarteLektionTimer()
{
    switch (FSitzung->StarteLektion()) {
    case TLernsitzung::TErgebnis::KeineLektion:
        if (FW.Menus().MM_AK_EL_Liste->isEnabled())
            FW.Menus().MM_AK_EL_Liste->trigger();
        break;
    case TLernsitzung::TErgebnis::Abgebrochen:
        FW.FocusStatusText();
        break;
    case TLernsitzung::TErgebnis::Abgeschlossen:
        break;
    }
}

void TLektionsBefehle::StarteSammellektionTimer()
{
    if (FSitzung->StarteSammellektion() == TLernsitzung::TErgebnis::KeineLektion &&
        FW.Menus().MM_AK_SL_Liste->isEnabled())
        FW.Menus().MM_AK_SL_Liste->trigger();
}

void TLektionsBefehle::Fortschritt()
{
    if (ShowFortschritt(&FW, FW.Objekte().Fortschritt(), GetAktLernmaterialName(), THelpSystem::IdFortschritt) ==
        TFortschrittDlg::ResultWiederholen)
        Wiederholen();
    FW.FocusStatusText();
}

void TLektionsBefehle::Lesetest()
{
    if (FW.IsBusy())
        return;
    TLektionen &Alle = FW.Objekte().Jobs().Lektionen();
    QList<TLektionendatei *> Liste;
    for (int I = 0; I < Alle.Count(); ++I)
        Liste << Alle.Get(I);
    ShowLesetest(&FW, MacheLesetest(LesetestTexte(Liste)), THelpSystem::IdLesetest);
    FW.FocusStatusText();
}

void TLektionsBefehle::Arbeitsblatt()
{
    if (FW.IsBusy())
        return;
    if (TLektionendatei *L = FSitzung->Lektion())
        ShowArbeitsblattAusLektion(&FW, *L);
    else
        ShowSpokenBox(QMessageBox::Information, &FW, QStringLiteral("Arbeitsblatt erstellen"),
                      QStringLiteral("Wähle zuerst eine Einzellektion, deren Übungen auf das Arbeitsblatt sollen."));
    FW.FocusStatusText();
}

void TLektionsBefehle::Wiederholen()
{
    if (FW.IsBusy())
        return;
    if (FSitzung->Wiederhole() != TLernsitzung::TErgebnis::Abgeschlossen)
        FW.FocusStatusText();
}

TSitzungsFenster::TLauf TLektionsBefehle::RunLektion(TLektionendatei &Lektion)
{
    TLauf Lauf;
    ShowModal([&] { return new TAT_Text_Dlg(&FW, &Lektion); },
              [&](QDialog *D, int Result) {
                  // Read before the window goes.
                  if (Result != 5)
                      return;
                  auto *Dlg = static_cast<TAT_Text_Dlg *>(D);
                  Lauf.Abgeschlossen = true;
                  Lauf.Punkte = Dlg->CheckScore();
                  Lauf.Richtig = Dlg->RichtigFalschCounter().FRichtig;
                  Lauf.Falsch = Dlg->RichtigFalschCounter().FFalsch;
              },
              [](const QString &) { return QStringLiteral("Fehler bei AT_Text_Dlg!"); });
    return Lauf;
}

bool TLektionsBefehle::Ask(const QString &Titel, const QString &Text, bool Sounds, int HelpId)
{
    return ShowSpeakText(Titel, Text, IsSapiSpeechEnabled(), Sounds, HelpId, QString(), stbYesNo, false) == 6;
}

void TLektionsBefehle::Tell(const QString &Titel, const QString &Text, bool Sounds, int HelpId)
{
    ShowSpeakText(Titel, Text, IsSapiSpeechEnabled(), Sounds, HelpId, QString(), stbOK, false);
}

void TLektionsBefehle::Warn(const QString &Text)
{
    ShowSpokenBox(QMessageBox::Warning, &FW, ProgramTitle, Text, QMessageBox::Ok);
}

void TLektionsBefehle::StatusChanged(bool ScoreGrew)
{
    FW.SendStatus(WM_USER_REFRESH, ScoreGrew ? 1 : 0);
}
