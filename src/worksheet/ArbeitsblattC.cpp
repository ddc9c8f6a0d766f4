#include "worksheet/ArbeitsblattC.h"

#include "base/FilesHelperC.h"
#include "base/RandomC.h"
#include "braille/BrlUniCharC.h"
#include "exercise/DatenPartsC.h"
#include "exercise/ExerciseC.h"
#include "lessons/LektionenC.h"

#include <QCryptographicHash>
#include <QDate>
#include <QHash>
#include <QMap>
#include <QXmlStreamWriter>

#include <algorithm>

namespace
{

constexpr char16_t LeereZelle = 0x2800;
// A typing field on paper: dots 2 3 5 6 on either side of blank cells, as
// German braille writes the brackets the exercise window shows around it.
constexpr char16_t Lueckenrand = 0x2836;
// A typing field of the exercise text while it is read: a private-use
// character per field, the field's index added.
constexpr char16_t ErsteLuecke = 0xE000;
constexpr char16_t LetzteLuecke = 0xF8FF;
constexpr char16_t Grosswortzeichen = 0x2191; // the table's stand-in for dots 4 5

const QString PefNamensraum = QStringLiteral("http://www.daisy.org/ns/2008/pef");
const QString DcNamensraum = QStringLiteral("http://purl.org/dc/elements/1.1/");

bool IstZelle(QChar C)
{
    return C.unicode() >= 0x2800 && C.unicode() <= 0x28FF;
}

bool IstLuecke(QChar C)
{
    return C.unicode() >= ErsteLuecke && C.unicode() <= LetzteLuecke;
}

// Dots 7 and 8 have no place on a six-dot embosser.
QChar Sechspunkt(QChar C)
{
    return QChar(char16_t(0x2800 | (C.unicode() & 0x3F)));
}

TSeitenformat Gueltig(TSeitenformat F)
{
    F.Zellen = qMax(4, F.Zellen);
    F.Zeilen = qMax(2, F.Zeilen);
    return F;
}

QString OhneEndleerzellen(const QString &S)
{
    qsizetype E = S.size();
    while (E > 0 && S[E - 1] == QChar(LeereZelle))
        --E;
    return S.left(E);
}

// "5", "5 und 7", "5, 7 und 9"
QString Aufzaehlung(const QStringList &Teile)
{
    if (Teile.size() < 2)
        return Teile.join(QString());
    return Teile.mid(0, Teile.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" und ") + Teile.last();
}

// The letter groups of Vollschrift under their characters in the table; ä u
// and i e read back as the backslash and the section sign, whose entries
// come first.
QString Lautgruppe(QChar C)
{
    switch (C.unicode()) {
    case u'&':
        return QStringLiteral("au");
    case u'%':
        return QStringLiteral("eu");
    case u'@':
        return QStringLiteral("ei");
    case u'|':
    case u'=':
        return QStringLiteral("äu");
    case u'§':
    case u'<':
        return QStringLiteral("ie");
    case u'*':
        return QStringLiteral("ch");
    case u'_':
        return QStringLiteral("sch");
    case u'>':
        return QStringLiteral("st");
    default:
        return QString();
    }
}

bool IstZiffernbuchstabe(QChar C)
{
    return C >= u'a' && C <= u'j';
}

// --- words and lines ---------------------------------------------------------

// A word: its cells, its print, the blank cells before it in its line, and
// where its cells stand in the exercise text when they are a copy of it
// (-1 when not).
struct TWort {
    QString Braille;
    QString Druck;
    int Abstand = 1;
    int Quelle = -1;
};
using TAbsatz = QList<TWort>;

// Where a word begins on paper: its line (from the paragraph's first) and its
// first cell, both from 0.
struct TOrt {
    int Zeile = 0;
    int Spalte = 0;
};

// The print of cells: the print the lesson's records give for them, else
// the table's reading.
class TDruckLexikon
{
public:
    void Add(const TDatensatzDynArray &Liste)
    {
        for (const TDatensatz &D : Liste)
            Add(D);
    }
    // A record of several words gives each word its print when braille and
    // print have as many words; marked lines are left out, their print is
    // another variant than the one shown.
    void Add(const TDatensatz &D)
    {
        if (D.Brl.contains(u'^'))
            return;
        const QStringList B = D.Brl.split(u' ', Qt::SkipEmptyParts);
        const QStringList T = D.Text.split(u' ', Qt::SkipEmptyParts);
        if (B.size() != T.size())
            return;
        for (qsizetype I = 0; I < B.size(); ++I) {
            const QString Zellen = ShowAsBraille(B[I]);
            if (!FEintraege.contains(Zellen))
                FEintraege.insert(Zellen, T[I]);
        }
    }
    QString Druck(const QString &Zellen) const
    {
        if (const auto It = FEintraege.constFind(Zellen); It != FEintraege.constEnd())
            return It.value();
        // Spaced-out words carry blank cells between their letters.
        if (Zellen.contains(QChar(LeereZelle))) {
            const auto It = FEintraege.constFind(QString(Zellen).remove(QChar(LeereZelle)));
            if (It != FEintraege.constEnd())
                return It.value();
        }
        return DruckAusBraille(Zellen);
    }

private:
    QHash<QString, QString> FEintraege;
};

// The word of a piece of a line without spaces: runs of print become cells,
// runs of cells print, a typing field a gap as long as its answer.
TWort Wort(QStringView Teil, int Quelle, const TDruckLexikon &Lexikon, const QList<int> &Luecken)
{
    TWort W;
    bool NurZellen = true;
    qsizetype I = 0;
    while (I < Teil.size()) {
        const QChar C = Teil[I];
        if (IstLuecke(C)) {
            const int N = Luecken.value(C.unicode() - ErsteLuecke, 3);
            W.Braille += QChar(Lueckenrand) + QString(N, QChar(LeereZelle)) + QChar(Lueckenrand);
            W.Druck += u'[' + QString(N, u'_') + u']';
            NurZellen = false;
            ++I;
            continue;
        }
        const bool Zellen = IstZelle(C);
        qsizetype E = I + 1;
        while (E < Teil.size() && IstZelle(Teil[E]) == Zellen && !IstLuecke(Teil[E]))
            ++E;
        const QString Lauf = Teil.mid(I, E - I).toString();
        if (Zellen) {
            for (QChar Z : Lauf)
                W.Braille += Sechspunkt(Z);
            W.Druck += Lexikon.Druck(Lauf);
        } else {
            W.Braille += BrailleAusDruck(Lauf);
            W.Druck += Lauf;
            NurZellen = false;
        }
        I = E;
    }
    W.Quelle = NurZellen ? Quelle : -1;
    return W;
}

// The words of a line, split at its spaces. Start is where the line stands
// in the exercise text, -1 for a line of no exercise. A gap alone that is
// longer than a line goes into gaps of a line each, one after the other.
TAbsatz Woerter(QStringView Zeile, int Start, const TDruckLexikon &Lexikon, const QList<int> &Luecken, int Zellen)
{
    TAbsatz R;
    int Abstand = 0;
    qsizetype I = 0;
    while (I < Zeile.size()) {
        if (Zeile[I] == u' ') {
            ++Abstand;
            ++I;
            continue;
        }
        qsizetype E = I;
        while (E < Zeile.size() && Zeile[E] != u' ')
            ++E;
        const QStringView Teil = Zeile.mid(I, E - I);
        const int Laenge =
            Teil.size() == 1 && IstLuecke(Teil[0]) ? Luecken.value(Teil[0].unicode() - ErsteLuecke, 3) : 0;
        if (Laenge > Zellen - 2) {
            // Gaps of even length, so that the last is no stub.
            const int Stuecke = (Laenge + Zellen - 3) / (Zellen - 2);
            const int N = (Laenge + Stuecke - 1) / Stuecke;
            for (int K = 0; K < Stuecke; ++K)
                R.append({QChar(Lueckenrand) + QString(N, QChar(LeereZelle)) + QChar(Lueckenrand),
                          u'[' + QString(N, u'_') + u']', qMax(1, Abstand), -1});
        } else {
            TWort W = Wort(Teil, Start < 0 ? -1 : Start + int(I), Lexikon, Luecken);
            W.Abstand = qMax(1, Abstand);
            R.append(W);
        }
        Abstand = 0;
        I = E;
    }
    return R;
}

// A paragraph broken into lines of at most Zellen cells at its blanks, the
// blanks between two words of a line kept as they are. Only a word longer
// than a line is cut; its print stands under its first piece. Orte receives
// where each word begins.
QList<TBlattZeile> Umbrechen(const TAbsatz &A, int Zellen, QList<TOrt> *Orte = nullptr)
{
    QList<TBlattZeile> R;
    TBlattZeile Z;
    bool Leer = true;
    for (const TWort &W : A) {
        const qsizetype Laenge = W.Braille.size();
        if (!Leer && Z.Braille.size() + W.Abstand + Laenge <= Zellen) {
            if (Orte)
                Orte->append({int(R.size()), int(Z.Braille.size()) + W.Abstand});
            Z.Braille += QString(W.Abstand, QChar(LeereZelle)) + W.Braille;
            // After the last piece of a cut word the line has no print yet.
            Z.Druck += (Z.Druck.isEmpty() ? QString() : QStringLiteral(" ")) + W.Druck;
            continue;
        }
        if (!Leer) {
            R.append(Z);
            Z = TBlattZeile();
        }
        if (Orte)
            Orte->append({int(R.size()), 0});
        Z.Druck = W.Druck;
        qsizetype I = 0;
        for (; Laenge - I > Zellen; I += Zellen) {
            Z.Braille = W.Braille.mid(I, Zellen);
            R.append(Z);
            Z = TBlattZeile();
        }
        Z.Braille = W.Braille.mid(I);
        Leer = false;
    }
    // An empty paragraph is an empty line.
    if (!Leer || R.isEmpty())
        R.append(Z);
    return R;
}

QString DruckDes(const TAbsatz &A)
{
    QStringList Teile;
    for (const TWort &W : A)
        Teile.append(W.Druck);
    return Teile.join(u' ');
}

// --- pages ---------------------------------------------------------------------

// A line on the sheet: its page and the line on it, both from 0.
struct TPlatz {
    int Seite = 0;
    int Zeile = 0;
};

class TSetzer
{
public:
    TSetzer(TArbeitsblatt &Blatt, TSeitenformat F)
        : FBlatt(Blatt)
        , FF(F)
    {
    }

