#include "exercise/AufgabenTypSettingsC.h"

#include "braille/BrlUniCharC.h"
#include "content/DatenC.h"
#include "base/RandomC.h"
#include "exercise/ClickPosC.h"
#include "exercise/DatenPartsC.h"
#include "exercise/TippenPosC.h"
#include "run/SpeakTextLinesC.h"
#include "base/GlobalsC.h"
#include "base/TextFileC.h"
#include "base/LogC.h"

#include <QHash>

QString SectionName(TAufgabenTyp Typ)
{
    // The task types' key strings double as their section names.
    return AufgabenTypKey(Typ);
}

namespace
{

// The standard separator between hidden characters.
void SetTrennzeichen(const QString &V, QString &Field, TDatensatzDynArray &List)
{
    Field = V.isEmpty() ? QStringLiteral("%") : V;
    List.clear();
    for (QChar C : Field) {
        TDatensatz D;
        D.SetData(C);
        List.append(D);
    }
}

// Reads one line of a type section into the field whose key it names; the
// keys are tried in the record's order and the first that takes the line
// ends the walk.
class TKeyReader
{
public:
    TKeyReader(const QString &S, QStringList *Notes)
        : FLine(S)
        , FNotes(Notes)
    {
    }

    bool Taken() const { return FTaken; }

    void Files(QStringView Key, QStringList &Field, const char16_t *)
    {
        QString V;
        if (!Value(Key, -1, V))
            return;
        Field.clear();
        if (!V.contains(TDatensatz::Separator)) {
            if (!V.isEmpty())
                Field.append(V);
            return;
        }
        for (const QString &Part : V.split(TDatensatz::Separator)) {
            const QString Name = TrimCtl(Part);
            if (!Name.isEmpty())
                Field.append(Name);
        }
    }

    void Bool(QStringView Key, bool &Field, bool)
    {
        QString V;
        if (Value(Key, 1, V))
            Field = V == u"1";
    }

    void Number(QStringView Key, int &Field, const TNumberBounds &B, int)
    {
        QString V;
        if (!Value(Key, B.Width, V))
            return;
        bool Ok = false;
        const int N = V.toInt(&Ok, 10);
        Field = Ok ? qBound(B.Lo, N, B.Hi) : B.Default;
        if (!FNotes)
            return;
        const QString Written = TrimCtl(FLine.mid(Key.size() + 1));
        if (!Ok)
            FNotes->append(QStringLiteral("\"%1\" ist keine Zahl, es gilt %2").arg(FLine, QString::number(Field)));
        else if (Field != N)
            FNotes->append(QStringLiteral("\"%1\" liegt außerhalb von %2 bis %3, es gilt %4")
                               .arg(FLine, QString::number(B.Lo), QString::number(B.Hi), QString::number(Field)));
        else if (Written != V)
            FNotes->append(
                QStringLiteral("\"%1\" wird nur als \"%2\" gelesen, es gilt %3").arg(FLine, V, QString::number(Field)));
    }

    void SpaceRule(TLeerzeichen &Field)
    {
        QString V;
        if (!Value(u"Leerzeichen", 3, V))
            return;
        Field.SetData(V);
        if (FNotes && TrimCtl(FLine.mid(12)) != V)
            FNotes->append(QStringLiteral("\"%1\" wird nur als \"%2\" gelesen").arg(FLine, V));
    }

    void Trennzeichen(QString &Field, TDatensatzDynArray &List)
    {
        QString V;
        if (Value(u"Trennzeichen", -1, V))
            SetTrennzeichen(V, Field, List);
    }

    void Text(QString &Field)
    {
        QString V;
        if (Value(u"Text", -1, V))
            Field = ConvertLineBreaks(V);
    }

    // After the walk: the line was none of the keys.
    bool Unknown() const
    {
        if (!FLine.isEmpty() && !FLine.startsWith(u'['))
            LogAdd(QStringLiteral("Unbekannter Eintrag in Lektionsdatei: \"%1\"").arg(FLine));
        return false;
    }

private:
    // True when the line is this key's line (and no key took it before); V
    // then holds the value cut to Width (-1: the whole rest), trimmed.
    bool Value(QStringView Key, int Width, QString &V)
    {
        if (FTaken || !FLine.startsWith(Key) || FLine.size() <= Key.size() || FLine[Key.size()] != u'=')
            return false;
        const QString Rest = FLine.mid(Key.size() + 1);
        V = TrimCtl(Width < 0 ? Rest : Rest.left(Width));
        FTaken = true;
        return true;
    }

