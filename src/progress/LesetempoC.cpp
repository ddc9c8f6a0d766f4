#include "progress/LesetempoC.h"

#include "base/FilesHelperC.h"
#include "base/LogC.h"
#include "base/TextFileC.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace
{

const QString Kopfzeile = QStringLiteral("Tastwerk-Lesetempo");
const QString ArtMessung = QStringLiteral("Messung");

bool IstTrenner(QChar C)
{
    return C.isSpace() || C == QChar(0x2800);
}

int ProMinute(qint64 Anzahl, qint64 Ms)
{
    return Ms > 0 ? int(std::lround(double(Anzahl) * 60000.0 / double(Ms))) : 0;
}

// At least four in five of the characters are braille cells.
bool IstBrailletext(const QString &Text)
{
    qsizetype Zellen = 0, Andere = 0;
    for (QChar C : Text) {
        if (IstTrenner(C))
            continue;
        if (C.unicode() >= 0x2801 && C.unicode() <= 0x28FF)
            ++Zellen;
        else
            ++Andere;
    }
    return Zellen > 0 && Zellen >= 4 * Andere;
}

// A field of a line that holds no tab or line break.
QString Feld(QString S)
{
    for (QChar &C : S)
        if (C == u'\t' || C == u'\r' || C == u'\n')
            C = u' ';
    return S;
}

TLesetempoStand StandAus(const QString &Art, const QList<const TLesetempoMessung *> &Liste)
{
    TLesetempoStand S;
    S.Art = Art;
    S.Messungen = int(Liste.size());
    if (Liste.isEmpty())
        return S;
    const TLesetempoMessung &Letzte = *Liste.last();
    S.Zuletzt = Letzte.Menge.WoerterProMinute();
    S.ZuletztZeichen = Letzte.Menge.ZeichenProMinute();
    for (const TLesetempoMessung *M : Liste)
        S.Bestes = std::max(S.Bestes, M->Menge.WoerterProMinute());
    // The trend: the latest run at least a week before the last one.
    const QDate Tag = Letzte.Gemessen.date();
    for (auto It = Liste.crbegin(); It != Liste.crend(); ++It) {
        const qint64 Tage = (*It)->Gemessen.date().daysTo(Tag);
        if (Tage >= 7) {
            S.Frueher = (*It)->Menge.WoerterProMinute();
            S.WochenZurueck = int(Tage / 7);
            break;
        }
    }
    return S;
}

} // namespace

bool MisstLesetempo(TAufgabenTyp Typ)
{
    return Typ == atText || Typ == atZeichenLesen || Typ == atWortLesen || Typ == atSatzLesen;
}

int TLesemenge::WoerterProMinute() const
{
    return IsEmpty() ? 0 : ProMinute(Woerter, Millisekunden);
}

int TLesemenge::ZeichenProMinute() const
{
    return IsEmpty() ? 0 : ProMinute(Zeichen, Millisekunden);
}

TLesemenge &TLesemenge::operator+=(const TLesemenge &O)
{
    Woerter += O.Woerter;
    Zeichen += O.Zeichen;
    Millisekunden += O.Millisekunden;
    return *this;
}

TLesemenge Zaehle(const QString &Text)
{
    TLesemenge M;
    bool ImWort = false;
    for (QChar C : Text) {
        if (IstTrenner(C)) {
            ImWort = false;
            continue;
        }
        ++M.Zeichen;
        if (!ImWort)
            ++M.Woerter;
        ImWort = true;
    }
    return M;
}

void TLesetempoMesser::ZeileGezeigt(const QString &Text, qint64 Ms, bool Zaehlt)
{
    // The braille lines only: a task or heading in print above them is no
    // braille reading.
    FZeile = TLesemenge();
    for (const QString &Zeile : SplitLines(Text))
        if (IstBrailletext(Zeile))
            FZeile += Zaehle(Zeile);
    FOffen = true;
    FZaehlt = Zaehlt && FZeile.Woerter > 0;
    FSeit = Ms;
    FGelesen = 0;
}

