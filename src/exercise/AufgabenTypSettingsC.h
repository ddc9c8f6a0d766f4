#pragma once

#include "content/DatenHelperC.h"
#include "content/TypenHelperC.h"
#include "exercise/LeerzeichenC.h"
#include "exercise/ZeilenbreiteC.h"

#include <QString>
#include <QStringList>

class TDaten;
struct TClickPos;
class TTippenPos;
class TSpeakTextLines;
class TMemo;

// The parameters of an exercise, one plain value record per task type. A
// lesson sets all of them to their standard values, hands each line of a
// type's section to that type's record (SetData), and builds the lists of
// its own type's record from the database (CreateLists) in the background.
//
// SetData returns whether the line was one of the record's keys; any other
// line not beginning with "[" is logged as an unknown entry. Notes, when
// given, receives a German remark for every number that was cut to its width,
// clamped to its bounds or replaced by its default.

// The section name of a task type in a lesson file.
QString SectionName(TAufgabenTyp Typ);

// --- the field groups the records share ---------------------------------------
//
// Each group and each record names its keys once, in Keys(K): K is told of
// every field with its key, its standard value and its bounds, and either
// reads a lesson line into the field that the line names (TKeyReader), sets
// the standard values (TKeyStandard) or writes the fields as lines of a
// lesson file (TKeyWriter). A record's keys are those of its groups followed
// by its own.

// The learning characters: their files and what they hold.
struct TLernzeichenTeil {
    QStringList Lernzeichendateien;
    TDatensatzDynArray Lernzeichenliste;

    template <typename K> void Keys(K &Key, const char16_t *Standard = nullptr)
    {
        Key.Files(u"Lernzeichendateien", Lernzeichendateien, Standard);
    }
};

// The characters learned before, which may stand in the words too.
struct TGelerntzeichenTeil {
    QStringList Gelerntzeichendateien;
    TDatensatzDynArray Gelerntzeichenliste;

    template <typename K> void Keys(K &Key) { Key.Files(u"Gelerntzeichendateien", Gelerntzeichendateien, nullptr); }
};

// The word files, the words that can be written with the characters known
// and among them those with a learning character; their lengths.
struct TWoerterTeil {
    QStringList Woerterdateien;
    TDatensatzDynArray WoerterlisteAlle;
    TDatensatzDynArray WoerterlisteLernen;
    int MinWortLen = 0;
    int MaxWortLen = 0;

    template <typename K> void Keys(K &Key) { Key.Files(u"Woerterdateien", Woerterdateien, u"Woerterliste.txt"); }
    template <typename K> void LengthKeys(K &Key)
    {
        Key.Number(u"MinWortLen", MinWortLen, {1, 2, 2, 9}, 2);
        Key.Number(u"MaxWortLen", MaxWortLen, {2, 9, 2, 15}, 9);
    }
};

// What the word types draw from: the learning characters, those learned
// before, and the words written with them.
struct TWortquellenTeil : TLernzeichenTeil, TGelerntzeichenTeil, TWoerterTeil {
    template <typename K> void Keys(K &Key)
    {
        TLernzeichenTeil::Keys(Key);
        TGelerntzeichenTeil::Keys(Key);
        TWoerterTeil::Keys(Key);
    }
};

// The sentence files and the sentences with learning characters.
struct TSaetzeTeil {
    QStringList Saetzedateien;
    TDatensatzDynArray Saetzeliste;
    bool CheckBraillezeilenbreite = false;

    template <typename K> void Keys(K &Key)
    {
        Key.Files(u"Saetzedateien", Saetzedateien, u"Saetzeliste.txt");
        Key.Bool(u"CheckBraillezeilenbreite", CheckBraillezeilenbreite, false);
    }
};

// The characters among which the hidden ones stand.
struct TTrennzeichenTeil {
    QString Trennzeichen;
    TDatensatzDynArray Trennzeichenliste;

    template <typename K> void Keys(K &Key) { Key.Trennzeichen(Trennzeichen, Trennzeichenliste); }
};

// How often the exercise is given in a lesson.
struct TWiederholungTeil {
    int Wiederholungen = 0;

