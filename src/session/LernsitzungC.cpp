#include "session/LernsitzungC.h"

#include "app/SettingsC.h"
#include "base/GlobalsC.h"
#include "base/PathsC.h"
#include "lessons/BereicheC.h"
#include "lessons/JobsC.h"
#include "lessons/LernmaterialienC.h"
#include "lessons/SammellektionenC.h"
#include "progress/FortschrittC.h"
#include "progress/FortschrittMelderC.h"
#include "progress/WiederholungslektionC.h"

#include <algorithm>

namespace
{

const QString Abgeschlossen = QStringLiteral("Lektion abgeschlossen");
// The help pages of the messages.
constexpr int HelpLektionAbgeschlossen = 13;
constexpr int HelpWiederholung = 3;

// A title shown; never null, since null stands for "none chosen".
QString Shown(const QString &Titel)
{
    return Titel.isNull() ? QStringLiteral("") : Titel;
}

QString PointsReport(int Punkte)
{
    return QStringLiteral("Erhaltene Punkte: %1\r\nPunktestand: %2").arg(Punkte).arg(HighScore);
}

} // namespace

QStringList StatusText(const TStatusStand &S)
{
    QStringList Lines;
    if (S.UpdateVorhanden)
        Lines << QStringLiteral("Software-Update vorhanden! Mit %1 kann das Update durchgeführt werden.")
                     .arg(S.UpdateKeys);
    Lines << S.Hinweise;
    Lines << QStringLiteral("Folgende Daten wurden geladen:");
    Lines << (S.Lernmaterial.isNull() ? QStringLiteral("Kein Lernmaterial ausgewählt!")
                                      : QStringLiteral("Lernmaterial: \"%1\"").arg(S.Lernmaterial));
    Lines << (S.Bereich.isNull() ? QStringLiteral("Kein Bereich ausgewählt!")
                                 : QStringLiteral("Bereich: \"%1\"").arg(S.Bereich));
    Lines << (S.Lektion.isNull() ? QStringLiteral("Keine Lektion ausgewählt!")
                                 : QStringLiteral("Lektion: \"%1\"").arg(S.Lektion));
    if (!S.Sammellektion.isNull()) {
        Lines << QStringLiteral("Sammellektion: \"%1\"").arg(S.Sammellektion);
        Lines << (S.Abgeschlossen.isNull() ? QStringLiteral("Noch keine abgeschlossene Lektion vorhanden!")
                                           : QStringLiteral("Abgeschlossene Lektion: \"%1\"").arg(S.Abgeschlossen));
        if (!S.Naechste.isNull())
            Lines << QStringLiteral("Nächste Lektion: \"%1\"").arg(S.Naechste);
    } else {
        Lines << QStringLiteral("Keine Sammellektion ausgewählt!");
    }
    Lines << QStringLiteral("Punktestand: %1").arg(S.Punktestand);
    Lines << QStringLiteral("Kurztasten: %1").arg(S.Kurztasten);
    return Lines;
}

TLernsitzung::TLernsitzung(TSitzungsFenster &Fenster, TJobs &Jobs, TFortschritt *Fortschritt, TUhr Uhr)
    : FFenster(Fenster)
    , FJobs(Jobs)
    , FFortschritt(Fortschritt)
    , FUhr(std::move(Uhr))
{
}

void TLernsitzung::FindeAuswahl()
{
    const TBereiche &Bereiche = FJobs.Bereiche();
    const int BereichIndex = Bereiche.IndexOf(GetAktBereichName());
    FLektion = BereichIndex < 0 ? nullptr
                                : FJobs.Lektionen().FindLektionendatei(Bereiche.Get(BereichIndex).Bereich, LektionName);
    FSammellektion = FJobs.Sammellektionen().FindSammeldatei(SammelName);
    if (FSammellektion && SammelNameIndex >= FSammellektion->Count())
        SammelNameIndex = -1;
}