    // Puts lines on the pages and returns the page and line of the first.
    // Lines that belong together (an exercise) go to a new page when they do
    // not fit on this one but fit on a page; Abstand leaves a blank line
    // before them, but not at the top of a page.
    TPlatz Setzen(const QList<TBlattZeile> &Zeilen, bool Zusammen, bool Abstand)
    {
        if (FBlatt.Seiten.isEmpty())
            FBlatt.Seiten.append(TBlattSeite());
        const int N = int(Zeilen.size());
        const int Belegt = int(Seite().size());
        if (Belegt > 0) {
            const int Noetig = N + (Abstand ? 1 : 0);
            if (Belegt + Noetig <= FF.Zeilen) {
                if (Abstand)
                    Seite().append(TBlattZeile());
            } else if (Zusammen && N <= FF.Zeilen) {
                NeueSeite();
            } else if (Abstand && Belegt + 1 < FF.Zeilen) {
                Seite().append(TBlattZeile());
            } else if (Belegt >= FF.Zeilen || Abstand) {
                NeueSeite();
            }
        }
        const TPlatz Anfang{int(FBlatt.Seiten.size()) - 1, int(Seite().size())};
        for (const TBlattZeile &Z : Zeilen) {
            if (Seite().size() >= FF.Zeilen)
                NeueSeite();
            Seite().append(Z);
        }
        return Anfang;
    }

private:
    TBlattSeite &Seite() { return FBlatt.Seiten.last(); }
    void NeueSeite() { FBlatt.Seiten.append(TBlattSeite()); }

