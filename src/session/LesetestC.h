#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TLektionendatei;

// The reading test: one text of the learning material, read whole and
// timed, then a few questions on it answered with J (yes) or N (no): "Was
// this word in the text?", for words that were and words of other texts
// that were not. Speed without reading does not count: the time is kept
// only when two thirds of the answers are right.
//     const auto T = MacheLesetest(Texte, 3);   // Texte: LesetestTexte(...)
//     ...                                        // show T->Text, time it
//     const int Richtig = ...;                   // answers == ImText
//     if (LesetestZaehlt(Richtig, T->Fragen.size())) record the time

struct TLesetestFrage {
    QString Wort; // braille cells, as it stands in its text
    bool ImText = false;
};

struct TLesetestText {
    QString Titel;
    QString Text; // braille cells as the exercise window shows it
};

struct TLesetest {
    TLesetestText Text;
    QList<TLesetestFrage> Fragen;
};

// The text lessons of a material that suit a reading test: mostly braille
// and at least MindestWoerter words long, by title.
QList<TLesetestText> LesetestTexte(const QList<TLektionendatei *> &Lektionen, int MindestWoerter = 20);
// The words of a braille text that can be asked: three cells and more, the
// punctuation around them taken off, each once.
QStringList Fragewoerter(const QString &Text);
// A test on a text chosen at random, with Anzahl questions (fewer when the
// texts lack words): yes and no both asked when there are words for both,
// in random order. Empty Text.Text when there is no text.
TLesetest MacheLesetest(const QList<TLesetestText> &Texte, int Anzahl = 3);
// Whether the reading time counts: at least two thirds of at least one
// question answered right.
bool LesetestZaehlt(int Richtig, int Fragen);
