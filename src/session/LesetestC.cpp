#include "session/LesetestC.h"

#include "base/MemoC.h"
#include "base/RandomC.h"
#include "exercise/ExerciseC.h"
#include "lessons/LektionenC.h"
#include "progress/LesetempoC.h"

#include <algorithm>

namespace
{
// Punctuation and quotes of German braille around a word.
bool IstSatzzeichen(QChar C)
{
    static const QString Zeichen = QStringLiteral("⠂⠆⠒⠄⠖⠢⠦⠴⠶⠤");
    return Zeichen.contains(C);
}

bool IstTrenner(QChar C)
{
    return C.isSpace() || C == QChar(0x2800);
}

template <typename T> void Mische(QList<T> &L)
{
    for (qsizetype I = L.size() - 1; I > 0; --I)
        L.swapItemsAt(I, Random(int(I + 1)));
}
} // namespace

QList<TLesetestText> LesetestTexte(const QList<TLektionendatei *> &Lektionen, int MindestWoerter)
{
    QList<TLesetestText> Texte;
    for (TLektionendatei *L : Lektionen) {
        if (!L || L->Typ() != atText)
            continue;
        TExercise E;
        E.Next(L->Settings(), atText);
        const QString Text = E.Memo.Text();
        // Only what counts as braille reading, at a length worth timing.
        TLesetempoMesser Probe;
        Probe.ZeileGezeigt(Text, 0);
        Probe.Weiter(TLesetempoMesser::KuerzesteZeile);
        if (!Probe.HatMessung() || Probe.Summe().Woerter < MindestWoerter)
            continue;
        Texte.append({L->Titel(), Text});
    }
    std::sort(Texte.begin(), Texte.end(),
              [](const TLesetestText &A, const TLesetestText &B) { return A.Titel < B.Titel; });
    return Texte;
}

QStringList Fragewoerter(const QString &Text)
{
    QStringList Woerter;
    QString Wort;
    auto Nimm = [&] {
        qsizetype A = 0, E = Wort.size();
        while (A < E && IstSatzzeichen(Wort[A]))
            ++A;
        while (E > A && IstSatzzeichen(Wort[E - 1]))
            --E;
        const QString W = Wort.mid(A, E - A);
        const bool NurZellen =
            std::all_of(W.begin(), W.end(), [](QChar C) { return C.unicode() > 0x2800 && C.unicode() <= 0x28FF; });
        if (W.size() >= 3 && NurZellen && !Woerter.contains(W))
            Woerter << W;
        Wort.clear();
    };
    for (QChar C : Text) {
        if (IstTrenner(C))
            Nimm();
        else
            Wort += C;
    }
    Nimm();
    return Woerter;
}

TLesetest MacheLesetest(const QList<TLesetestText> &Texte, int Anzahl)
{
    TLesetest T;
    if (Texte.isEmpty() || Anzahl < 1)
        return T;
    const int Nr = Random(int(Texte.size()));
    T.Text = Texte[Nr];
    QStringList Ja = Fragewoerter(T.Text.Text);
    QStringList Nein;
    for (int I = 0; I < Texte.size(); ++I)
        if (I != Nr)
            for (const QString &W : Fragewoerter(Texte[I].Text))
                if (!Ja.contains(W) && !Nein.contains(W) && !T.Text.Text.contains(W))
                    Nein << W;
    Mische(Ja);
    Mische(Nein);
    // Yes and no both, the rest of either kind at random.
    int J = 0, N = 0;
    while (T.Fragen.size() < Anzahl) {
        const bool HatJa = J < Ja.size(), HatNein = N < Nein.size();
        if (!HatJa && !HatNein)
            break;
        bool NimmJa = Random(2) == 0;
        if (!HatNein || (HatJa && J == 0 && N > 0))
            NimmJa = true;
        else if (!HatJa || (N == 0 && J > 0))
            NimmJa = false;
        if (NimmJa)
            T.Fragen.append({Ja[J++], true});
        else
            T.Fragen.append({Nein[N++], false});
    }
    Mische(T.Fragen);
    return T;
}

bool LesetestZaehlt(int Richtig, int Fragen)
{
    return Fragen > 0 && Richtig > 0 && 3 * Richtig >= 2 * Fragen;
}