    TArbeitsblatt &FBlatt;
    TSeitenformat FF;
};

void SetzeTitel(TSetzer &Setzer, const QString &Titel, int Zellen)
{
    if (!Titel.trimmed().isEmpty())
        Setzer.Setzen(Umbrechen(Woerter(Titel, -1, TDruckLexikon(), {}, Zellen), Zellen), true, false);
}

// An exercise on its way to paper: the task with its number and the
// paragraphs of its lines; once set, its lines and where the words of each
// paragraph stand (lines from the exercise's first, its task line).
struct TUebung {
    TAbsatz Aufgabe;
    QList<TAbsatz> Absaetze;
    QList<TBlattZeile> Zeilen;
    QList<QList<TOrt>> Orte;
    TBlattAufgabe Platz;

    TUebung(int Nummer, TAbsatz AAufgabe, QList<TAbsatz> AAbsaetze)
        : Aufgabe(std::move(AAufgabe))
        , Absaetze(std::move(AAbsaetze))
    {
        const QString Nr = QStringLiteral("%1.").arg(Nummer);
        Aufgabe.prepend({BrailleAusDruck(Nr), Nr, 0, -1});
    }

    void Setzen(TSetzer &Setzer, int Zellen)
    {
        Zeilen = Umbrechen(Aufgabe, Zellen);
        for (const TAbsatz &A : std::as_const(Absaetze)) {
            QList<TOrt> O;
            const QList<TBlattZeile> Z = Umbrechen(A, Zellen, &O);
            for (TOrt &Ort : O)
                Ort.Zeile += int(Zeilen.size());
            Orte.append(O);
            Zeilen += Z;
        }
        const TPlatz Anfang = Setzer.Setzen(Zeilen, true, true);
        Platz = {DruckDes(Aufgabe), Anfang.Seite, Anfang.Zeile, int(Zeilen.size())};
    }