    const QString &FLine;
    QStringList *FNotes;
    bool FTaken = false;
};

// The standard file lists and the standard filler, made once and shared by
// every lesson (every lesson sets all eighteen records to standard twice).
QStringList DefaultFiles(const char16_t *Name)
{
    static const QHash<QString, QStringList> Lists = [] {
        QHash<QString, QStringList> L;
        for (const char16_t *N : {u"Lernzeichen.txt", u"Woerterliste.txt", u"Figurenliste.txt", u"Fehlersuche.txt",
                                  u"Saetzeliste.txt", u"Brueckenwoerter.txt", u"Lueckentext.txt"})
            L.insert(QString::fromUtf16(N), QStringList{QString::fromUtf16(N)});
        return L;
    }();
    return Name ? Lists.value(QString::fromUtf16(Name)) : QStringList();
}

void StandardTrennzeichen(QString &Field, TDatensatzDynArray &List)
{
    static const std::pair<QString, TDatensatzDynArray> Standard = [] {
        std::pair<QString, TDatensatzDynArray> P;
        SetTrennzeichen(QString(), P.first, P.second);
        return P;
    }();
    Field = Standard.first;
    List = Standard.second;
}

// Sets every key to its standard value.
class TKeyStandard
{
public:
    void Files(QStringView, QStringList &Field, const char16_t *Standard) { Field = DefaultFiles(Standard); }
    void Bool(QStringView, bool &Field, bool Standard) { Field = Standard; }
    void Number(QStringView, int &Field, const TNumberBounds &, int Standard) { Field = Standard; }
    void SpaceRule(TLeerzeichen &Field) { Field = TLeerzeichen::Create(ltAlways, 3); }
    void Trennzeichen(QString &Field, TDatensatzDynArray &List) { StandardTrennzeichen(Field, List); }
    void Text(QString &Field) { Field.clear(); }
};

// Writes every key with its value as a line of a lesson file.
class TKeyWriter
{
public:
    QStringList Lines;

    void Files(QStringView Key, const QStringList &Field, const char16_t *)
    {
        Add(Key, Field.join(TDatensatz::Separator));
    }
    void Bool(QStringView Key, bool Field, bool) { Add(Key, Field ? QStringLiteral("1") : QStringLiteral("0")); }
    void Number(QStringView Key, int Field, const TNumberBounds &, int) { Add(Key, QString::number(Field)); }
    void SpaceRule(const TLeerzeichen &Field) { Add(u"Leerzeichen", Field.Data()); }
    void Trennzeichen(const QString &Field, const TDatensatzDynArray &) { Add(u"Trennzeichen", Field); }
    void Text(const QString &Field)
    {
        QString V = Field;
        Add(u"Text", V.replace(QStringLiteral("\r\n"), QStringLiteral(" \\")));
    }

private:
    void Add(QStringView Key, const QString &Value) { Lines.append(Key.toString() + u'=' + Value); }
};

} // namespace

template <typename R, TAufgabenTyp T> void TAT_Record<R, T>::SetStandard()
{
    Clear();
    TKeyStandard K;
    Self().Keys(K);
}

template <typename R, TAufgabenTyp T> bool TAT_Record<R, T>::SetData(const QString &S, QStringList *Notes)
{
    TKeyReader K(S, Notes);
    Self().Keys(K);
    return K.Taken() || K.Unknown();
}

template <typename R, TAufgabenTyp T> QStringList TAT_Record<R, T>::Lines() const
{
    TKeyWriter K;
    // The writer only reads the fields.
    const_cast<R &>(static_cast<const R &>(*this)).Keys(K);
    return K.Lines;
}

