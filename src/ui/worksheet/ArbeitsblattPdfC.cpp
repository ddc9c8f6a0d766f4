#include "ui/worksheet/ArbeitsblattPdfC.h"

#include "base/FilesHelperC.h"
#include "worksheet/ArbeitsblattC.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace
{

constexpr int Aufloesung = 300; // dots per inch of the painter's coordinates

double Mm(double X)
{
    return X * Aufloesung / 25.4;
}

// Braille as an embosser puts it on paper, in millimetres: the dots of a
// cell 2.5 apart, one cell 6.2 from the next, a dot 1.5 across.
constexpr double Punktabstand = 2.5;
constexpr double Zellabstand = 6.2;
constexpr double Punktdurchmesser = 1.5;
// A cell's height from the top of its first dot to the bottom of its last.
constexpr double Zellhoehe = 2 * Punktabstand + Punktdurchmesser;

// The page: A4 with a margin, a line for the title above, one for the page
// number below.
constexpr double Seitenbreite = 210;
constexpr double Seitenhoehe = 297;
constexpr double Rand = 15;
constexpr double Kopf = 10;
constexpr double Fuss = 10;

const QString Schriftart = QStringLiteral("DejaVu Sans");

QFont Schrift(double Pixel, bool Fett = false)
{
    QFont F(Schriftart);
    F.setPixelSize(qMax(1, qRound(Pixel)));
    F.setBold(Fett);
    // No ligatures: "fi" stays two letters for whoever copies the text.
    F.setStyleStrategy(QFont::PreferNoShaping);
    return F;
}

// How big the braille and the print are: the longest line of the sheet fits
// the width, its fullest page the height; never bigger than on paper.
struct TMasse {
    double Links = Mm(Rand);
    double Breite = Mm(Seitenbreite - 2 * Rand);
    double Oben = Mm(Rand + Kopf);
    double Hoehe = Mm(Seitenhoehe - 2 * Rand - Kopf - Fuss);
    double Zeile = 0; // one braille line with its print
    double Mass = 1;  // the braille's scale
    double Druck = 0; // the print's pixel size

    explicit TMasse(const TArbeitsblatt &Blatt)
    {
        int Zellen = 10;
        int Zeilen = 10;
        for (const TBlattSeite &S : Blatt.Seiten) {
            Zeilen = qMax(Zeilen, int(S.size()));
            for (const TBlattZeile &Z : S)
                Zellen = qMax(Zellen, int(Z.Braille.size()));
        }
        Zeile = qMin(Hoehe / Zeilen, Mm(16));
        Mass = std::min({1.0, Breite / (Zellen * Mm(Zellabstand)), Zeile * 0.5 / Mm(Zellhoehe)});
        Druck = qMin(Mm(4.2), (Zeile - Mass * Mm(Zellhoehe)) * 0.6);
    }
};

void Zelle(QPainter &P, QChar Z, QPointF Ecke, double Mass)
{
    const int Punkte = Z.unicode() - 0x2800;
    // A blank cell stays blank paper, as it does under the fingers.
    if (Punkte <= 0)
        return;
    const double D = Mass * Mm(Punktabstand);
    const double Erhaben = Mass * Mm(Punktdurchmesser);
    const double Flach = Erhaben / 3;
    for (int Punkt = 0; Punkt < 6; ++Punkt) {
        // Dots 1 2 3 down the left, 4 5 6 down the right.
        const QPointF Mitte(Ecke.x() + Erhaben / 2 + (Punkt / 3) * D, Ecke.y() + Erhaben / 2 + (Punkt % 3) * D);
        if (Punkte & (1 << Punkt)) {
            P.setBrush(Qt::black);
            P.drawEllipse(Mitte, Erhaben / 2, Erhaben / 2);
        } else {
            P.setBrush(QColor(0xB0, 0xB0, 0xB0));
            P.drawEllipse(Mitte, Flach / 2, Flach / 2);
        }
    }
}

// The print at Links, Grundlinie; made smaller when it is wider than the
// line.
void Druckzeile(QPainter &P, const QString &Text, double Links, double Grundlinie, double Breite, double Pixel)
{
    QFont F = Schrift(Pixel);
    const double Weite = QFontMetricsF(F, P.device()).horizontalAdvance(Text);
    if (Weite > Breite)
        F = Schrift(qMax(Pixel * 0.4, Pixel * Breite / Weite));
    P.setFont(F);
    P.setPen(Qt::black);
    P.drawText(QPointF(Links, Grundlinie), Text);
}

void Rahmen(QPainter &P, const TArbeitsblatt &Blatt, int Seite, int Seiten)
{
    const double Klein = Mm(3.2);
    P.setFont(Schrift(Klein));
    P.setPen(QColor(0x40, 0x40, 0x40));
    const QRectF Oben(Mm(Rand), Mm(Rand), Mm(Seitenbreite - 2 * Rand), Mm(Kopf - 3));
    P.drawText(Oben, Qt::AlignLeft | Qt::AlignTop, Blatt.Titel);
    const QRectF Unten(Mm(Rand), Mm(Seitenhoehe - Rand - Fuss + 3), Mm(Seitenbreite - 2 * Rand), Mm(Fuss - 3));
    P.drawText(Unten, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Seite %1 von %2").arg(Seite).arg(Seiten));
}

// The answer key's entries page by page, each entry wrapped to the width.
struct TLoesungsseiten {
    static constexpr int Flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    QFont Ueberschrift = Schrift(Mm(6), true);
    QFont Eintrag = Schrift(Mm(4));
    QList<QList<QPair<QString, QRectF>>> Seiten;

    TLoesungsseiten(const TArbeitsblatt &Blatt, QPaintDevice *Geraet)
    {
        if (Blatt.Loesungen.isEmpty())
            return;
        const double Links = Mm(Rand);
        const double Breite = Mm(Seitenbreite - 2 * Rand);
        const double Anfang = Mm(Rand + Kopf) + QFontMetricsF(Ueberschrift, Geraet).height() * 1.8;
        const double Ende = Mm(Seitenhoehe - Rand - Fuss);
        const QFontMetricsF M(Eintrag, Geraet);
        double Y = Ende;
        for (const QString &L : Blatt.Loesungen) {
            const double H = M.boundingRect(QRectF(0, 0, Breite, Ende), Flags, L).height();
            if (Seiten.isEmpty() || (Y + H > Ende && Y > Anfang)) {
                Seiten.emplaceBack();
                Y = Anfang;
            }
            Seiten.last().append({L, QRectF(Links, Y, Breite, H)});
            Y += H + M.height() * 0.4;
        }
    }
};

} // namespace

bool WriteArbeitsblattPdf(const TArbeitsblatt &Blatt, const QString &FileName, QString *Why)
{
    QBuffer Puffer;
    Puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter W(&Puffer);
        W.setResolution(Aufloesung);
        W.setPageSize(QPageSize(QPageSize::A4));
        W.setPageMargins(QMarginsF(0, 0, 0, 0));
        W.setTitle(Blatt.Titel);
        W.setCreator(QStringLiteral("Tastwerk"));

        const TMasse M(Blatt);
        const TLoesungsseiten Loesungen(Blatt, &W);
        const int Seiten = int(Blatt.Seiten.size() + Loesungen.Seiten.size());

        QPainter P;
        if (!P.begin(&W)) {
            if (Why)
                *Why = QStringLiteral("Das PDF kann nicht angelegt werden.");
            return false;
        }
        P.setRenderHint(QPainter::Antialiasing);
        int Seite = 0;
        auto NeueSeite = [&] {
            if (Seite > 0)
                W.newPage();
            ++Seite;
            Rahmen(P, Blatt, Seite, Seiten);
        };

        const double Zellweite = M.Mass * Mm(Zellabstand);
        const double Braillehoehe = M.Mass * Mm(Zellhoehe);
        const double Oberlaenge = QFontMetricsF(Schrift(M.Druck), &W).ascent();
        for (const TBlattSeite &S : Blatt.Seiten) {
            NeueSeite();
            double Y = M.Oben;
            for (const TBlattZeile &Z : S) {
                P.setPen(Qt::NoPen);
                for (qsizetype I = 0; I < Z.Braille.size(); ++I)
                    Zelle(P, Z.Braille[I], QPointF(M.Links + I * Zellweite, Y), M.Mass);
                if (!Z.Druck.isEmpty())
                    Druckzeile(P, Z.Druck, M.Links, Y + Braillehoehe + M.Zeile * 0.06 + Oberlaenge, M.Breite, M.Druck);
                Y += M.Zeile;
            }
        }

        for (const auto &Eintraege : Loesungen.Seiten) {
            NeueSeite();
            P.setPen(Qt::black);
            P.setFont(Loesungen.Ueberschrift);
            P.drawText(QRectF(M.Links, M.Oben, M.Breite, M.Hoehe), Qt::AlignLeft | Qt::AlignTop,
                       QStringLiteral("Lösungen"));
            P.setFont(Loesungen.Eintrag);
            for (const auto &E : Eintraege)
                P.drawText(E.second, TLoesungsseiten::Flags, E.first);
        }
        if (!P.end()) {
            if (Why)
                *Why = QStringLiteral("Das PDF kann nicht fertig geschrieben werden.");
            return false;
        }
    }
    return WriteFileWhole(FileName, Puffer.data(), UserFileWriteAttempts, Why);
}