    // The print of the exercise's lines, without the task.
    QString Druck() const
    {
        QStringList Teile;
        for (const TAbsatz &A : Absaetze)
            if (!A.isEmpty())
                Teile.append(DruckDes(A));
        return Teile.join(QStringLiteral(" / "));
    }

    // Where the cell at position Pos of the exercise text stands on paper:
    // line and cell of the exercise, from 0; false when no word copies it.
    bool Stelle(int Pos, int Zellen, TOrt &Ort) const
    {
        for (qsizetype A = 0; A < Absaetze.size(); ++A)
            for (qsizetype W = 0; W < Absaetze[A].size(); ++W) {
                const TWort &Wt = Absaetze[A][W];
                const int K = Pos - Wt.Quelle;
                if (Wt.Quelle < 0 || K < 0 || K >= Wt.Braille.size())
                    continue;
                const TOrt &O = Orte[A][W];
                if (Wt.Braille.size() > Zellen)
                    Ort = {O.Zeile + K / Zellen, K % Zellen};
                else
                    Ort = {O.Zeile, O.Spalte + K};
                return true;
            }
        return false;
    }

    // "Zeile 2: Zeichen 5 bis 8 und 12"
    QString Stellen(const QList<TClickPos::TPos> &Ziele, int Zellen) const
    {
        QMap<int, QList<QPair<int, int>>> Bereiche; // by line: first and last cell
        for (const TClickPos::TPos &P : Ziele) {
            int Zeile = -1;
            for (int Pos = P.FromPos; Pos <= P.ToPos; ++Pos) {
                TOrt O;
                if (!Stelle(Pos, Zellen, O))
                    continue;
                QList<QPair<int, int>> &B = Bereiche[O.Zeile];
                if (O.Zeile == Zeile && !B.isEmpty() && B.last().second == O.Spalte - 1)
                    B.last().second = O.Spalte;
                else
                    B.append({O.Spalte, O.Spalte});
                Zeile = O.Zeile;
            }
        }
        QStringList Zeilen;
        for (auto It = Bereiche.begin(); It != Bereiche.end(); ++It) {
            std::sort(It->begin(), It->end());
            QStringList Teile;
            for (const QPair<int, int> &B : std::as_const(*It))
                Teile.append(B.first == B.second ? QString::number(B.first + 1)
                                                 : QStringLiteral("%1 bis %2").arg(B.first + 1).arg(B.second + 1));
            Zeilen.append(QStringLiteral("Zeile %1: Zeichen %2").arg(It.key() + 1).arg(Aufzaehlung(Teile)));
        }
        return Zeilen.join(QStringLiteral("; "));
    }
};

// The lines of a text with where each begins; a line break is CR LF, LF or
// CR. Empty lines at the end are left out.
QList<QPair<int, int>> Zeilenbereiche(const QString &Text)
{
    QList<QPair<int, int>> R;
    int Start = 0;
    for (int I = 0; I < Text.size(); ++I) {
        if (Text[I] != u'\r' && Text[I] != u'\n')
            continue;
        R.append({Start, I - Start});
        if (Text[I] == u'\r' && I + 1 < Text.size() && Text[I + 1] == u'\n')
            ++I;
        Start = I + 1;
    }
    R.append({Start, int(Text.size()) - Start});
    while (!R.isEmpty() && QStringView(Text).mid(R.last().first, R.last().second).trimmed().isEmpty())
        R.removeLast();
    return R;
}

TDruckLexikon LexikonDerLektion(const TLektionendatei &L)
{
    TDruckLexikon Lexikon;
    // The learning characters first: they name the characters.
    L.Settings().Visit(L.Typ(), [&Lexikon](const auto &R) {
        if constexpr (requires { R.Lernzeichenliste; })
            Lexikon.Add(R.Lernzeichenliste);
        if constexpr (requires { R.Gelerntzeichenliste; })
            Lexikon.Add(R.Gelerntzeichenliste);
        if constexpr (requires { R.WoerterlisteLernen; })
            Lexikon.Add(R.WoerterlisteLernen);
        if constexpr (requires { R.WoerterlisteAlle; })
            Lexikon.Add(R.WoerterlisteAlle);
        if constexpr (requires { R.Saetzeliste; })
            Lexikon.Add(R.Saetzeliste);
        if constexpr (requires { R.Trennzeichenliste; })
            Lexikon.Add(R.Trennzeichenliste);
        if constexpr (requires { R.Figurenliste; })
            Lexikon.Add(R.Figurenliste);
    });
    return Lexikon;
}

// The answer key of a typing exercise: each field's first accepted answer
// in braille and print, and the record's note where it says more.
QString TippLoesung(const TTippenPos &T, const TDruckLexikon &Lexikon)
{
    QStringList Felder;
    QStringList Drucke;
    for (const TTippenPos::TPos &P : T.FPos) {
        const QString Antwort = P.FTypeText.isEmpty() ? QString() : P.FTypeText.first();
        QStringList Druck;
        for (const QString &W : Antwort.split(u' ', Qt::SkipEmptyParts))
            Druck.append(Lexikon.Druck(W));
        Drucke += Druck;
        Felder.append(QStringLiteral("%1 (%2)").arg(Antwort, Druck.join(u' ')));
    }
    if (Felder.isEmpty())
        return QStringLiteral("–");
    QString R = Felder.join(QStringLiteral("; "));
    // The full sentence of a gap text, the two words of a bridge word, the
    // dots of a character; not the word typed over and over again.
    const QString Zusatz = T.Datensatz.GetZusatztext().trimmed();
    if (!Zusatz.isEmpty() && Drucke.join(u' ') != Zusatz &&
        !std::all_of(Drucke.cbegin(), Drucke.cend(), [&](const QString &D) { return D == Zusatz; }))
        R += QStringLiteral(" – ") + Zusatz;
    return R;
}

QString Kennung(const TArbeitsblatt &Blatt)
{
    const QByteArray Inhalt = (Blatt.Titel + u'\n' + BrailleText(Blatt)).toUtf8();
    return QStringLiteral("urn:tastwerk:arbeitsblatt:") +
           QString::fromLatin1(QCryptographicHash::hash(Inhalt, QCryptographicHash::Sha1).toHex());
}

} // namespace