namespace
{

// --- lists ---------------------------------------------------------------

TDatensatzDynArray LoadList(TDaten &Daten, const QStringList &Names, TDatendateiTyp Typ)
{
    return Daten.FusioniereDatendateien(Names, TDatendateiTypSet{Typ});
}

// The distinct characters that are the whole braille form of a record, in
// order. With StopAtLonger, the walk ends at the first record whose braille
// form is not a single character.
QString SingleCharacters(const TDatensatzDynArray &List, bool StopAtLonger, QString Result = QString())
{
    for (const TDatensatz &D : List) {
        if (IsProgramClosing)
            break;
        if (D.Brl.size() != 1) {
            if (StopAtLonger)
                break;
            continue;
        }
        if (!Result.contains(D.Brl[0]))
            Result += D.Brl[0];
    }
    return Result;
}

// A set of characters for the tests every word of a list goes through.
class TCharSet
{
public:
    explicit TCharSet(const QString &Characters)
    {
        for (QChar C : Characters) {
            if (C.unicode() < 256)
                FLatin1[C.unicode() >> 6] |= quint64(1) << (C.unicode() & 63);
            else
                FOthers += C;
        }
    }
    bool Contains(QChar C) const
    {
        if (C.unicode() < 256)
            return (FLatin1[C.unicode() >> 6] >> (C.unicode() & 63)) & 1;
        return FOthers.contains(C);
    }
    bool ContainsAll(const QString &S) const
    {
        for (QChar C : S)
            if (!Contains(C))
                return false;
        return true;
    }
    bool ContainsAny(const QString &S) const
    {
        for (QChar C : S)
            if (Contains(C))
                return true;
        return false;
    }

private:
    quint64 FLatin1[4] = {0, 0, 0, 0};
    QString FOthers;
};

struct TWordLists {
    TDatensatzDynArray Alle;
    TDatensatzDynArray Lernen;
};

// The words of the files that can be written with the known characters and
// lie within the length bounds, and among them those with a learning
// character.
TWordLists SelectWords(TDaten &Daten, const QStringList &Woerterdateien, const TDatensatzDynArray &Lernzeichen,
                       const TDatensatzDynArray &Gelerntzeichen, int MinWortLen, int MaxWortLen)
{
    TWordLists Result;
    const QString Known = SingleCharacters(Gelerntzeichen, false, SingleCharacters(Lernzeichen, false));
    const TCharSet KnownSet(Known);
    // Walks the word lists in place: only the words taken are copied.
    Daten.ForEachDatensatz(Woerterdateien, {dtWoerterliste}, [&](const TDatensatz &W) {
        if (!Known.isEmpty() && !IsProgramClosing && W.Brl.size() >= MinWortLen && W.Brl.size() <= MaxWortLen &&
            KnownSet.ContainsAll(W.Brl))
            Result.Alle.append(W);
    });
    if (Known.isEmpty() || IsProgramClosing)
        return Result;
    if (Lernzeichen.isEmpty()) {
        Result.Lernen = Result.Alle;
        return Result;
    }
    const TCharSet Learning(SingleCharacters(Lernzeichen, true));
    for (const TDatensatz &W : std::as_const(Result.Alle)) {
        if (IsProgramClosing)
            return Result;
        if (Learning.ContainsAny(W.Brl))
            Result.Lernen.append(W);
    }
    if (Result.Lernen.isEmpty())
        Result.Lernen = Result.Alle;
    return Result;
}

// The signs German braille writes in front of a word: the number sign and
// the capital sign (twice for a word in capitals).
bool IsSignInFront(QChar C)
{
    return C == u'#' || C == u'$';
}

// A new position list of the characters that occur in the word. The places
// are those a learner means: the first letter or digit after the signs in
// front is at the beginning (2 in "#29"), and a sign in front is itself at
// the beginning.
TZeichenInWortPos Positions(const QString &Brl, const QString &Characters)
{
    qsizetype Front = 0;
    while (Front < Brl.size() - 1 && IsSignInFront(Brl[Front]))
        ++Front;
    const QString Word = Brl.mid(Front);
    const QStringView Signs = QStringView(Brl).left(Front);
    TZeichenInWortPos P;
    for (QChar C : Characters) {
        const qsizetype First = FindChar(Word, C);
        TZeichenInWortPosSet Flags;
        if (First >= 0)
            Flags = TZeichenInWortPos::CreateFlags(int(First) + 1, C, Word);
        if (Signs.contains(C))
            Flags.Include(ziwpBegin);
        if (!Flags.IsEmpty())
            P.Add(C, Flags);
    }
    return P;
}

TWordLists SelectWordsWithPositions(TDaten &Daten, const QStringList &Woerterdateien,
                                    const TDatensatzDynArray &Lernzeichen, const TDatensatzDynArray &Gelerntzeichen,
                                    int MinWortLen, int MaxWortLen)
{
    TWordLists Result;
    const QString Known = SingleCharacters(Gelerntzeichen, false, SingleCharacters(Lernzeichen, false));
    const TCharSet KnownSet(Known);
    Daten.ForEachDatensatz(Woerterdateien, {dtWoerterliste}, [&](const TDatensatz &W) {
        if (Known.isEmpty() || IsProgramClosing || W.Brl.size() < MinWortLen || W.Brl.size() > MaxWortLen ||
            !KnownSet.ContainsAll(W.Brl))
            return;
        TDatensatz D = W;
        D.FZeichenInWortPos = Positions(W.Brl, Known);
        if (D.FZeichenInWortPos.Count() > 0)
            Result.Alle.append(D);
    });
    if (Known.isEmpty() || IsProgramClosing)
        return Result;
    if (Lernzeichen.isEmpty())
        return Result;
    const QString Learning = SingleCharacters(Lernzeichen, true);
    for (const TDatensatz &W : std::as_const(Result.Alle)) {
        if (IsProgramClosing)
            return Result;
        TDatensatz D = W;
        D.FZeichenInWortPos = Positions(W.Brl, Learning);
        if (D.FZeichenInWortPos.Count() > 0)
            Result.Lernen.append(D);
    }
    return Result;
}

// Sentences with at least one learning character and no more unlearned
// characters than learning ones (spaces not counted).
TDatensatzDynArray SelectSentences(TDaten &Daten, const QStringList &Saetzedateien,
                                   const TDatensatzDynArray &Lernzeichen)
{
    const TDatensatzDynArray Sentences = LoadList(Daten, Saetzedateien, dtSaetzeliste);
    const QString LearningCharacters = SingleCharacters(Lernzeichen, false);
    if (LearningCharacters.isEmpty() || Sentences.isEmpty())
        return Sentences;
    const TCharSet Learning(LearningCharacters);
    TDatensatzDynArray Result;
    for (const TDatensatz &S : Sentences) {
        if (IsProgramClosing)
            break;
        int KnownCount = 0;
        int Unlearned = 0;
        for (QChar C : S.Brl) {
            if (C == u' ')
                continue;
            if (Learning.Contains(C))
                ++KnownCount;
            else
                ++Unlearned;
        }
        if (KnownCount > 0 && KnownCount >= Unlearned)
            Result.append(S);
    }
    return Result;
}

} // namespace

