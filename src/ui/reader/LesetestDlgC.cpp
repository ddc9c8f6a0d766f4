#include "ui/reader/LesetestDlgC.h"

#include "app/SettingsC.h"
#include "progress/FortschrittC.h"
#include "sound/SoundsHelperC.h"
#include "speech/SpeechC.h"
#include "ui/common/AccessibilityC.h"
#include "ui/common/DisplayHelperC.h"
#include "ui/common/ModalC.h"
#include "ui/common/SpokenBoxC.h"
#include "ui/common/ZellenlupeC.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace
{
const QString Anleitung = QStringLiteral("Lies den Text ganz. Drücke danach die Eingabetaste.");
} // namespace

TLesetestDlg::TLesetestDlg(QWidget *AOwner, const TLesetest &ATest, int AHelpId)
    : TProgramDialog(AOwner, AHelpId)
    , FTest(ATest)
{
    FStart.start();
    Uhr = [this] { return FStart.elapsed(); };
    setWindowTitle(QStringLiteral("Lesetest: %1").arg(FTest.Text.Titel));
    LbAufgabe = new QLabel(Anleitung, this);
    LbAufgabe->setWordWrap(true);
    Re1 = new QPlainTextEdit(this);
    Re1->setReadOnly(true);
    Re1->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    Re1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Re1->setAccessibleName(QStringLiteral("Lesetext"));
    Re1->setPlainText(FTest.Text.Text);
    Lupe = new TZellenlupe(this);
    Lupe->Follow(Re1);
    Lupe->setVisible(::Zellenlupe);
    BtnFertig = new QPushButton(QStringLiteral("&Fertig"), this);
    BtnJa = new QPushButton(QStringLiteral("&Ja"), this);
    BtnNein = new QPushButton(QStringLiteral("&Nein"), this);
    BtnAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    for (QPushButton *B : {BtnFertig, BtnJa, BtnNein, BtnAbbrechen})
        B->setAutoDefault(false);
    BtnJa->hide();
    BtnNein->hide();
    setTabOrder(Re1, BtnFertig);
    setTabOrder(BtnFertig, BtnJa);
    setTabOrder(BtnJa, BtnNein);
    setTabOrder(BtnNein, BtnAbbrechen);
    connect(BtnFertig, &QPushButton::clicked, this, [this] { Fertig(); });
    connect(BtnJa, &QPushButton::clicked, this, [this] { Antwort(true); });
    connect(BtnNein, &QPushButton::clicked, this, [this] { Antwort(false); });
    connect(BtnAbbrechen, &QPushButton::clicked, this, [this] { done(2); });
    // The time in the background is no reading time.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState State) {
        if (State == Qt::ApplicationActive)
            FMesser.Vordergrund(Uhr());
        else
            FMesser.Hintergrund(Uhr());
    });
    Re1->installEventFilter(this);
}

QString TLesetestDlg::FrageText() const
{
    return QStringLiteral("Frage %1 von %2: Stand dieses Wort im Text? J für ja, N für nein.")
        .arg(FFrage + 1)
        .arg(FTest.Fragen.size());
}

void TLesetestDlg::FormShow()
{
    ApplyDisplaySettings(this);
    FillWorkArea(this);
    LayoutControls();
    CenterOnWorkArea(this);
    Re1->setFocus();
    PlaySoundNr(snDialogOn, SoundsEnabled);
    SpeakTextWhole(Anleitung, IsSapiSpeechEnabled());
    FMesser.ZeileGezeigt(FTest.Text.Text, Uhr());
}

void TLesetestDlg::resizeEvent(QResizeEvent *E)
{
    QDialog::resizeEvent(E);
    LayoutControls();
}

void TLesetestDlg::LayoutControls()
{
    const QFont Font = ToQFont(AktFont);
    const int W = width() - 20;
    const int LabelH = 2 * ControlHeightForFont(Font, LbAufgabe) + 4;
    const int BtnH = ControlHeightForFont(Font, BtnFertig);
    LbAufgabe->setGeometry(10, 10, W, LabelH);
    const int Top = height() - 10 - BtnH;
    const int LupeH = Lupe->isHidden() ? 0 : Lupe->NeededHeight();
    const int PaneTop = LbAufgabe->y() + LabelH + 10;
    Re1->setGeometry(10, PaneTop, W, qMax(20, Top - 10 - PaneTop - (LupeH ? LupeH + 10 : 0)));
    if (LupeH)
        Lupe->setGeometry(10, Re1->y() + Re1->height() + 10, W, LupeH);
    int X = 10;
    for (QPushButton *B : {BtnFertig, BtnJa, BtnNein, BtnAbbrechen}) {
        if (B->isHidden())
            continue;
        const int BtnW = TextWidthForFont(Font, StripAmpersands(B->text()) + QStringLiteral("MM"));
        B->setGeometry(X, Top, BtnW, BtnH);
        X += BtnW + 10;
    }
}