// --- print and braille ---------------------------------------------------------

QString BrailleAusDruck(const QString &Druck)
{
    if (!BrlUniChar)
        return QString();
    // The braille form in the table's characters first.
    QString Form;
    bool InZahl = false;
    int Grossfolge = 0; // capitals of a word in capitals still to come
    const qsizetype N = Druck.size();
    for (qsizetype I = 0; I < N; ++I) {
        const QChar C = Druck[I];
        if (Grossfolge > 0) {
            Form += C.toLower();
            --Grossfolge;
            continue;
        }
        const bool Ziffer = C >= u'0' && C <= u'9';
        if (Ziffer) {
            if (!InZahl)
                Form += u'#';
            InZahl = true;
            Form += C;
            continue;
        }
        // A decimal comma or a point between digits keeps the number going.
        if (InZahl && (C == u',' || C == u'.') && I + 1 < N && Druck[I + 1] >= u'0' && Druck[I + 1] <= u'9') {
            Form += C;
            continue;
        }
        // A letter a to j right after a number would read as a digit.
        if (InZahl && IstZiffernbuchstabe(C.toLower()))
            Form += u'\'';
        InZahl = false;
        if (C.isUpper()) {
            qsizetype Lauf = 1;
            while (I + Lauf < N && Druck[I + Lauf].isUpper())
                ++Lauf;
            const bool Allein =
                Lauf == 1 && (I == 0 || !Druck[I - 1].isLetter()) && (I + 1 >= N || !Druck[I + 1].isLetter());
            Form += (Lauf > 1 || Allein) ? QChar(Grosswortzeichen) : QChar(u'$');
            Form += C.toLower();
            Grossfolge = int(Lauf) - 1;
            continue;
        }
        if (C == u'"') {
            const bool Oeffnend = I + 1 < N && Druck[I + 1].isLetterOrNumber();
            Form += Oeffnend ? QChar(0x201E) : QChar(0x201C);
            continue;
        }
        Form += C;
    }
    QString R = BrlUniChar->ConvertTextToBrlString(Form);
    for (QChar &C : R)
        C = IstZelle(C) ? Sechspunkt(C) : QChar(LeereZelle);
    return R;
}