// --- the records ---------------------------------------------------------

// --- lists of the field groups ---------------------------------------------

template <typename R, TAufgabenTyp T> void TAT_Record<R, T>::CreateLists(TDaten &Daten)
{
    R &Rec = Self();
    if constexpr (std::is_base_of_v<TLernzeichenTeil, R>)
        Rec.Lernzeichenliste = LoadList(Daten, Rec.Lernzeichendateien, dtLernzeichen);
    if constexpr (std::is_base_of_v<TGelerntzeichenTeil, R>)
        Rec.Gelerntzeichenliste = LoadList(Daten, Rec.Gelerntzeichendateien, dtLernzeichen);
    if constexpr (std::is_base_of_v<TWoerterTeil, R>) {
        // Finding a character in words needs the places of the characters.
        TWordLists W = T == atZeichenInWortFinden
                           ? SelectWordsWithPositions(Daten, Rec.Woerterdateien, Rec.Lernzeichenliste,
                                                      Rec.Gelerntzeichenliste, Rec.MinWortLen, Rec.MaxWortLen)
                           : SelectWords(Daten, Rec.Woerterdateien, Rec.Lernzeichenliste, Rec.Gelerntzeichenliste,
                                         Rec.MinWortLen, Rec.MaxWortLen);
        Rec.WoerterlisteAlle = std::move(W.Alle);
        Rec.WoerterlisteLernen = std::move(W.Lernen);
    }
    if constexpr (std::is_base_of_v<TSaetzeTeil, R>)
        Rec.Saetzeliste = SelectSentences(Daten, Rec.Saetzedateien, Rec.Lernzeichenliste);
    if constexpr (requires { Rec.CreateOwnLists(Daten); })
        Rec.CreateOwnLists(Daten);
}

