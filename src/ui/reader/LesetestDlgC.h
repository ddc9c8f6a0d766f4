#pragma once

#include "progress/LesetempoC.h"
#include "session/LesetestC.h"
#include "ui/common/ProgramDialogC.h"

#include <QElapsedTimer>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TZellenlupe;

// The reading test window: first the text, read whole while the time runs
// (not while the program is in the background); Enter or "Fertig" ends the
// reading. Then the questions one by one in the same pane, a braille word
// each, answered with J or N. Accepted (1) when every question is answered;
// the result is then in Menge() and Richtig().
class TLesetestDlg : public TProgramDialog
{
    Q_OBJECT

public:
    TLesetestDlg(QWidget *AOwner, const TLesetest &ATest, int AHelpId);

    QLabel *LbAufgabe;
    QPlainTextEdit *Re1;
    TZellenlupe *Lupe;
    QPushButton *BtnFertig;
    QPushButton *BtnJa;
    QPushButton *BtnNein;
    QPushButton *BtnAbbrechen;

    // Reading: -1; then the question shown (0-based).
    int Frage() const { return FFrage; }
    const TLesemenge &Menge() const { return FMesser.Summe(); }
    int Richtig() const { return FRichtig; }
    // "Frage 1 von 3: Stand dieses Wort im Text? J für ja, N für nein."
    QString FrageText() const;
    // A clock for the tests; the window's own runs from its start.
    std::function<qint64()> Uhr;

    // Esc and the window's close: cancelled (2), nothing recorded.
    void reject() override { done(2); }

protected:
    void FormShow() override;
    void resizeEvent(QResizeEvent *E) override;
    bool eventFilter(QObject *Watched, QEvent *E) override;

private:
    void LayoutControls();
    void Fertig();
    void Antwort(bool Ja);
    void ZeigeFrage();

    TLesetest FTest;
    TLesetempoMesser FMesser;
    QElapsedTimer FStart;
    int FFrage = -1;
    int FRichtig = 0;
};

// Runs a reading test on a text of the current material and records the
// speed when enough answers were right; tells the result. 0 when the window
// failed, 2 when cancelled, 1 otherwise.
int ShowLesetest(QWidget *Parent, const TLesetest &Test, int AHelpId);
// The result as said and shown at the end.
QString LesetestErgebnis(const TLesemenge &Menge, int Richtig, int Fragen);