    template <typename K> void Keys(K &Key, int Standard = 1)
    {
        Key.Number(u"Wiederholungen", Wiederholungen, {2, 1, 1, 99}, Standard);
    }
};

// How often, and the countdown's time factor (0: no countdown).
struct TDurchlaufTeil : TWiederholungTeil {
    int Zeitfaktor = 0;

    template <typename K> void Keys(K &Key, int Standard = 1)
    {
        TWiederholungTeil::Keys(Key, Standard);
        Key.Number(u"Zeitfaktor", Zeitfaktor, {3, 0, 0, 300}, 0);
    }
};

// The bounds of a number key: its width in the file, the value taken when
// it is no number, and its range.
struct TNumberBounds {
    int Width;
    int Default;
    int Lo;
    int Hi;
};
inline constexpr TNumberBounds MaxCountBounds{2, 3, 1, 9};
inline constexpr TNumberBounds SpaceCountBounds{1, 3, 1, 3};
// With -1: a random count for each item.
inline constexpr TNumberBounds SpaceCountOrRandomBounds{2, 3, -1, 3};

// Characters to find in a line of others: the spaces between them, how many,
// and whether the print form is shown.
struct TZeichensucheTeil : TLernzeichenTeil {
    TLeerzeichen Leerzeichen;
    int MaxLernzeichenAnzahl = 0;
    bool ZeigeNormaltext = false;

    // The keys after the learning characters' own (and whatever the record
    // puts between them).
    template <typename K> void SearchKeys(K &Key)
    {
        Key.SpaceRule(Leerzeichen);
        Key.Number(u"MaxLernzeichenAnzahl", MaxLernzeichenAnzahl, MaxCountBounds, 3);
        Key.Bool(u"ZeigeNormaltext", ZeigeNormaltext, false);
    }
};

// Words to find in a line of others: spaced out or not, the spaces between
// them, how many and how long, and whether the print form is shown.
struct TWortsucheTeil : TWortquellenTeil {
    bool Sperrdruck = false;
    TLeerzeichen Leerzeichen;
    int MaxWortAnzahl = 0;
    bool ZeigeNormaltext = false;

    // The keys after the word sources' own (and whatever the record puts
    // between them).
    template <typename K> void SearchKeys(K &Key)
    {
        Key.Bool(u"Sperrdruck", Sperrdruck, false);
        Key.SpaceRule(Leerzeichen);
        Key.Number(u"MaxWortAnzahl", MaxWortAnzahl, MaxCountBounds, 3);
        TWoerterTeil::LengthKeys(Key);
        Key.Bool(u"ZeigeNormaltext", ZeigeNormaltext, false);
    }
};

// What every record has besides its fields: its task type, and the reading,
// standard values and writing through its keys.
template <typename R, TAufgabenTyp T> struct TAT_Record {
    static constexpr TAufgabenTyp Typ() { return T; }
    void Assign(const R &ARec) { Self() = ARec; }
    void Clear() { Self() = R{}; }
    // Clears the record and sets every key to its standard value.
    void SetStandard();
    // Reads one line of the type's section; see above.
    bool SetData(const QString &S, QStringList *Notes = nullptr);
    // The keys with their values, one "Key=Value" line each, as a lesson
    // file holds them.
    QStringList Lines() const;
    // Fills the lists of the record's field groups from the database, then
    // its own (CreateOwnLists).
    void CreateLists(TDaten &Daten);

private:
    R &Self() { return static_cast<R &>(*this); }
};

struct TAT_Text_Settings : TAT_Record<TAT_Text_Settings, atText> {
    QString Text;

    template <typename K> void Keys(K &Key) { Key.Text(Text); }
    // The text to show (braille in brackets becomes cells); its lines, as
    // written, go to the spoken lines.
    QString CreateText(TSpeakTextLines &SpeakTextLines) const;
};

struct TAT_Schnellkurs_Settings : TAT_Record<TAT_Schnellkurs_Settings, atSchnellkurs>,
                                  TLernzeichenTeil,
                                  TWiederholungTeil {
    bool Datenzufall = false;

    template <typename K> void Keys(K &Key)
    {
        TLernzeichenTeil::Keys(Key, u"Lernzeichen.txt");
        Key.Bool(u"Datenzufall", Datenzufall, false);
        TWiederholungTeil::Keys(Key);
    }
    // Writes the table of characters with their dots into the memo and the
    // spoken lines.
    void CreateText(TMemo &Re, TSpeakTextLines &SpeakTextLines) const;
};