QString DruckAusBraille(const QString &Braille)
{
    const QString A = BrlUniChar ? BrlUniChar->Translate(Braille, ttToAscChar, true) : Braille;
    auto Buchstabe = [&A](qsizetype I) { return I < A.size() && (A[I].isLetter() || !Lautgruppe(A[I]).isEmpty()); };
    QString R;
    bool InZahl = false;
    int Gross = 0; // 1: the next letter, 2: the letters of the word
    for (qsizetype I = 0; I < A.size(); ++I) {
        const QChar C = A[I] == QChar(LeereZelle) ? QChar(u' ') : A[I];
        if (C == u'#' && I + 1 < A.size() && IstZiffernbuchstabe(A[I + 1])) {
            InZahl = true;
            continue;
        }
        if (InZahl) {
            if (IstZiffernbuchstabe(C)) {
                R += C == u'j' ? QChar(u'0') : QChar(char16_t(u'1' + (C.unicode() - u'a')));
                continue;
            }
            if ((C == u'.' || C == u',') && I + 1 < A.size() && IstZiffernbuchstabe(A[I + 1])) {
                R += C;
                continue;
            }
            InZahl = false;
            if (C == u'\'' && I + 1 < A.size() && IstZiffernbuchstabe(A[I + 1]))
                continue;
        }
        if (C == u'$' && Buchstabe(I + 1)) {
            Gross = 1;
            continue;
        }
        if (C == QChar(Grosswortzeichen) && Buchstabe(I + 1)) {
            Gross = 2;
            continue;
        }
        QString S = Lautgruppe(C);
        if (S.isEmpty())
            S = C == u'"' ? QString(QChar(0x201E)) : QString(C);
        if (Gross == 1 && S[0].isLetter()) {
            S[0] = S[0].toUpper();
            Gross = 0;
        } else if (Gross == 2) {
            if (S[0].isLetter())
                S = S.toUpper();
            else
                Gross = 0;
        }
        R += S;
    }
    return R;
}

// --- sheets ----------------------------------------------------------------------

TArbeitsblatt ArbeitsblattAusBrailletext(const QString &Titel, const QString &Brailletext, TSeitenformat F)
{
    F = Gueltig(F);
    TArbeitsblatt B;
    B.Titel = Titel;
    TSetzer Setzer(B, F);
    SetzeTitel(Setzer, Titel, F.Zellen);
    const TDruckLexikon Lexikon;
    // In a text a blank cell is a space between words.
    const QString Text = QString(Brailletext).replace(QChar(LeereZelle), u' ');
    bool Erster = true;
    for (const QPair<int, int> &Z : Zeilenbereiche(Text)) {
        const TAbsatz A = Woerter(QStringView(Text).mid(Z.first, Z.second), -1, Lexikon, {}, F.Zellen);
        // A blank line between the title and the text.
        Setzer.Setzen(Umbrechen(A, F.Zellen), false, Erster);
        Erster = false;
    }
    if (B.Seiten.isEmpty())
        B.Seiten.append(TBlattSeite());
    return B;
}

TArbeitsblatt ArbeitsblattAusUebungen(const QString &Titel, const QList<QStringList> &Uebungen, TSeitenformat F)
{
    F = Gueltig(F);
    TArbeitsblatt B;
    B.Titel = Titel;
    TSetzer Setzer(B, F);
    SetzeTitel(Setzer, Titel, F.Zellen);
    const TDruckLexikon Lexikon;
    int Nummer = 0;
    for (const QStringList &Zeilen : Uebungen) {
        QList<TAbsatz> Absaetze;
        for (qsizetype I = 1; I < Zeilen.size(); ++I)
            Absaetze.append(Woerter(Zeilen[I], -1, Lexikon, {}, F.Zellen));
        TUebung U(++Nummer, Woerter(Zeilen.value(0), -1, Lexikon, {}, F.Zellen), Absaetze);
        U.Setzen(Setzer, F.Zellen);
        B.Aufgaben.append(U.Platz);
    }
    if (B.Seiten.isEmpty())
        B.Seiten.append(TBlattSeite());
    return B;
}

