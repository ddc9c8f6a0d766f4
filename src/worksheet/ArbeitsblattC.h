#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class TLektionendatei;

// Worksheets for paper: a braille text of the BraillePad or exercises of a
// lesson, laid out on embosser pages, with the print under every braille
// line and an answer key for the teacher. The braille goes to an embosser
// as PEF or as plain braille text; the windows draw the same sheet as a PDF.
//
// The process-wide braille table (BrlUniChar) turns print into cells and
// back; without it the sheet has print only.

// The embosser's page: cells per line and lines per page. Fewer than 4 cells
// or 2 lines are taken as 4 and 2.
struct TSeitenformat {
    int Zellen = 40;
    int Zeilen = 25;

    bool operator==(const TSeitenformat &) const = default;
};

// One braille line and the print of the same words. The braille holds only
// the 64 cells of six-dot braille (U+2800 to U+283F), a blank cell where a
// space stands, and never more cells than the page's line.
struct TBlattZeile {
    QString Braille;
    QString Druck;

    bool operator==(const TBlattZeile &) const = default;
};
using TBlattSeite = QList<TBlattZeile>;

// An exercise on the sheet: the print of its task line ("3. Finde: h") and
// where it stands. Its task line is line Zeile of page Seite (both from 0);
// its lines, the task line among them, follow one after the other, onto the
// next page only when the exercise is longer than a page.
struct TBlattAufgabe {
    QString Druck;
    int Seite = 0;
    int Zeile = 0;
    int Zeilen = 0;

    bool operator==(const TBlattAufgabe &) const = default;
};

struct TArbeitsblatt {
    QString Titel;
    QList<TBlattSeite> Seiten;
    QList<TBlattAufgabe> Aufgaben;
    // The answer key in print, one entry per exercise: "3. Haus",
    // "4. Zeile 2: Zeichen 5 und 12". Lines of an exercise are counted from
    // its task line (line 1), cells from the start of the line (cell 1).
    QStringList Loesungen;

    bool operator==(const TArbeitsblatt &) const = default;
};

// The sheet of a braille text as the BraillePad holds it (cells, spaces and
// line breaks): the title in braille, then the text, each line of it a
// paragraph broken at the spaces. No exercises, no answer key.
TArbeitsblatt ArbeitsblattAusBrailletext(const QString &Titel, const QString &Brailletext, TSeitenformat F = {});

// The sheet of exercises given as lines: the first line of each is its task,
// the others its lines; print and braille cells may be mixed in a line, as
// the exercise window shows them. The exercises are numbered; no answer key.
TArbeitsblatt ArbeitsblattAusUebungen(const QString &Titel, const QList<QStringList> &Uebungen, TSeitenformat F = {});

// Anzahl exercises of a lesson, made as the exercise window makes them, at
// the width of the page's line, after RandSeed(Seed): the same seed gives the
// same sheet (the generator is seeded by chance again afterwards). A reading
// text or a table of characters is given once, whatever Anzahl says. The
// title is the lesson's unless Titel names another. Waits for the lesson's
// lists while they are being built.
TArbeitsblatt ArbeitsblattAusLektion(const TLektionendatei &L, int Anzahl, quint64 Seed, TSeitenformat F = {},
                                     const QString &Titel = QString());

// The sheet as a PEF 2008-1 document (UTF-8): one volume of pages of F's
// size, one section, a page per sheet page and a row per line.
QByteArray PefText(const TArbeitsblatt &Blatt, TSeitenformat F, const QString &Sprache = QStringLiteral("de"));
// The sheet as plain braille text: the lines of each page in Unicode braille,
// a line holding only a form feed between two pages.
QString BrailleText(const TArbeitsblatt &Blatt);

// Both written whole or not at all; Why says what went wrong.
bool WritePef(const TArbeitsblatt &Blatt, TSeitenformat F, const QString &FileName, QString *Why = nullptr);
bool WriteBrailleText(const TArbeitsblatt &Blatt, const QString &FileName, QString *Why = nullptr);

// Print as German braille cells, letter by letter, as the first learning
// material writes: the capital sign before a capital that begins a word,
// dots 4 5 before a word in capitals or a capital standing alone, the number
// sign before a number. A space becomes a blank cell, and so does a
// character the table lacks.
QString BrailleAusDruck(const QString &Druck);
// Cells read back as print through the table, with the signs in front and
// the letter groups of Vollschrift resolved ("⠨⠓⠡⠎" reads "Haus");
// Kurzschrift comes back only letter by letter.
QString DruckAusBraille(const QString &Braille);