void TLesetempoMesser::Hintergrund(qint64 Ms)
{
    if (FImHintergrund)
        return;
    FImHintergrund = true;
    if (FOffen)
        FGelesen += std::max<qint64>(0, Ms - FSeit);
}

void TLesetempoMesser::Vordergrund(qint64 Ms)
{
    if (!FImHintergrund)
        return;
    FImHintergrund = false;
    FSeit = Ms;
}

void TLesetempoMesser::Weiter(qint64 Ms)
{
    if (!FOffen)
        return;
    FOffen = false;
    const qint64 Gelesen = FGelesen + (FImHintergrund ? 0 : std::max<qint64>(0, Ms - FSeit));
    if (!FZaehlt || Gelesen < KuerzesteZeile)
        return;
    FZeile.Millisekunden = Gelesen;
    FSumme += FZeile;
    ++FZeilen;
}

QString VorWochen(int Wochen)
{
    static const char *const Zahlen[] = {"",       "einer", "zwei", "drei", "vier", "fünf", "sechs",
                                         "sieben", "acht",  "neun", "zehn", "elf",  "zwölf"};
    const QString Zahl = Wochen >= 1 && Wochen <= 12 ? QString::fromUtf8(Zahlen[Wochen]) : QString::number(Wochen);
    return Wochen == 1 ? QStringLiteral("vor einer Woche") : QStringLiteral("vor %1 Wochen").arg(Zahl);
}

QString LesetempoText(const TLesetempoStand &S)
{
    QString T = QStringLiteral("Lesetempo: %1 Wörter pro Minute").arg(S.Zuletzt);
    if (S.Frueher > 0 && S.WochenZurueck > 0)
        T += QStringLiteral(", %1 %2").arg(VorWochen(S.WochenZurueck)).arg(S.Frueher);
    return T;
}

QString TLesetempo::FileNameBeside(const QString &FortschrittFile)
{
    return QFileInfo(FortschrittFile).dir().filePath(QStringLiteral("Lesetempo.txt"));
}

void TLesetempo::Record(const QString &Material, const QString &Art, const QDateTime &Gemessen, const TLesemenge &Menge)
{
    if (Material.isEmpty() || Art.isEmpty() || Menge.IsEmpty() || !Gemessen.isValid())
        return;
    const QDateTime Local = Gemessen.toLocalTime();
    FMessungen.append({Material, Art, Local.addMSecs(-Local.time().msec()), Menge});
}

QList<TLesetempoStand> TLesetempo::Staende(const QString &Material) const
{
    QStringList Arten;
    for (const TLesetempoMessung &M : FMessungen)
        if (SameText(M.Material, Material) &&
            std::none_of(Arten.begin(), Arten.end(), [&](const QString &A) { return SameText(A, M.Art); }))
            Arten << M.Art;
    QList<TLesetempoStand> Result;
    for (const QString &Art : Arten) {
        QList<const TLesetempoMessung *> Liste;
        for (const TLesetempoMessung &M : FMessungen)
            if (SameText(M.Material, Material) && SameText(M.Art, Art))
                Liste << &M;
        Result << StandAus(Art, Liste);
    }
    return Result;
}

TLesetempoStand TLesetempo::Hauptstand(const QString &Material) const
{
    const QList<TLesetempoStand> Alle = Staende(Material);
    static const QStringList Vorrang{QStringLiteral("Lesetest"), AufgabenTypKey(atText),
                                     AufgabenTypKey(atSatzLesen), AufgabenTypKey(atWortLesen),
                                     AufgabenTypKey(atZeichenLesen)};
    for (const QString &Art : Vorrang)
        for (const TLesetempoStand &S : Alle)
            if (SameText(S.Art, Art))
                return S;
    return Alle.value(0);
}

QString TLesetempo::ToText() const
{
    QStringList Lines;
    Lines << Kopfzeile + u'\t' + QString::number(FormatVersion)
          << QStringLiteral("; Lesetempo in Tastwerk: eine Zeile je Lektion oder Lesetest. Felder durch "
                            "Tabulatoren getrennt.")
          << QStringLiteral("; Messung\tLernmaterial\tAufgabentyp\tGemessen\tWörter\tZeichen\tMillisekunden");
    for (const TLesetempoMessung &M : FMessungen)
        Lines << QStringList{ArtMessung,
                             Feld(M.Material),
                             Feld(M.Art),
                             M.Gemessen.toString(Qt::ISODate),
                             QString::number(M.Menge.Woerter),
                             QString::number(M.Menge.Zeichen),
                             QString::number(M.Menge.Millisekunden)}
                     .join(u'\t');
    return JoinLines(Lines);
}

