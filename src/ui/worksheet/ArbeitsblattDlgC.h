#pragma once

#include "ui/common/ProgramDialogC.h"
#include "worksheet/ArbeitsblattC.h"

#include <functional>

class QPushButton;
class TLabeledEdit;
class TLektionendatei;

// The window "Arbeitsblatt erstellen": the teacher names the sheet, chooses
// the embosser's page (cells per line, lines per page), for a lesson how
// many exercises and the start value that makes the same sheet again, and
// the folder and file name. "Erstellen" writes three files of that name:
// .pef for the embosser, .txt as plain braille and .pdf for the sighted
// teacher with the answer key.
class TArbeitsblattDlg : public TProgramDialog
{
    Q_OBJECT

public:
    // Makes the sheet from what the window holds: title, page, number of
    // exercises and start value.
    using TMacher = std::function<TArbeitsblatt(const QString &Titel, TSeitenformat F, int Anzahl, quint64 Seed)>;

    TArbeitsblattDlg(QWidget *AOwner, const QString &ATitel, bool AUebungen, TMacher AMacher);

    TLabeledEdit *LeTitel;
    TLabeledEdit *LeZellen;
    TLabeledEdit *LeZeilen;
    TLabeledEdit *LeAnzahl;    // hidden for a text
    TLabeledEdit *LeStartwert; // hidden for a text
    TLabeledEdit *LeOrdner;
    QPushButton *BtnOrdner;
    TLabeledEdit *LeName;
    QPushButton *BtnErstellen;
    QPushButton *BtnAbbrechen;

    // The folder sheets go to unless the teacher picks another: the
    // documents folder's "Arbeitsblätter".
    static QString StandardOrdner();
    // A file name made of a title: what no file name can hold left out.
    static QString DateinameAus(const QString &Titel);

    // Checks the fields and writes the files; false (and told) when a field
    // is out of range, the teacher keeps a file, or writing fails.
    bool Erstellen();
    // The files written by the last Erstellen: .pef, .txt, .pdf.
    const QStringList &Dateien() const { return FDateien; }

protected:
    void FormShow() override;
    void resizeEvent(QResizeEvent *E) override;

private:
    void LayoutControls();
    void OrdnerWaehlen();
    // The number of a field within Min..Max, else told and focused.
    bool Zahl(TLabeledEdit *E, int Min, int Max, int &Wert);

    TMacher FMacher;
    bool FUebungen;
    QStringList FDateien;
};

// The windows' ways in: a BraillePad text, a lesson's exercises.
int ShowArbeitsblattAusText(QWidget *Parent, const QString &Name, const QString &Brailletext);
int ShowArbeitsblattAusLektion(QWidget *Parent, const TLektionendatei &Lektion);