void TLesetestDlg::Fertig()
{
    if (FFrage >= 0)
        return;
    FMesser.Weiter(Uhr());
    if (FTest.Fragen.isEmpty()) {
        accept();
        return;
    }
    BtnFertig->hide();
    BtnJa->show();
    BtnNein->show();
    Re1->setAccessibleName(QStringLiteral("Wort"));
    FFrage = 0;
    ZeigeFrage();
}

void TLesetestDlg::ZeigeFrage()
{
    LayoutControls();
    Re1->setPlainText(FTest.Fragen[FFrage].Wort);
    LbAufgabe->setText(FrageText());
    Re1->setFocus();
    PlaySoundNr(snNextLine, SoundsEnabled);
    // Heard whole over what the screen reader says of the new word.
    if (IsSapiSpeechEnabled())
        SpeakTextWhole(FrageText(), true);
    else
        AnnounceToScreenReader(FrageText());
}

void TLesetestDlg::Antwort(bool Ja)
{
    if (FFrage < 0 || FFrage >= FTest.Fragen.size())
        return;
    const bool Recht = FTest.Fragen[FFrage].ImText == Ja;
    if (Recht)
        ++FRichtig;
    PlaySoundNr(Recht ? snClickTrue : snClickFalse, SoundsEnabled);
    if (++FFrage < FTest.Fragen.size()) {
        ZeigeFrage();
        return;
    }
    accept();
}

bool TLesetestDlg::eventFilter(QObject *Watched, QEvent *E)
{
    if (Watched == Re1 && E->type() == QEvent::KeyPress) {
        auto *K = static_cast<QKeyEvent *>(E);
        const bool Plain = (K->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (Plain && (K->key() == Qt::Key_Return || K->key() == Qt::Key_Enter)) {
            if (FFrage < 0)
                Fertig();
            return true;
        }
        if (Plain && FFrage >= 0 && (K->key() == Qt::Key_J || K->key() == Qt::Key_N)) {
            Antwort(K->key() == Qt::Key_J);
            return true;
        }
        if (K->key() == Qt::Key_F7 && Plain) {
            Lupe->setVisible(ToggleZellenlupe());
            LayoutControls();
            return true;
        }
    }
    return QDialog::eventFilter(Watched, E);
}

QString LesetestErgebnis(const TLesemenge &Menge, int Richtig, int Fragen)
{
    QString S = QStringLiteral("Lesetempo: %1 Wörter pro Minute, %2 Zeichen pro Minute. %3 von %4 Fragen richtig.")
                    .arg(Menge.WoerterProMinute())
                    .arg(Menge.ZeichenProMinute())
                    .arg(Richtig)
                    .arg(Fragen);
    if (Menge.IsEmpty())
        S = QStringLiteral("Der Text war zu schnell beendet, um ein Lesetempo zu messen. %1 von %2 Fragen richtig.")
                .arg(Richtig)
                .arg(Fragen);
    else if (!LesetestZaehlt(Richtig, Fragen))
        S += QStringLiteral(" Das Lesetempo zählt diesmal nicht: Lies genauer, dann zählt es.");
    return S;
}

int ShowLesetest(QWidget *Parent, const TLesetest &Test, int AHelpId)
{
    if (Test.Text.Text.isEmpty()) {
        ShowSpokenBox(QMessageBox::Information, Parent, QStringLiteral("Lesetest"),
                      QStringLiteral("Dieses Lernmaterial hat keinen Text für einen Lesetest."));
        return 2;
    }
    TLesemenge Menge;
    int Richtig = 0;
    const int R = ShowModal([&] { return new TLesetestDlg(Parent, Test, AHelpId); },
                            [&](QDialog *D, int) {
                                auto *T = static_cast<TLesetestDlg *>(D);
                                Menge = T->Menge();
                                Richtig = T->Richtig();
                            },
                            [](const QString &) { return QStringLiteral("Fehler bei LesetestDlg!"); });
    if (R != QDialog::Accepted)
        return R == 0 ? 0 : 2;
    const int Fragen = int(Test.Fragen.size());
    if (!Menge.IsEmpty() && LesetestZaehlt(Richtig, Fragen) && ::Fortschritt) {
        ::Fortschritt->Lesetempo.Record(GetAktLernmaterialName(), QStringLiteral("Lesetest"),
                                        QDateTime::currentDateTime(), Menge);
        ::Fortschritt->SaveFile();
    }
    ShowSpokenBox(QMessageBox::Information, Parent, QStringLiteral("Lesetest"),
                  LesetestErgebnis(Menge, Richtig, Fragen));
    return 1;
}