bool TLesetempo::ParseText(const QString &Text, int &ErrorLine, QString &ErrorReason)
{
    const QStringList Lines = SplitLines(Text);
    ErrorLine = 1;
    if (Lines.isEmpty() || Lines[0] != Kopfzeile + u'\t' + QString::number(FormatVersion)) {
        ErrorReason = QStringLiteral("unbekannte Kopfzeile");
        return false;
    }
    QList<TLesetempoMessung> Messungen;
    for (qsizetype Nr = 1; Nr < Lines.size(); ++Nr) {
        const QString &Line = Lines[Nr];
        if (TrimCtl(Line).isEmpty() || Line.startsWith(u';'))
            continue;
        ErrorLine = int(Nr + 1);
        const QStringList F = Line.split(u'\t');
        if (F.size() != 7 || F[0] != ArtMessung) {
            ErrorReason = QStringLiteral("unbekannte Zeile");
            return false;
        }
        TLesetempoMessung M;
        M.Material = F[1];
        M.Art = F[2];
        M.Gemessen = QDateTime::fromString(F[3], Qt::ISODate);
        bool Ok1 = false, Ok2 = false, Ok3 = false;
        M.Menge.Woerter = F[4].toInt(&Ok1);
        M.Menge.Zeichen = F[5].toInt(&Ok2);
        M.Menge.Millisekunden = F[6].toLongLong(&Ok3);
        if (M.Material.isEmpty() || M.Art.isEmpty() || !M.Gemessen.isValid() || !Ok1 || !Ok2 || !Ok3 ||
            M.Menge.IsEmpty() || M.Menge.Zeichen < 0) {
            ErrorReason = QStringLiteral("ungültiger Wert");
            return false;
        }
        Messungen << M;
    }
    FMessungen = std::move(Messungen);
    ErrorLine = 0;
    ErrorReason.clear();
    return true;
}

bool TLesetempo::LoadFile(const QString &FileName)
{
    FFilename = FileName;
    LastErrorString.clear();
    Clear();
    if (!QFileInfo::exists(FileName))
        return true;
    const std::optional<QString> Text = LoadTextFile(FileName);
    int Line = 0;
    QString Reason;
    if (Text && ParseText(*Text, Line, Reason))
        return true;
    LastErrorString =
        Text ? QStringLiteral("Lesetempo-Datei beschädigt: %1, Zeile %2: %3").arg(FileName).arg(Line).arg(Reason)
             : QStringLiteral("Lesetempo-Datei konnte nicht gelesen werden: %1").arg(FileName);
    // Kept before the next save replaces it.
    const QString Name = DamagedFileName(FileName, QDate::currentDate());
    if (QFile::copy(FileName, Name))
        LastErrorString += QStringLiteral(". Sie wurde als „%1“ aufbewahrt.").arg(QFileInfo(Name).fileName());
    else
        LastErrorString += QStringLiteral(". Sie konnte nicht aufbewahrt werden.");
    Clear();
    LogAdd(LastErrorString);
    return false;
}

bool TLesetempo::SaveFile()
{
    if (FFilename.isEmpty())
        return false;
    // Nothing measured yet: no file of its own.
    if (FMessungen.isEmpty() && !QFileInfo::exists(FFilename))
        return true;
    QDir().mkpath(QFileInfo(FFilename).absolutePath());
    QString Why;
    if (WriteFileWhole(FFilename, ToText().toUtf8(), FileWriteAttempts, &Why))
        return true;
    LastErrorString = QStringLiteral("Lesetempo-Datei konnte nicht gespeichert werden: %1 (%2)").arg(FFilename, Why);
    LogAdd(LastErrorString);
    return false;
}