struct TAT_BuchstabenLernen_Settings : TAT_Record<TAT_BuchstabenLernen_Settings, atBuchstabenLernen>,
                                       TWortquellenTeil,
                                       TWiederholungTeil {
    bool Datenzufall = false;
    int Leerzeichen = 0;
    int MaxWortAnzahl = 0;

    template <typename K> void Keys(K &Key)
    {
        TWortquellenTeil::Keys(Key);
        Key.Bool(u"Datenzufall", Datenzufall, true);
        Key.Number(u"Leerzeichen", Leerzeichen, SpaceCountBounds, 3);
        Key.Number(u"MaxWortAnzahl", MaxWortAnzahl, MaxCountBounds, 3);
        TWoerterTeil::LengthKeys(Key);
        TWiederholungTeil::Keys(Key);
    }
    // The table of characters, then a line of words to read.
    void CreateText(TMemo &Re, TSpeakTextLines &SpeakTextLines) const;
};

// The records of the six finding types share what is said of them here:
// CreateText makes a new finding exercise (NewDatensatz: a new target, else a
// new line for the target in ClickPos.Datensatz), at most Breite.Line cells
// wide; its answer key goes to ClickPos.

struct TAT_VerstecktesZeichen_Settings : TAT_Record<TAT_VerstecktesZeichen_Settings, atVerstecktesZeichen>,
                                         TZeichensucheTeil,
                                         TTrennzeichenTeil,
                                         TDurchlaufTeil {
    template <typename K> void Keys(K &Key)
    {
        TLernzeichenTeil::Keys(Key);
        TTrennzeichenTeil::Keys(Key);
        TZeichensucheTeil::SearchKeys(Key);
        TDurchlaufTeil::Keys(Key);
    }
    QString CreateText(TClickPos &ClickPos, bool NewDatensatz, const TZeilenbreite &Breite) const;
};

struct TAT_VerstecktesWort_Settings : TAT_Record<TAT_VerstecktesWort_Settings, atVerstecktesWort>,
                                      TWortsucheTeil,
                                      TTrennzeichenTeil,
                                      TDurchlaufTeil {
    template <typename K> void Keys(K &Key)
    {
        TWortquellenTeil::Keys(Key);
        TTrennzeichenTeil::Keys(Key);
        TWortsucheTeil::SearchKeys(Key);
        TDurchlaufTeil::Keys(Key);
    }
    QString CreateText(TClickPos &ClickPos, bool NewDatensatz, const TZeilenbreite &Breite) const;
};

struct TAT_ZeichenFinden_Settings : TAT_Record<TAT_ZeichenFinden_Settings, atZeichenFinden>,
                                    TZeichensucheTeil,
                                    TGelerntzeichenTeil,
                                    TDurchlaufTeil {
    template <typename K> void Keys(K &Key)
    {
        TLernzeichenTeil::Keys(Key);
        TGelerntzeichenTeil::Keys(Key);
        TZeichensucheTeil::SearchKeys(Key);
        TDurchlaufTeil::Keys(Key);
    }
    QString CreateText(TClickPos &ClickPos, bool NewDatensatz, const TZeilenbreite &Breite) const;
};

struct TAT_WortFinden_Settings : TAT_Record<TAT_WortFinden_Settings, atWortFinden>, TWortsucheTeil, TDurchlaufTeil {
    template <typename K> void Keys(K &Key)
    {
        TWortquellenTeil::Keys(Key);
        TWortsucheTeil::SearchKeys(Key);
        TDurchlaufTeil::Keys(Key);
    }
    QString CreateText(TClickPos &ClickPos, bool NewDatensatz, const TZeilenbreite &Breite) const;
};