void TAT_FigurFinden_Settings::CreateOwnLists(TDaten &Daten)
{
    Figurenliste = LoadList(Daten, Figurendateien, dtFigurenliste);
}

void TAT_Fehlersuche_Settings::CreateOwnLists(TDaten &Daten)
{
    Fehlersucheliste = LoadList(Daten, Fehlersuchedateien, dtFehlersuche);
}

void TAT_Brueckenwoerter_Settings::CreateOwnLists(TDaten &Daten)
{
    Brueckenwoerterliste = LoadList(Daten, Brueckenwoerterdateien, dtBrueckenwoerter);
}

void TAT_Lueckentext_Settings::CreateOwnLists(TDaten &Daten)
{
    Lueckentextliste = LoadList(Daten, Lueckentextdateien, dtLueckentext);
}

// Every record's reading, writing and lists are made here.
template struct TAT_Record<TAT_Text_Settings, atText>;
template struct TAT_Record<TAT_Schnellkurs_Settings, atSchnellkurs>;
template struct TAT_Record<TAT_BuchstabenLernen_Settings, atBuchstabenLernen>;
template struct TAT_Record<TAT_VerstecktesZeichen_Settings, atVerstecktesZeichen>;
template struct TAT_Record<TAT_VerstecktesWort_Settings, atVerstecktesWort>;
template struct TAT_Record<TAT_ZeichenFinden_Settings, atZeichenFinden>;
template struct TAT_Record<TAT_WortFinden_Settings, atWortFinden>;
template struct TAT_Record<TAT_ZeichenInWortFinden_Settings, atZeichenInWortFinden>;
template struct TAT_Record<TAT_FigurFinden_Settings, atFigurFinden>;
template struct TAT_Record<TAT_Fehlersuche_Settings, atFehlersuche>;
template struct TAT_Record<TAT_ZeichenLesen_Settings, atZeichenLesen>;
template struct TAT_Record<TAT_WortLesen_Settings, atWortLesen>;
template struct TAT_Record<TAT_SatzLesen_Settings, atSatzLesen>;
template struct TAT_Record<TAT_ZeichenTippen_Settings, atZeichenTippen>;
template struct TAT_Record<TAT_WortTippen_Settings, atWortTippen>;
template struct TAT_Record<TAT_SatzTippen_Settings, atSatzTippen>;
template struct TAT_Record<TAT_Brueckenwoerter_Settings, atBrueckenwoerter>;
template struct TAT_Record<TAT_Lueckentext_Settings, atLueckentext>;

// --- dispatch --------------------------------------------------------------

namespace
{
template <typename T>
concept HasLists = requires(T &Rec, TDaten &Daten)
{
    Rec.CreateLists(Daten);
};
template <typename T>
concept HasZeitfaktor = requires(const T &Rec)
{
    Rec.Zeitfaktor;
};
template <typename T>
concept HasWiederholungen = requires(const T &Rec)
{
    Rec.Wiederholungen;
};
} // namespace

void TAufgabenTypSettings::SetStandard()
{
    for (int T = atText; T <= atLueckentext; ++T)
        Visit(TAufgabenTyp(T), [](auto &Rec) { Rec.SetStandard(); });
}

bool TAufgabenTypSettings::SetData(TAufgabenTyp Typ, const QString &S, QStringList *Notes)
{
    bool Taken = false;
    Visit(Typ, [&](auto &Rec) { Taken = Rec.SetData(S, Notes); });
    return Taken;
}