void TLernsitzung::WaehleLektion(const QString &BereichName, TLektionendatei *ALektion)
{
    SetAktBereichName(BereichName);
    FLektion = ALektion;
    LektionName = ALektion ? ALektion->FileInfo().Name : QString();
    FFenster.StatusChanged(false);
}

void TLernsitzung::WaehleSammellektion(TSammeldatei *ASammellektion)
{
    FSammellektion = ASammellektion;
    SammelName = ASammellektion ? ASammellektion->FileInfo().Name : QString();
    SammelNameIndex = -1;
    FFenster.StatusChanged(false);
}

void TLernsitzung::GeheZu(int Index)
{
    SammelNameIndex = Index - 1;
    FFenster.StatusChanged(false);
}

void TLernsitzung::WechsleLernmaterial(const QString &Material)
{
    // The place in the new material's collective lessons comes back.
    ::WechsleLernmaterial(Material);
    SetAktBereichName(QString());
    LektionName.clear();
    FLektion = nullptr;
    FSammellektion = nullptr;
    CreateFolders();
    FJobs.ReloadFiles();
}

bool TLernsitzung::Run(TLektionendatei &L, int &Punkte)
{
    const QDateTime Start = FUhr();
    const TSitzungsFenster::TLauf Lauf = FFenster.RunLektion(L);
    Punkte = Lauf.Abgeschlossen ? Lauf.Punkte : 0;
    if (!FFortschritt)
        return Lauf.Abgeschlossen;
    const QDateTime End = FUhr();
    if (Lauf.Abgeschlossen)
        FFortschritt->RecordLesson(GetAktLernmaterialName(), TFortschrittMelder::BereichVon(L), L.Titel(), End,
                                   Lauf.Punkte, Lauf.Richtig, Lauf.Falsch, int(Start.secsTo(End)));
    // Also the answers of a run that was not completed.
    if (!FFortschritt->SaveFile() && !FSaveFailureTold) {
        // Told once a session; the log has every failed save.
        FSaveFailureTold = true;
        FHinweise << QStringLiteral("Achtung: ") + FFortschritt->LastErrorString;
        FFenster.Warn(QStringLiteral("Dein Fortschritt konnte nicht gespeichert werden. Die Lektion zählt, "
                                     "ist aber nicht dauerhaft aufgezeichnet.\r\n%1")
                          .arg(FFortschritt->LastErrorString));
    }
    return Lauf.Abgeschlossen;
}

void TLernsitzung::AddPoints(int Punkte)
{
    if (Punkte > 0)
        AddToHighScore(Punkte);
}

void TLernsitzung::ReportCompleted(const QString &Done, int Punkte)
{
    AddPoints(Punkte);
    FFenster.StatusChanged(Punkte > 0);
    FFenster.Tell(Abgeschlossen, Done + QStringLiteral("\r\n") + PointsReport(Punkte), Punkte == 0,
                  HelpLektionAbgeschlossen);
}

TLernsitzung::TErgebnis TLernsitzung::StarteLektion()
{
    if (!FLektion)
        return TErgebnis::KeineLektion;
    int Punkte = 0;
    if (!Run(*FLektion, Punkte))
        return TErgebnis::Abgebrochen;
    ReportCompleted(QStringLiteral("Die Lektion ist abgeschlossen!"), Punkte);
    return TErgebnis::Abgeschlossen;
}