TArbeitsblatt ArbeitsblattAusLektion(const TLektionendatei &L, int Anzahl, quint64 Seed, TSeitenformat F,
                                     const QString &Titel)
{
    F = Gueltig(F);
    L.WaitForLists();
    TArbeitsblatt B;
    B.Titel = Titel.trimmed().isEmpty() ? L.Titel() : Titel;
    TSetzer Setzer(B, F);
    SetzeTitel(Setzer, B.Titel, F.Zellen);
    const TExerciseGroup Gruppe = ExerciseGroup(L.Typ());
    if (Gruppe == egNone) {
        if (B.Seiten.isEmpty())
            B.Seiten.append(TBlattSeite());
        return B;
    }
    const TDruckLexikon Lexikon = LexikonDerLektion(L);

    RandSeed(Seed);
    // The program's memory of the last marked line would give the same seed
    // another error search the second time.
    DatenParts() = TDatenParts();
    TExercise E;
    E.Zeilenbreite = {F.Zellen, F.Zellen};
    // A reading text or a table of characters is the same every time.
    const int N = Gruppe == egText ? 1 : qMax(0, Anzahl);
    for (int Nummer = 1; Nummer <= N; ++Nummer) {
        E.Next(L.Settings(), L.Typ());
        QString Text = E.Memo.Text();
        QList<int> Luecken;
        if (Gruppe == egType) {
            // Each empty field "[ ]" becomes one character standing for it;
            // the text before it keeps its positions.
            for (int I = E.TippenPos.Count() - 1; I >= 0; --I) {
                const int Start = E.TippenPos.FPos[I].FWritePos - 1;
                if (Start >= 0 && QStringView(Text).mid(Start, 3) == QLatin1String("[ ]"))
                    Text.replace(Start, 3, QChar(char16_t(ErsteLuecke + I)));
            }
            for (const TTippenPos::TPos &P : std::as_const(E.TippenPos.FPos))
                Luecken.append(qMax(3, int(P.FTypeText.isEmpty() ? 0 : P.FTypeText.first().size())));
        }
        const QList<QPair<int, int>> Bereiche = Zeilenbereiche(Text);
        auto Absatz = [&](qsizetype I) {
            return Woerter(QStringView(Text).mid(Bereiche[I].first, Bereiche[I].second), Bereiche[I].first, Lexikon,
                           Luecken, F.Zellen);
        };
        // A reading text has no task line of its own; the tables begin with
        // theirs, every other exercise too.
        const bool OhneAufgabe = L.Typ() == atText;
        TAbsatz Aufgabe = OhneAufgabe ? Woerter(u"Lies den Text:", -1, Lexikon, {}, F.Zellen)
                                      : (Bereiche.isEmpty() ? TAbsatz() : Absatz(0));
        QList<TAbsatz> Absaetze;
        for (qsizetype I = OhneAufgabe ? 0 : 1; I < Bereiche.size(); ++I)
            Absaetze.append(Absatz(I));

        TUebung U(Nummer, Aufgabe, Absaetze);
        U.Setzen(Setzer, F.Zellen);
        B.Aufgaben.append(U.Platz);

        QString Loesung;
        switch (Gruppe) {
        case egText:
            Loesung = QStringLiteral("Zum Lesen, ohne Lösung");
            break;
        case egRead:
            if (L.Typ() == atFehlersuche) {
                Loesung = U.Stellen(E.ClickPos.FPos, F.Zellen);
                const QString Richtig = E.ClickPos.Datensatz.Zusatztext.trimmed();
                if (!Richtig.isEmpty())
                    Loesung += (Loesung.isEmpty() ? QString() : QStringLiteral(". ")) + Richtig;
            } else {
                Loesung = U.Druck();
            }
            break;
        case egFind:
            Loesung = U.Stellen(E.ClickPos.FPos, F.Zellen);
            break;
        case egType:
            Loesung = TippLoesung(E.TippenPos, Lexikon);
            break;
        case egNone:
            break;
        }
        B.Loesungen.append(QStringLiteral("%1. %2").arg(Nummer).arg(Loesung.isEmpty() ? QStringLiteral("–") : Loesung));
    }
    // The learner's next exercises are not to follow from the teacher's seed.
    Randomize();
    if (B.Seiten.isEmpty())
        B.Seiten.append(TBlattSeite());
    return B;
}

