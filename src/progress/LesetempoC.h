#pragma once

#include "content/TypenHelperC.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// How fast the learner reads. The exercise window measures each line of a
// reading or text lesson from the moment it is shown to the key that moves
// on (TLesetempoMesser), adds the lines of a run up and hands the sum to the
// record (TLesetempo), which keeps every run in "Lesetempo.txt" beside the
// progress file:
//     TLesetempoMesser M;
//     M.ZeileGezeigt(Text, Uhr.elapsed(), !NachBeschreibung);
//     ...                          // M.Hintergrund(ms) / M.Vordergrund(ms)
//     M.Weiter(Uhr.elapsed());     // the learner moves on
//     if (M.HatMessung())
//         Fortschritt->Lesetempo.Record(Material, Art, Jetzt, M.Summe());

// Words and characters read in a reading time.
struct TLesemenge {
    int Woerter = 0;
    int Zeichen = 0; // cells without the spaces
    qint64 Millisekunden = 0;

    bool IsEmpty() const { return Woerter <= 0 || Millisekunden <= 0; }
    // Rounded to whole words (characters) per minute; 0 when empty.
    int WoerterProMinute() const;
    int ZeichenProMinute() const;
    TLesemenge &operator+=(const TLesemenge &O);
    bool operator==(const TLesemenge &) const = default;
};

// Whether a run of the task type is measured: text and reading lessons.
bool MisstLesetempo(TAufgabenTyp Typ);

// The words and characters of a line of braille cells (or print): words are
// separated by spaces or empty cells.
TLesemenge Zaehle(const QString &Text);

// Measures the lines of one run. Times are milliseconds of one monotonic
// clock. A line left within a second, a line not to be counted (the first
// after a description) and the time in the background are left out.
class TLesetempoMesser
{
public:
    static constexpr qint64 KuerzesteZeile = 1000;

    // A new line is shown; a line still open is dropped (nothing moved on).
    // Only braille is measured: of a text of several lines only the lines
    // mostly in braille count.
    void ZeileGezeigt(const QString &Text, qint64 Ms, bool Zaehlt = true);
    // The program went to the background / came back.
    void Hintergrund(qint64 Ms);
    void Vordergrund(qint64 Ms);
    // The learner moved on from the line shown: it is counted when it
    // counts and was read at least a second.
    void Weiter(qint64 Ms);

    bool HatMessung() const { return !FSumme.IsEmpty(); }
    const TLesemenge &Summe() const { return FSumme; }
    int GezaehlteZeilen() const { return FZeilen; }

private:
    bool FOffen = false;
    bool FZaehlt = false;
    TLesemenge FZeile;
    qint64 FSeit = 0;    // the line or the foreground since
    qint64 FGelesen = 0; // foreground time before FSeit
    bool FImHintergrund = false;
    TLesemenge FSumme;
    int FZeilen = 0;
};

// One measured run.
struct TLesetempoMessung {
    QString Material;
    QString Art;        // the task type's key, e.g. "AT_WortLesen", or "Lesetest"
    QDateTime Gemessen; // local time, whole seconds
    TLesemenge Menge;
    bool operator==(const TLesetempoMessung &) const = default;
};

// A material's reading speed of one task type: the last run, the best run
// and, for the trend, the reading of some weeks before the last one.
struct TLesetempoStand {
    QString Art;
    int Messungen = 0;
    int Zuletzt = 0; // words per minute
    int ZuletztZeichen = 0;
    int Bestes = 0;
    int Frueher = 0;       // words per minute of the earlier run; 0 for none
    int WochenZurueck = 0; // how many weeks before the last run it was
};

// "Lesetempo: 14 Wörter pro Minute, vor zwei Wochen 9"; the last with the
// trend when there is an earlier run.
QString LesetempoText(const TLesetempoStand &S);
// "vor einer Woche", "vor zwei Wochen", ...
QString VorWochen(int Wochen);

class TLesetempo
{
public:
    static constexpr int FormatVersion = 1;
    // "Lesetempo.txt" beside the progress file.
    static QString FileNameBeside(const QString &FortschrittFile);

    void Clear() { FMessungen.clear(); }
    bool IsEmpty() const { return FMessungen.isEmpty(); }
    // Nothing is recorded for an empty amount, an unnamed material or type.
    void Record(const QString &Material, const QString &Art, const QDateTime &Gemessen, const TLesemenge &Menge);
    const QList<TLesetempoMessung> &Messungen() const { return FMessungen; }
    // The task types of a material read so far, in the order first read.
    QList<TLesetempoStand> Staende(const QString &Material) const;
    // The reading speed to speak for the material: of the reading test if
    // there was one, else of the texts, the sentences, the words, the
    // characters, in this order (a character read alone counts as a word,
    // so the kinds are not mixed); Messungen 0 when nothing was read.
    TLesetempoStand Hauptstand(const QString &Material) const;

    QString ToText() const;
    bool ParseText(const QString &Text, int &ErrorLine, QString &ErrorReason);
    // A missing file is an empty record; a damaged one is kept under a name
    // of its own, logged, and the record starts empty (false then).
    bool LoadFile(const QString &FileName);
    // Written whole or not at all; false (and logged) when it fails.
    bool SaveFile();
    QString Filename() const { return FFilename; }
    void SetFilename(const QString &FileName) { FFilename = FileName; }
    QString LastErrorString;

    bool operator==(const TLesetempo &O) const { return FMessungen == O.FMessungen; }

private:
    QString FFilename;
    QList<TLesetempoMessung> FMessungen;
};