void TAufgabenTypSettings::CreateLists(TAufgabenTyp Typ, TDaten &Daten)
{
    Visit(Typ, [&Daten](auto &Rec) {
        if constexpr (HasLists<std::decay_t<decltype(Rec)>>)
            Rec.CreateLists(Daten);
    });
}

int TAufgabenTypSettings::Wiederholungen(TAufgabenTyp Typ) const
{
    int Result = 1;
    Visit(Typ, [&Result](const auto &Rec) {
        if constexpr (HasWiederholungen<std::decay_t<decltype(Rec)>>)
            Result = Rec.Wiederholungen;
    });
    return Result;
}

int TAufgabenTypSettings::Zeitfaktor(TAufgabenTyp Typ) const
{
    int Result = 0;
    Visit(Typ, [&Result](const auto &Rec) {
        if constexpr (HasZeitfaktor<std::decay_t<decltype(Rec)>>)
            Result = Rec.Zeitfaktor;
    });
    return Result;
}

// --- exercise texts ----------------------------------------------------------

namespace
{

const QString CrLf = QStringLiteral("\r\n");

// The task line: it opens the text, is spoken first, and the cursor goes to
// the line after it.
QString TaskLine(TClickPos &ClickPos, const QString &Task)
{
    ClickPos.FSpeakTextString = Task;
    const QString Result = Task + CrLf;
    ClickPos.FSelStart = int(Result.size());
    return Result;
}

QString NothingFound(TClickPos &ClickPos, const QString &Message)
{
    ClickPos.FSpeakTextString = Message;
    ClickPos.FSelStart = 0;
    return Message + CrLf;
}

int SpacesAfterItem(int Leerzeichen)
{
    return Leerzeichen == -1 ? Random(4) : Leerzeichen;
}

// The sentences that fit the line after its leading space, when the lesson
// asks for it: on one display segment with the pane's name before them;
// where none is that short, those that fit the display itself.
TDatensatzDynArray FittingSentences(const TDatensatzDynArray &Saetze, bool Check, const TZeilenbreite &Breite)
{
    if (!Check)
        return Saetze;
    for (const int Cells : {Breite.Line, Breite.Display}) {
        TDatensatzDynArray Fitting;
        for (const TDatensatz &S : Saetze)
            if (S.Brl.size() <= Cells - 1)
                Fitting.append(S);
        if (!Fitting.isEmpty())
            return Fitting;
    }
    return {};
}

} // namespace

QString TAT_ZeichenLesen_Settings::CreateText(TClickPos &ClickPos, const TZeilenbreite &Breite) const
{
    QString Result = TaskLine(ClickPos, QStringLiteral("Lies die Zeichen:"));
    TDatensatzDynArray L = Lernzeichenliste;
    if (L.isEmpty())
        L.append(TDatensatz::Create(QStringLiteral("%"), QString(), QString()));
    QString Line = QStringLiteral(" ");
    TDatensatz D = L[Random(int(L.size()))];
    while (Line.size() + D.Brl.size() <= Breite.Line) {
        const qsizetype Before = Line.size();
        Line += D.Brl + QString(SpacesAfterItem(Leerzeichen), u' ');
        D = L[Random(int(L.size()))];
        // Records without braille and no spaces would never fill the line.
        if (Line.size() == Before && D.Brl.isEmpty())
            break;
    }
    return Result + ShowAsBraille(TrimCtlEnd(Line)) + CrLf;
}

QString TAT_WortLesen_Settings::CreateText(TClickPos &ClickPos, const TZeilenbreite &Breite) const
{
    if (WoerterlisteLernen.isEmpty())
        return NothingFound(ClickPos, QStringLiteral("Kein Wort gefunden!"));
    QString Result = TaskLine(ClickPos, QStringLiteral("Lies die Wörter:"));
    auto Draw = [this] {
        TDatensatz D = WoerterlisteLernen[Random(int(WoerterlisteLernen.size()))];
        if (Sperrdruck)
            D.SetSperrdruck();
        return D;
    };
    QString Line = QStringLiteral(" ");
    TDatensatz D = Draw();
    // A word too long for the line is still shown, alone, rather than an
    // empty line.
    if (Line.size() + D.Brl.size() > Breite.Line)
        Line += D.Brl;
    while (Line.size() + D.Brl.size() <= Breite.Line) {
        Line += D.Brl + QString(SpacesAfterItem(Leerzeichen), u' ');
        for (int Try = 0; Try < 10; ++Try) {
            D = Draw();
            if (Line.size() + D.Brl.size() <= Breite.Line)
                break;
        }
    }
    return Result + ShowAsBraille(TrimCtlEnd(Line)) + CrLf;
}