struct TAT_ZeichenInWortFinden_Settings : TAT_Record<TAT_ZeichenInWortFinden_Settings, atZeichenInWortFinden>,
                                          TWortquellenTeil,
                                          TDurchlaufTeil {
    int Leerzeichen = 0;
    int MaxWortAnzahl = 0;
    bool ZeigeNormaltext = false;

    template <typename K> void Keys(K &Key)
    {
        TWortquellenTeil::Keys(Key);
        Key.Number(u"Leerzeichen", Leerzeichen, SpaceCountBounds, 3);
        Key.Number(u"MaxWortAnzahl", MaxWortAnzahl, MaxCountBounds, 3);
        TWoerterTeil::LengthKeys(Key);
        Key.Bool(u"ZeigeNormaltext", ZeigeNormaltext, false);
        TDurchlaufTeil::Keys(Key);
    }
    QString CreateText(TClickPos &ClickPos, bool NewDatensatz, const TZeilenbreite &Breite) const;
};

struct TAT_FigurFinden_Settings : TAT_Record<TAT_FigurFinden_Settings, atFigurFinden>, TDurchlaufTeil {
    QStringList Figurendateien;
    TDatensatzDynArray Figurenliste;
    int Leerzeichen = 0;
    int MaxFigurAnzahl = 0;

    template <typename K> void Keys(K &Key)
    {
        Key.Files(u"Figurendateien", Figurendateien, u"Figurenliste.txt");
        Key.Number(u"Leerzeichen", Leerzeichen, SpaceCountBounds, 3);
        Key.Number(u"MaxFigurAnzahl", MaxFigurAnzahl, MaxCountBounds, 3);
        TDurchlaufTeil::Keys(Key);
    }
    void CreateOwnLists(TDaten &Daten);
    QString CreateText(TClickPos &ClickPos, bool NewDatensatz, const TZeilenbreite &Breite) const;
};

// The records of the reading types and the error search: CreateText makes a
// new exercise, at most Breite.Line cells wide: the text to show (ending in
// CR LF); the task to speak and where the cursor goes are left in ClickPos.

struct TAT_Fehlersuche_Settings : TAT_Record<TAT_Fehlersuche_Settings, atFehlersuche>, TDurchlaufTeil {
    QStringList Fehlersuchedateien;
    TDatensatzDynArray Fehlersucheliste;

    template <typename K> void Keys(K &Key)
    {
        Key.Files(u"Fehlersuchedateien", Fehlersuchedateien, u"Fehlersuche.txt");
        TDurchlaufTeil::Keys(Key, 10);
    }
    void CreateOwnLists(TDaten &Daten);
    QString CreateText(TClickPos &ClickPos) const;
};

struct TAT_ZeichenLesen_Settings : TAT_Record<TAT_ZeichenLesen_Settings, atZeichenLesen>,
                                   TLernzeichenTeil,
                                   TDurchlaufTeil {
    int Leerzeichen = 0; // -1: a random count for each item

    template <typename K> void Keys(K &Key)
    {
        TLernzeichenTeil::Keys(Key, u"Lernzeichen.txt");
        Key.Number(u"Leerzeichen", Leerzeichen, SpaceCountOrRandomBounds, 3);
        TDurchlaufTeil::Keys(Key);
    }
    QString CreateText(TClickPos &ClickPos, const TZeilenbreite &Breite) const;
};

struct TAT_WortLesen_Settings : TAT_Record<TAT_WortLesen_Settings, atWortLesen>, TWortquellenTeil, TDurchlaufTeil {
    bool Sperrdruck = false;
    int Leerzeichen = 0; // -1: a random count for each item

    template <typename K> void Keys(K &Key)
    {
        TWortquellenTeil::Keys(Key);
        Key.Bool(u"Sperrdruck", Sperrdruck, false);
        Key.Number(u"Leerzeichen", Leerzeichen, SpaceCountOrRandomBounds, 3);
        TWoerterTeil::LengthKeys(Key);
        TDurchlaufTeil::Keys(Key);
    }
    QString CreateText(TClickPos &ClickPos, const TZeilenbreite &Breite) const;
};

