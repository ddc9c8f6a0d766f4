#include "ui/worksheet/ArbeitsblattDlgC.h"

#include "app/SettingsC.h"
#include "base/RandomC.h"
#include "help/HelpSystemC.h"
#include "lessons/LektionenC.h"
#include "sound/SoundsHelperC.h"
#include "ui/common/DisplayHelperC.h"
#include "ui/common/LabeledEditC.h"
#include "ui/common/ModalC.h"
#include "ui/common/NumberEditC.h"
#include "ui/common/SpokenBoxC.h"
#include "ui/worksheet/ArbeitsblattPdfC.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

namespace
{
const QString Fenstertitel = QStringLiteral("Arbeitsblatt erstellen");
} // namespace

TArbeitsblattDlg::TArbeitsblattDlg(QWidget *AOwner, const QString &ATitel, bool AUebungen, TMacher AMacher)
    : TProgramDialog(AOwner, THelpSystem::IdArbeitsblatt)
    , FMacher(std::move(AMacher))
    , FUebungen(AUebungen)
{
    setWindowTitle(Fenstertitel);
    LeTitel = new TLabeledEdit(QStringLiteral("&Titel:"), this);
    LeTitel->Edit->setText(ATitel);
    const TSeitenformat Standard;
    LeZellen = new TLabeledEdit(QStringLiteral("&Zellen pro Zeile:"), this);
    LeZellen->Edit->setText(QString::number(Standard.Zellen));
    LeZeilen = new TLabeledEdit(QStringLiteral("Zei&len pro Seite:"), this);
    LeZeilen->Edit->setText(QString::number(Standard.Zeilen));
    LeAnzahl = new TLabeledEdit(QStringLiteral("&Anzahl der Übungen:"), this);
    LeAnzahl->Edit->setText(QStringLiteral("10"));
    LeStartwert = new TLabeledEdit(QStringLiteral("&Startwert:"), this);
    // A start value of its own each time, kept in the window so that the
    // teacher can make the same sheet again.
    LeStartwert->Edit->setText(QString::number(1 + Random(999999)));
    for (TLabeledEdit *E : {LeZellen, LeZeilen, LeAnzahl, LeStartwert})
        PrepareNumberEdit(E, 6);
    LeAnzahl->setVisible(FUebungen);
    LeStartwert->setVisible(FUebungen);
    LeOrdner = new TLabeledEdit(QStringLiteral("&Ordner:"), this);
    LeOrdner->Edit->setText(QDir::toNativeSeparators(StandardOrdner()));
    BtnOrdner = new QPushButton(QStringLiteral("Ordner &wählen..."), this);
    LeName = new TLabeledEdit(QStringLiteral("&Dateiname:"), this);
    LeName->Edit->setText(DateinameAus(ATitel));
    BtnErstellen = new QPushButton(QStringLiteral("&Erstellen"), this);
    BtnAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    BtnErstellen->setDefault(true);
    BtnOrdner->setAutoDefault(false);
    BtnAbbrechen->setAutoDefault(false);
    QWidget *Vorher = LeTitel;
    for (QWidget *W : std::initializer_list<QWidget *>{LeZellen, LeZeilen, LeAnzahl, LeStartwert, LeOrdner, BtnOrdner,
                                                       LeName, BtnErstellen, BtnAbbrechen}) {
        setTabOrder(Vorher, W);
        Vorher = W;
    }
    connect(BtnOrdner, &QPushButton::clicked, this, [this] { OrdnerWaehlen(); });
    connect(BtnErstellen, &QPushButton::clicked, this, [this] {
        if (Erstellen())
            accept();
    });
    connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

QString TArbeitsblattDlg::StandardOrdner()
{
    QString Dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (Dokumente.isEmpty())
        Dokumente = QDir::homePath();
    return QDir(Dokumente).filePath(QStringLiteral("Arbeitsblätter"));
}

QString TArbeitsblattDlg::DateinameAus(const QString &Titel)
{
    QString Name;
    for (QChar C : Titel.trimmed())
        if (C.unicode() >= 32 && !QStringLiteral("\\/:*?\"<>|").contains(C))
            Name += C;
    Name = Name.trimmed();
    while (Name.endsWith(u'.'))
        Name.chop(1);
    return Name.isEmpty() ? QStringLiteral("Arbeitsblatt") : Name;
}

void TArbeitsblattDlg::FormShow()
{
    ApplyDisplaySettings(this);
    LayoutControls();
    CenterOnWorkArea(this);
    LeTitel->Edit->setFocus();
    LeTitel->Edit->selectAll();
    PlaySoundNr(snDialogOn, SoundsEnabled);
}

void TArbeitsblattDlg::resizeEvent(QResizeEvent *E)
{
    QDialog::resizeEvent(E);
    LayoutControls();
}

void TArbeitsblattDlg::LayoutControls()
{
    const QFont Font = ToQFont(AktFont);
    const int H = ControlHeightForFont(Font, LeTitel->Edit);
    const int BtnH = ControlHeightForFont(Font, BtnErstellen);
    const int FeldW = TextWidthForFont(Font, QStringLiteral("M")) * 24;
    int Y = 10;
    for (TLabeledEdit *E : {LeTitel, LeZellen, LeZeilen, LeAnzahl, LeStartwert, LeOrdner}) {
        if (E->isHidden())
            continue;
        E->Place(10, Y, FeldW, H);
        Y += H + 8;
    }
    BtnOrdner->setGeometry(10, Y, TextWidthForFont(Font, StripAmpersands(BtnOrdner->text()) + QStringLiteral("MM")),
                           BtnH);
    Y += BtnH + 8;
    LeName->Place(10, Y, FeldW, H);
    Y += H + 16;
    int X = 10;
    for (QPushButton *B : {BtnErstellen, BtnAbbrechen}) {
        const int W = TextWidthForFont(Font, StripAmpersands(B->text()) + QStringLiteral("MM"));
        B->setGeometry(X, Y, W, BtnH);
        X += W + 10;
    }
    int Breit = X;
    for (TLabeledEdit *E : {LeTitel, LeZellen, LeZeilen, LeAnzahl, LeStartwert, LeOrdner, LeName})
        Breit = qMax(Breit, E->x() + E->width() + 10);
    setMinimumSize(Breit, Y + BtnH + 10);
    if (width() < Breit || height() < Y + BtnH + 10)
        resize(qMax(width(), Breit), qMax(height(), Y + BtnH + 10));
}

void TArbeitsblattDlg::OrdnerWaehlen()
{
    // Qt's own dialog: worked by keyboard and read by the screen reader
    // alike on every desktop.
    const QString Ordner = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Ordner für das Arbeitsblatt"), QDir::fromNativeSeparators(LeOrdner->Edit->text()),
        QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    activateWindow();
    if (!Ordner.isEmpty())
        LeOrdner->Edit->setText(QDir::toNativeSeparators(Ordner));
    LeOrdner->Edit->setFocus();
}

bool TArbeitsblattDlg::Zahl(TLabeledEdit *E, int Min, int Max, int &Wert)
{
    bool Ok = false;
    Wert = E->Edit->text().toInt(&Ok);
    if (Ok && Wert >= Min && Wert <= Max)
        return true;
    ShowSpokenBox(
        QMessageBox::Warning, this, Fenstertitel,
        QStringLiteral("„%1“ muss eine Zahl von %2 bis %3 sein.").arg(E->Edit->accessibleName()).arg(Min).arg(Max));
    activateWindow();
    E->Edit->setFocus();
    E->Edit->selectAll();
    return false;
}

bool TArbeitsblattDlg::Erstellen()
{
    FDateien.clear();
    TSeitenformat F;
    int Anzahl = 1, Startwert = 0;
    if (!Zahl(LeZellen, 10, 80, F.Zellen) || !Zahl(LeZeilen, 5, 60, F.Zeilen))
        return false;
    if (FUebungen && (!Zahl(LeAnzahl, 1, 50, Anzahl) || !Zahl(LeStartwert, 0, 999999, Startwert)))
        return false;
    const QString Name = DateinameAus(LeName->Edit->text());
    const QString Ordner = QDir::fromNativeSeparators(LeOrdner->Edit->text().trimmed());
    if (Ordner.isEmpty() || !QDir().mkpath(Ordner)) {
        ShowSpokenBox(QMessageBox::Warning, this, Fenstertitel,
                      QStringLiteral("Der Ordner „%1“ kann nicht angelegt werden.").arg(LeOrdner->Edit->text()));
        activateWindow();
        LeOrdner->Edit->setFocus();
        return false;
    }
    const QDir Dir(Ordner);
    const QStringList Dateien{Dir.filePath(Name + QStringLiteral(".pef")), Dir.filePath(Name + QStringLiteral(".txt")),
                              Dir.filePath(Name + QStringLiteral(".pdf"))};
    QStringList Vorhanden;
    for (const QString &D : Dateien)
        if (QFileInfo::exists(D))
            Vorhanden << QFileInfo(D).fileName();
    if (!Vorhanden.isEmpty()) {
        const QString Frage = Vorhanden.size() == 1
                                  ? QStringLiteral("Die Datei „%1“ gibt es schon. Ersetzen?").arg(Vorhanden.first())
                                  : QStringLiteral("Die Dateien „%1“ gibt es schon. Ersetzen?")
                                        .arg(Vorhanden.join(QStringLiteral("“, „")));
        const auto Antwort = AskSpoken(this, Fenstertitel, Frage, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        activateWindow();
        if (Antwort != QMessageBox::Yes) {
            LeName->Edit->setFocus();
            return false;
        }
    }

    const TArbeitsblatt Blatt = FMacher(LeTitel->Edit->text().trimmed(), F, Anzahl, quint64(Startwert));
    QString Why;
    bool Ok = WritePef(Blatt, F, Dateien[0], &Why) && WriteBrailleText(Blatt, Dateien[1], &Why) &&
              WriteArbeitsblattPdf(Blatt, Dateien[2], &Why);
    if (!Ok) {
        ShowSpokenBox(QMessageBox::Warning, this, Fenstertitel,
                      QStringLiteral("Das Arbeitsblatt konnte nicht geschrieben werden: %1").arg(Why));
        activateWindow();
        return false;
    }
    FDateien = Dateien;
    ShowSpokenBox(QMessageBox::Information, this, Fenstertitel,
                  QStringLiteral("Das Arbeitsblatt ist fertig: %1, %2 und %3 im Ordner %4.")
                      .arg(QFileInfo(Dateien[0]).fileName(), QFileInfo(Dateien[1]).fileName(),
                           QFileInfo(Dateien[2]).fileName(), QDir::toNativeSeparators(Ordner)));
    return true;
}

namespace
{
int Zeige(QWidget *Parent, const QString &Titel, bool Uebungen, TArbeitsblattDlg::TMacher Macher)
{
    return ShowModal([&] { return new TArbeitsblattDlg(Parent, Titel, Uebungen, Macher); }, nullptr,
                     [](const QString &) { return QStringLiteral("Fehler bei ArbeitsblattDlg!"); });
}
} // namespace

int ShowArbeitsblattAusText(QWidget *Parent, const QString &Name, const QString &Brailletext)
{
    QString Titel = QFileInfo(Name).completeBaseName();
    if (Titel.isEmpty())
        Titel = QStringLiteral("Arbeitsblatt");
    return Zeige(Parent, Titel, false, [Brailletext](const QString &T, TSeitenformat F, int, quint64) {
        return ArbeitsblattAusBrailletext(T, Brailletext, F);
    });
}

int ShowArbeitsblattAusLektion(QWidget *Parent, const TLektionendatei &Lektion)
{
    const TLektionendatei *L = &Lektion;
    return Zeige(Parent, Lektion.Titel(), true, [L](const QString &T, TSeitenformat F, int Anzahl, quint64 Seed) {
        return ArbeitsblattAusLektion(*L, Anzahl, Seed, F, T);
    });
}