QString TAT_SatzLesen_Settings::CreateText(TClickPos &ClickPos, const TZeilenbreite &Breite) const
{
    const TDatensatzDynArray Candidates = FittingSentences(Saetzeliste, CheckBraillezeilenbreite, Breite);
    if (Candidates.isEmpty())
        return NothingFound(ClickPos, QStringLiteral("Kein Satz gefunden!"));
    QString Result = TaskLine(ClickPos, QStringLiteral("Lies den Satz:"));
    TDatensatz D = Candidates[Random(int(Candidates.size()))];
    if (Saetzeliste.size() != 1)
        for (int Try = 1; Try < 10 && D.Brl == ClickPos.Datensatz.Brl; ++Try)
            D = Candidates[Random(int(Candidates.size()))];
    ClickPos.Datensatz = D;
    return Result + u' ' + ShowAsBraille(D.Brl) + CrLf;
}

QString TAT_Fehlersuche_Settings::CreateText(TClickPos &ClickPos) const
{
    ClickPos.FPos.clear();
    if (Fehlersucheliste.isEmpty())
        return NothingFound(ClickPos, QStringLiteral("Kein Text gefunden!"));
    QString Result = TaskLine(ClickPos, QStringLiteral("Was stimmt hier nicht?"));
    ClickPos.FClickSelStart = int(Result.size()) + 1; // the line starts with a space
    TDatensatz D = Fehlersucheliste.first();
    if (Fehlersucheliste.size() > 1) {
        D = Fehlersucheliste[Random(int(Fehlersucheliste.size()))];
        for (int Try = 0; Try < 11 && D.Brl == ClickPos.Datensatz.Brl; ++Try)
            D = Fehlersucheliste[Random(int(Fehlersucheliste.size()))];
    }
    ClickPos.Datensatz = D;
    const QString Line = DatenParts().CreateString(ClickPos, dptMultiVariante);
    return Result + u' ' + ShowAsBraille(Line) + CrLf;
}

QString TAT_ZeichenTippen_Settings::CreateText(TTippenPos &TippenPos) const
{
    return TippenPos.CreateNewString(tpmZeichen, Lernzeichenliste, MaxLernzeichenAnzahl, ZeigeNormaltext) + CrLf;
}

QString TAT_WortTippen_Settings::CreateText(TTippenPos &TippenPos) const
{
    return TippenPos.CreateNewString(tpmWort, WoerterlisteLernen, MaxWortAnzahl, ZeigeNormaltext) + CrLf;
}

QString TAT_SatzTippen_Settings::CreateText(TTippenPos &TippenPos, const TZeilenbreite &Breite) const
{
    return TippenPos.CreateNewString(tpmSatz, FittingSentences(Saetzeliste, CheckBraillezeilenbreite, Breite), -1,
                                     ZeigeNormaltext) +
           CrLf;
}

QString TAT_Brueckenwoerter_Settings::CreateText(TTippenPos &TippenPos) const
{
    return TippenPos.CreateNewString(tpmBrueckenwoerter, Brueckenwoerterliste, -1, false) + CrLf;
}

QString TAT_Lueckentext_Settings::CreateText(TTippenPos &TippenPos) const
{
    return TippenPos.CreateNewString(tpmLueckentext, Lueckentextliste, -1, false) + CrLf;
}

QString TAT_Text_Settings::CreateText(TSpeakTextLines &SpeakTextLines) const
{
    SpeakTextLines.Clear();
    const QStringList Lines = SplitLines(Text);
    for (const QString &L : Lines)
        SpeakTextLines.Add(L);
    SpeakTextLines.SetSpeakTextString(Lines.isEmpty() ? QString() : Lines.first());
    return (BrlUniChar ? BrlUniChar->Translate(Text, ttToUniBrl, false) : Text) + CrLf;
}