struct TAT_SatzLesen_Settings : TAT_Record<TAT_SatzLesen_Settings, atSatzLesen>,
                                TLernzeichenTeil,
                                TSaetzeTeil,
                                TDurchlaufTeil {
    template <typename K> void Keys(K &Key)
    {
        TLernzeichenTeil::Keys(Key);
        TSaetzeTeil::Keys(Key);
        TDurchlaufTeil::Keys(Key);
    }
    QString CreateText(TClickPos &ClickPos, const TZeilenbreite &Breite) const;
};

// The records of the typing types: CreateText makes a new typing exercise;
// its fields go to TippenPos.

struct TAT_ZeichenTippen_Settings : TAT_Record<TAT_ZeichenTippen_Settings, atZeichenTippen>,
                                    TLernzeichenTeil,
                                    TDurchlaufTeil {
    int MaxLernzeichenAnzahl = 0;
    bool ZeigeNormaltext = false;

    template <typename K> void Keys(K &Key)
    {
        TLernzeichenTeil::Keys(Key);
        Key.Number(u"MaxLernzeichenAnzahl", MaxLernzeichenAnzahl, MaxCountBounds, 3);
        Key.Bool(u"ZeigeNormaltext", ZeigeNormaltext, true);
        TDurchlaufTeil::Keys(Key);
    }
    QString CreateText(TTippenPos &TippenPos) const;
};

struct TAT_WortTippen_Settings : TAT_Record<TAT_WortTippen_Settings, atWortTippen>, TWortquellenTeil, TDurchlaufTeil {
    int MaxWortAnzahl = 0;
    bool ZeigeNormaltext = false;

    template <typename K> void Keys(K &Key)
    {
        TWortquellenTeil::Keys(Key);
        Key.Number(u"MaxWortAnzahl", MaxWortAnzahl, MaxCountBounds, 3);
        TWoerterTeil::LengthKeys(Key);
        Key.Bool(u"ZeigeNormaltext", ZeigeNormaltext, true);
        TDurchlaufTeil::Keys(Key);
    }
    QString CreateText(TTippenPos &TippenPos) const;
};

struct TAT_SatzTippen_Settings : TAT_Record<TAT_SatzTippen_Settings, atSatzTippen>,
                                 TLernzeichenTeil,
                                 TSaetzeTeil,
                                 TDurchlaufTeil {
    bool ZeigeNormaltext = false;

    template <typename K> void Keys(K &Key)
    {
        TLernzeichenTeil::Keys(Key);
        TSaetzeTeil::Keys(Key);
        Key.Bool(u"ZeigeNormaltext", ZeigeNormaltext, true);
        TDurchlaufTeil::Keys(Key);
    }
    QString CreateText(TTippenPos &TippenPos, const TZeilenbreite &Breite) const;
};

struct TAT_Brueckenwoerter_Settings : TAT_Record<TAT_Brueckenwoerter_Settings, atBrueckenwoerter>, TDurchlaufTeil {
    QStringList Brueckenwoerterdateien;
    TDatensatzDynArray Brueckenwoerterliste;

    template <typename K> void Keys(K &Key)
    {
        Key.Files(u"Brueckenwoerterdateien", Brueckenwoerterdateien, u"Brueckenwoerter.txt");
        TDurchlaufTeil::Keys(Key);
    }
    void CreateOwnLists(TDaten &Daten);
    QString CreateText(TTippenPos &TippenPos) const;
};

struct TAT_Lueckentext_Settings : TAT_Record<TAT_Lueckentext_Settings, atLueckentext>, TDurchlaufTeil {
    QStringList Lueckentextdateien;
    TDatensatzDynArray Lueckentextliste;

    template <typename K> void Keys(K &Key)
    {
        Key.Files(u"Lueckentextdateien", Lueckentextdateien, u"Lueckentext.txt");
        TDurchlaufTeil::Keys(Key);
    }
    void CreateOwnLists(TDaten &Daten);
    QString CreateText(TTippenPos &TippenPos) const;
};