// --- files ---------------------------------------------------------------------------

QByteArray PefText(const TArbeitsblatt &Blatt, TSeitenformat F, const QString &Sprache)
{
    F = Gueltig(F);
    QByteArray Out;
    QXmlStreamWriter X(&Out);
    X.setAutoFormatting(true);
    X.setAutoFormattingIndent(2);
    X.writeStartDocument();
    X.writeDefaultNamespace(PefNamensraum);
    X.writeStartElement(PefNamensraum, QStringLiteral("pef"));
    X.writeAttribute(QStringLiteral("version"), QStringLiteral("2008-1"));

    X.writeStartElement(PefNamensraum, QStringLiteral("head"));
    X.writeNamespace(DcNamensraum, QStringLiteral("dc"));
    X.writeStartElement(PefNamensraum, QStringLiteral("meta"));
    X.writeTextElement(DcNamensraum, QStringLiteral("format"), QStringLiteral("application/x-pef+xml"));
    X.writeTextElement(DcNamensraum, QStringLiteral("identifier"), Kennung(Blatt));
    X.writeTextElement(DcNamensraum, QStringLiteral("title"),
                       Blatt.Titel.trimmed().isEmpty() ? QStringLiteral("Arbeitsblatt") : Blatt.Titel.trimmed());
    X.writeTextElement(DcNamensraum, QStringLiteral("creator"), QStringLiteral("Tastwerk"));
    if (!Sprache.isEmpty())
        X.writeTextElement(DcNamensraum, QStringLiteral("language"), Sprache);
    X.writeTextElement(DcNamensraum, QStringLiteral("date"), QDate::currentDate().toString(Qt::ISODate));
    X.writeEndElement(); // meta
    X.writeEndElement(); // head

    X.writeStartElement(PefNamensraum, QStringLiteral("body"));
    X.writeStartElement(PefNamensraum, QStringLiteral("volume"));
    X.writeAttribute(QStringLiteral("cols"), QString::number(F.Zellen));
    X.writeAttribute(QStringLiteral("rows"), QString::number(F.Zeilen));
    X.writeAttribute(QStringLiteral("rowgap"), QStringLiteral("0"));
    X.writeAttribute(QStringLiteral("duplex"), QStringLiteral("false"));
    X.writeStartElement(PefNamensraum, QStringLiteral("section"));
    // A section holds at least one page.
    const QList<TBlattSeite> Seiten = Blatt.Seiten.isEmpty() ? QList<TBlattSeite>{TBlattSeite()} : Blatt.Seiten;
    for (const TBlattSeite &S : Seiten) {
        X.writeStartElement(PefNamensraum, QStringLiteral("page"));
        for (const TBlattZeile &Z : S) {
            const QString Zeile = OhneEndleerzellen(Z.Braille);
            if (Zeile.isEmpty())
                X.writeEmptyElement(PefNamensraum, QStringLiteral("row"));
            else
                X.writeTextElement(PefNamensraum, QStringLiteral("row"), Zeile);
        }
        X.writeEndElement(); // page
    }
    X.writeEndElement(); // section
    X.writeEndElement(); // volume
    X.writeEndElement(); // body
    X.writeEndElement(); // pef
    X.writeEndDocument();
    return Out;
}

QString BrailleText(const TArbeitsblatt &Blatt)
{
    QStringList Seiten;
    for (const TBlattSeite &S : Blatt.Seiten) {
        QStringList Zeilen;
        for (const TBlattZeile &Z : S)
            Zeilen.append(OhneEndleerzellen(Z.Braille));
        Seiten.append(Zeilen.join(u'\n'));
    }
    return Seiten.join(QStringLiteral("\n\f\n")) + u'\n';
}

bool WritePef(const TArbeitsblatt &Blatt, TSeitenformat F, const QString &FileName, QString *Why)
{
    return WriteFileWhole(FileName, PefText(Blatt, F), UserFileWriteAttempts, Why);
}

bool WriteBrailleText(const TArbeitsblatt &Blatt, const QString &FileName, QString *Why)
{
    return WriteFileWhole(FileName, BrailleText(Blatt).toUtf8(), UserFileWriteAttempts, Why);
}