namespace
{

// The table of characters: " [a]  1  a" per record, braille padded to one
// width and dots to another, and "a besteht aus Punkt 1" spoken for it.
void CharacterTable(const QString &Heading, const TDatensatzDynArray &Lernzeichenliste, bool Datenzufall, TMemo &Re,
                    TSpeakTextLines &Lines)
{
    Lines.Clear();
    Re.BeginUpdate();
    Re.Clear();
    Lines.SetSpeakTextString(Heading);
    Lines.Add(Heading);
    Re.AddLine(Heading);
    TDatensatzDynArray L = Lernzeichenliste;
    if (Datenzufall && L.size() > 1) {
        TDatensatzDynArray Shuffled;
        while (L.size() > 1)
            Shuffled.append(L.takeAt(Random(int(L.size()))));
        Shuffled.append(L.first());
        L = Shuffled;
    }
    auto Dots = [](const TDatensatz &D) {
        return BrlUniChar ? BrlUniChar->ConvertTextToDotsString(D.Brl, false) : QString();
    };
    qsizetype W1 = 0;
    qsizetype W2 = 0;
    for (const TDatensatz &D : std::as_const(L)) {
        W1 = qMax(W1, D.Brl.size());
        W2 = qMax(W2, Dots(D).size());
    }
    QString Table;
    for (const TDatensatz &D : std::as_const(L)) {
        Table += QStringLiteral(" [%1]  %2  %3").arg(D.Brl.leftJustified(W1), Dots(D).leftJustified(W2), D.Text) + CrLf;
        Lines.Add(QStringLiteral("%1 besteht aus %2")
                      .arg(D.Text, BrlUniChar ? BrlUniChar->ConvertTextToSpeakTextDotsString(D.Brl) : QString()));
    }
    Table = TrimCtlEnd(Table);
    if (!Table.isEmpty())
        Re.AddLine(BrlUniChar ? BrlUniChar->Translate(Table, ttToUniBrl, false) : Table);
}

} // namespace

void TAT_Schnellkurs_Settings::CreateText(TMemo &Re, TSpeakTextLines &SpeakTextLines) const
{
    CharacterTable(QStringLiteral("Lerne folgende Zeichen im Schnellkurs:"), Lernzeichenliste, Datenzufall, Re,
                   SpeakTextLines);
    Re.EndUpdate();
}

void TAT_BuchstabenLernen_Settings::CreateText(TMemo &Re, TSpeakTextLines &SpeakTextLines) const
{
    CharacterTable(QStringLiteral("Lerne folgende Zeichen:"), Lernzeichenliste, Datenzufall, Re, SpeakTextLines);
    if (MaxWortAnzahl >= 1 && !WoerterlisteLernen.isEmpty()) {
        const QString Heading = QStringLiteral("Lies die folgenden Wörter:");
        SpeakTextLines.Add(QString());
        SpeakTextLines.Add(Heading);
        Re.AddLine(CrLf + Heading);
        // Distinct words, drawn at random, at most MaxWortAnzahl.
        TDatensatzDynArray Chosen;
        auto Take = [&Chosen](const TDatensatz &D) {
            for (const TDatensatz &C : std::as_const(Chosen))
                if (C.Brl == D.Brl)
                    return;
            Chosen.append(D);
        };
        if (WoerterlisteLernen.size() == 1) {
            Chosen.append(WoerterlisteLernen.first());
        } else {
            TDatensatzDynArray Left = WoerterlisteLernen;
            while (Chosen.size() < MaxWortAnzahl && Left.size() > 1)
                Take(Left.takeAt(Random(int(Left.size()))));
            if (Chosen.size() < MaxWortAnzahl && Left.size() == 1)
                Take(Left.first());
        }
        QString Line = QStringLiteral(" ");
        for (qsizetype I = 0; I < Chosen.size(); ++I)
            Line += Chosen[I].Brl + (I + 1 < Chosen.size() ? QString(Leerzeichen, u' ') : QString());
        SpeakTextLines.Add(Line);
        Re.AddLine(ShowAsBraille(Line));
    }
    Re.EndUpdate();
}
