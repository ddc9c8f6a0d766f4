#include "ui/common/ZellenlupeC.h"

#include "app/SettingsC.h"
#include "braille/BrlUniCharC.h"
#include "speech/SpeechC.h"
#include "ui/common/AccessibilityC.h"
#include "ui/common/DisplayHelperC.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace
{
bool IstZelle(QChar C)
{
    return C.unicode() >= 0x2800 && C.unicode() <= 0x28FF;
}

// Where dot N (1..8) sits: column 0 or 1, row 0..3.
QPoint Stelle(int N)
{
    static const QPoint S[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {0, 3}, {1, 3}};
    return S[N - 1];
}
} // namespace

TZellenlupe::TZellenlupe(QWidget *Parent)
    : QWidget(Parent)
{
    // Qt leaves a widget of this name out of what it shows the screen
    // reader (as it does with its own rubber band): the pane beside it says
    // all there is, and the dots drawn here would only be read twice.
    setObjectName(QStringLiteral("qt_rubberband"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TZellenlupe::Follow(QPlainTextEdit *Pane)
{
    if (FPane)
        disconnect(FPane, nullptr, this, nullptr);
    FPane = Pane;
    if (Pane) {
        connect(Pane, &QPlainTextEdit::cursorPositionChanged, this, &TZellenlupe::Update);
        connect(Pane, &QPlainTextEdit::textChanged, this, &TZellenlupe::Update);
    }
    Update();
}

void TZellenlupe::Update()
{
    FZeichen.clear();
    FCaretIndex = -1;
    if (FPane) {
        const QTextCursor C = FPane->textCursor();
        const QString Line = C.block().text();
        const int P = C.positionInBlock();
        if (!Line.isEmpty()) {
            // At the line's end the caret stands after its last character.
            const int At = qMin(P, int(Line.size()) - 1);
            const int From = qMax(0, At - Nachbarn);
            const int To = qMin(int(Line.size()), At + Nachbarn + 1);
            FZeichen = Line.mid(From, To - From);
            FCaretIndex = At - From;
        }
    }
    update();
}

QString TZellenlupe::Druckform(QChar C)
{
    if (C.isSpace() || C == QChar(0x2800))
        return QString();
    if (!IstZelle(C))
        return QString(C);
    TBuc Buc;
    if (!BrlUniChar || !BrlUniChar->FindUniBrl(C, Buc) || Buc.AscChar.unicode() <= 32)
        return QString();
    return BrlUniChar->Sprechnamen().Name(Buc.AscChar);
}

QList<int> TZellenlupe::Punkte(QChar C)
{
    QList<int> P;
    if (!IstZelle(C))
        return P;
    const int Bits = C.unicode() - 0x2800;
    for (int N = 1; N <= 8; ++N)
        if (Bits & (1 << (N - 1)))
            P << N;
    return P;
}

int TZellenlupe::Einheit() const
{
    // A dot position twice the height of the pane's letters: at the
    // largest text size a cell is a hand's breadth on the screen.
    return qMax(12, QFontMetrics(PaneFont()).height());
}

int TZellenlupe::NeededHeight() const
{
    const int U = Einheit();
    // Four rows of dots, the print form and margins.
    return 4 * U + U + QFontMetrics(PaneFont()).height() + U / 2;
}

QSize TZellenlupe::sizeHint() const
{
    const int U = Einheit();
    return {(2 * Nachbarn + 1) * 4 * U, NeededHeight()};
}

void TZellenlupe::paintEvent(QPaintEvent *)
{
    QPainter P(this);
    P.setRenderHint(QPainter::Antialiasing);
    const QColor Back = ToQColor(AktBackColor);
    const QColor Fore = ToQColor(AktFont.Color);
    P.fillRect(rect(), Back);
    if (FZeichen.isEmpty())
        return;

    const int U = Einheit();
    const int Zellbreite = 4 * U; // number, dot, dot, number
    const int Anzahl = int(FZeichen.size());
    // The caret's cell stays in the middle of the panel.
    const int Mitte = width() / 2;
    const int X0 = Mitte - Zellbreite / 2 - FCaretIndex * Zellbreite;
    const int Y0 = U / 4;
    const bool AchtPunkte =
        std::any_of(FZeichen.begin(), FZeichen.end(), [](QChar C) { return IstZelle(C) && C.unicode() >= 0x2840; });
    const int Zeilen = AchtPunkte ? 4 : 3;
    QFont Nummern = PaneFont();
    Nummern.setPixelSize(qMax(8, U * 2 / 5));
    QFont Druck = PaneFont();

    for (int I = 0; I < Anzahl; ++I) {
        const QChar C = FZeichen[I];
        const int X = X0 + I * Zellbreite;
        const QRect Zelle(X, Y0, Zellbreite, Zeilen * U + U / 2);
        if (I == FCaretIndex) {
            // The caret's cell framed.
            P.setPen(QPen(Fore, qMax(2, U / 8)));
            P.setBrush(Qt::NoBrush);
            P.drawRoundedRect(Zelle.adjusted(2, 0, -2, 0), U / 4, U / 4);
        }
        const QList<int> Gesetzt = Punkte(C);
        if (IstZelle(C)) {
            for (int N = 1; N <= (AchtPunkte ? 8 : 6); ++N) {
                const QPoint S = Stelle(N);
                const QPointF Mittelpunkt(X + U + S.x() * U + U / 2.0, Y0 + U / 4.0 + S.y() * U + U / 2.0);
                const qreal R = U * 0.36;
                if (Gesetzt.contains(N)) {
                    P.setPen(Qt::NoPen);
                    P.setBrush(Fore);
                } else {
                    P.setPen(QPen(Fore, qMax(1.0, U / 14.0)));
                    P.setBrush(Qt::NoBrush);
                }
                P.drawEllipse(Mittelpunkt, R, R);
                // The dot's number beside it: left of the left column, right
                // of the right one.
                P.setPen(Fore);
                P.setFont(Nummern);
                const QRectF Feld(S.x() == 0 ? X : X + 3 * U, Mittelpunkt.y() - U / 2.0, U, U);
                P.drawText(Feld, Qt::AlignCenter, QString::number(N));
            }
        } else if (!C.isSpace()) {
            // Print in a braille line: the character itself, large.
            QFont Gross = PaneFont();
            Gross.setPixelSize(2 * U);
            P.setFont(Gross);
            P.setPen(Fore);
            P.drawText(QRect(X, Y0, Zellbreite, Zeilen * U), Qt::AlignCenter, QString(C));
        }
        // The print form under the cell, made smaller when it is long.
        const QString Name = Druckform(C);
        if (!Name.isEmpty()) {
            QFont F = Druck;
            QFontMetrics M(F);
            while (M.horizontalAdvance(Name) > Zellbreite - 4 && F.pointSize() > 6) {
                F.setPointSize(F.pointSize() - 1);
                M = QFontMetrics(F);
            }
            P.setFont(F);
            P.setPen(Fore);
            P.drawText(QRect(X, Zelle.bottom() + U / 4, Zellbreite, QFontMetrics(Druck).height()),
                       Qt::AlignHCenter | Qt::AlignTop, Name);
        }
    }
}

bool ToggleZellenlupe()
{
    Zellenlupe = !Zellenlupe;
    const QString Text = Zellenlupe ? QStringLiteral("Zellenlupe ein") : QStringLiteral("Zellenlupe aus");
    if (IsSapiSpeechEnabled())
        SpeakText(Text, true);
    else
        AnnounceToScreenReader(Text);
    return Zellenlupe;
}