TLernsitzung::TErgebnis TLernsitzung::StarteSammellektion()
{
    if (!FSammellektion || FSammellektion->Count() == 0)
        return TErgebnis::KeineLektion;
    const QString LastLesson = QStringLiteral("Die letzte Lektion wurde erreicht!\r\n%1Soll die erste Lektion "
                                              "nochmals gestartet werden?");
    TErgebnis Ergebnis = TErgebnis::Abgebrochen;
    for (;;) {
        int I = SammelNameIndex + 1;
        if (I >= FSammellektion->Count()) {
            SammelNameIndex = -1;
            if (!FFenster.Ask(Abgeschlossen, LastLesson.arg(QString()), true, HelpLektionAbgeschlossen))
                break;
            I = 0;
        }
        TLektionendatei *L = FSammellektion->Get(I);
        int Punkte = 0;
        // A lesson that is not completed is started again next time.
        if (!L || !Run(*L, Punkte) || IsProgramClosing)
            break;
        Ergebnis = TErgebnis::Abgeschlossen;
        AddPoints(Punkte);
        if (Punkte > 0)
            FFenster.StatusChanged(true);
        const QString Report = QStringLiteral("\r\n") + PointsReport(Punkte) + QStringLiteral("\r\n");
        bool Weiter;
        if (I < FSammellektion->Count() - 1) {
            SammelNameIndex = I;
            Weiter = FFenster.Ask(Abgeschlossen,
                                  QStringLiteral("Die Lektion ist abgeschlossen!") + Report +
                                      QStringLiteral("Soll die nächste Lektion gestartet werden?"),
                                  Punkte == 0, HelpLektionAbgeschlossen);
        } else {
            SammelNameIndex = -1;
            Weiter = FFenster.Ask(Abgeschlossen, LastLesson.arg(Report.mid(2)), Punkte == 0, HelpLektionAbgeschlossen);
        }
        if (!Weiter)
            break;
    }
    FFenster.StatusChanged(false);
    return Ergebnis;
}

TLernsitzung::TErgebnis TLernsitzung::Wiederhole()
{
    if (!FFortschritt)
        return TErgebnis::KeineLektion;
    const QString Material = GetAktLernmaterialName();
    const QDate Today = FUhr().date();
    std::vector<std::unique_ptr<TLektionendatei>> Lessons =
        TWiederholungslektion::Create(*FFortschritt, Material, &FJobs.Daten(), Today);
    if (Lessons.empty()) {
        FFenster.Tell(TWiederholungslektion::Titel,
                      TWiederholungslektion::NothingDueText(*FFortschritt, Material, Today), true, HelpWiederholung);
        return TErgebnis::KeineLektion;
    }
    int Total = 0;
    for (const auto &L : Lessons) {
        int Punkte = 0;
        if (!Run(*L, Punkte) || IsProgramClosing)
            return TErgebnis::Abgebrochen;
        Total += std::max(0, Punkte);
    }
    ReportCompleted(QStringLiteral("Die Wiederholung ist abgeschlossen!"), Total);
    return TErgebnis::Abgeschlossen;
}

TStatusStand TLernsitzung::Stand() const
{
    TStatusStand S;
    S.Hinweise = FHinweise;
    TLernmaterialien &Materialien = FJobs.Lernmaterialien();
    const int MaterialIndex = Materialien.IndexOf(GetAktLernmaterialName());
    if (MaterialIndex >= 0)
        S.Lernmaterial = Shown(Materialien.Get(MaterialIndex).Titel);
    const TBereiche &Bereiche = FJobs.Bereiche();
    const int BereichIndex = Bereiche.IndexOf(GetAktBereichName());
    if (BereichIndex >= 0)
        S.Bereich = Shown(Bereiche.Get(BereichIndex).Titel);
    if (FLektion)
        S.Lektion = Shown(FLektion->Titel());
    if (FSammellektion) {
        S.Sammellektion = Shown(FSammellektion->Titel());
        const int Index = SammelNameIndex < FSammellektion->Count() ? SammelNameIndex : -1;
        auto TitleAt = [this](int I) {
            const TLektionendatei *L = FSammellektion->Get(I);
            return Shown(L ? L->Titel() : QString());
        };
        if (Index >= 0)
            S.Abgeschlossen = TitleAt(Index);
        if (Index + 1 < FSammellektion->Count())
            S.Naechste = TitleAt(Index + 1);
    }
    S.Punktestand = HighScore;
    return S;
}