// The eighteen records of a lesson, in task-type order, with dispatch by
// task type.
struct TAufgabenTypSettings {
    TAT_Text_Settings FAT_Text_Settings;
    TAT_Schnellkurs_Settings FAT_Schnellkurs_Settings;
    TAT_BuchstabenLernen_Settings FAT_BuchstabenLernen_Settings;
    TAT_VerstecktesZeichen_Settings FAT_VerstecktesZeichen_Settings;
    TAT_VerstecktesWort_Settings FAT_VerstecktesWort_Settings;
    TAT_ZeichenFinden_Settings FAT_ZeichenFinden_Settings;
    TAT_WortFinden_Settings FAT_WortFinden_Settings;
    TAT_ZeichenInWortFinden_Settings FAT_ZeichenInWortFinden_Settings;
    TAT_FigurFinden_Settings FAT_FigurFinden_Settings;
    TAT_Fehlersuche_Settings FAT_Fehlersuche_Settings;
    TAT_ZeichenLesen_Settings FAT_ZeichenLesen_Settings;
    TAT_WortLesen_Settings FAT_WortLesen_Settings;
    TAT_SatzLesen_Settings FAT_SatzLesen_Settings;
    TAT_ZeichenTippen_Settings FAT_ZeichenTippen_Settings;
    TAT_WortTippen_Settings FAT_WortTippen_Settings;
    TAT_SatzTippen_Settings FAT_SatzTippen_Settings;
    TAT_Brueckenwoerter_Settings FAT_Brueckenwoerter_Settings;
    TAT_Lueckentext_Settings FAT_Lueckentext_Settings;

    // Calls F with the record of a task type; false (F not called) for types
    // without a record.
    template <typename F> bool Visit(TAufgabenTyp Typ, F &&Fn);
    template <typename F> bool Visit(TAufgabenTyp Typ, F &&Fn) const;

    void SetStandard();
    bool SetData(TAufgabenTyp Typ, const QString &S, QStringList *Notes = nullptr);
    // Fills the lists of the record of Typ; nothing for types without lists.
    void CreateLists(TAufgabenTyp Typ, TDaten &Daten);
    // 1 and 0 for types without a record.
    int Wiederholungen(TAufgabenTyp Typ) const;
    int Zeitfaktor(TAufgabenTyp Typ) const;
};

template <typename F> bool TAufgabenTypSettings::Visit(TAufgabenTyp Typ, F &&Fn)
{
    switch (Typ) {
    case atText:
        Fn(FAT_Text_Settings);
        return true;
    case atSchnellkurs:
        Fn(FAT_Schnellkurs_Settings);
        return true;
    case atBuchstabenLernen:
        Fn(FAT_BuchstabenLernen_Settings);
        return true;
    case atVerstecktesZeichen:
        Fn(FAT_VerstecktesZeichen_Settings);
        return true;
    case atVerstecktesWort:
        Fn(FAT_VerstecktesWort_Settings);
        return true;
    case atZeichenFinden:
        Fn(FAT_ZeichenFinden_Settings);
        return true;
    case atWortFinden:
        Fn(FAT_WortFinden_Settings);
        return true;
    case atZeichenInWortFinden:
        Fn(FAT_ZeichenInWortFinden_Settings);
        return true;
    case atFigurFinden:
        Fn(FAT_FigurFinden_Settings);
        return true;
    case atFehlersuche:
        Fn(FAT_Fehlersuche_Settings);
        return true;
    case atZeichenLesen:
        Fn(FAT_ZeichenLesen_Settings);
        return true;
    case atWortLesen:
        Fn(FAT_WortLesen_Settings);
        return true;
    case atSatzLesen:
        Fn(FAT_SatzLesen_Settings);
        return true;
    case atZeichenTippen:
        Fn(FAT_ZeichenTippen_Settings);
        return true;
    case atWortTippen:
        Fn(FAT_WortTippen_Settings);
        return true;
    case atSatzTippen:
        Fn(FAT_SatzTippen_Settings);
        return true;
    case atBrueckenwoerter:
        Fn(FAT_Brueckenwoerter_Settings);
        return true;
    case atLueckentext:
        Fn(FAT_Lueckentext_Settings);
        return true;
    default:
        return false;
    }
}

template <typename F> bool TAufgabenTypSettings::Visit(TAufgabenTyp Typ, F &&Fn) const
{
    return const_cast<TAufgabenTypSettings *>(this)->Visit(Typ, [&Fn](const auto &Rec) { Fn(Rec); });
}
