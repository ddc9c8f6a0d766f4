#include "base/LogC.h"
#include "base/PathsC.h"
#include "braille/BrlUniCharC.h"
#include "content/DatenC.h"
#include "lessons/LektionenC.h"
#include "ui/worksheet/ArbeitsblattPdfC.h"
#include "worksheet/ArbeitsblattC.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// What a poppler tool prints; empty, and Fehler set, when it fails.
QString Poppler(const QString &Programm, const QStringList &Argumente, QString &Fehler)
{
    QProcess P;
    P.start(Programm, Argumente);
    if (!P.waitForFinished(30000)) {
        Fehler = Programm + QStringLiteral(" did not run: ") + P.errorString();
        return QString();
    }
    if (P.exitCode() != 0) {
        Fehler = Programm + QStringLiteral(": ") + QString::fromUtf8(P.readAllStandardError());
        return QString();
    }
    return QString::fromUtf8(P.readAllStandardOutput());
}

} // namespace

// The worksheet as the sighted teacher gets it: a PDF whose pages show the
// braille as dots with the print under it, then the answer key, read back
// with poppler's tools.
class tst_ArbeitsblattPdf : public QObject
{
    Q_OBJECT

    QTemporaryDir FUser;
    QTemporaryDir FAus;
    TBrlUniChar FTable;
    TLog FLog{nullptr, QString()};

private slots:
    void initTestCase()
    {
        QVERIFY(FUser.isValid() && FAus.isValid());
        InitPaths(QStringLiteral(TASTWERK_SHARE), QStringLiteral("test"), FUser.path());
        QVERIFY(FTable.LoadFile());
        BrlUniChar = &FTable;
        InstallLog(&FLog);
        SetLernmaterialPath(QStringLiteral("Lernmaterial-1"));
    }
    void cleanupTestCase()
    {
        BrlUniChar = nullptr;
        InstallLog(nullptr);
    }

    void pagesPrintAndDots()
    {
        TDaten Daten;
        QVERIFY(Daten.LoadFiles());
        const TLektionendatei L(
            nullptr, TFileInfo::Create(LernmaterialPath + QStringLiteral("07 Grossbuchstaben/14 Lueckentext.lek")),
            &Daten);
        const TArbeitsblatt B = ArbeitsblattAusLektion(L, 6, 4, {40, 10});
        QVERIFY(B.Seiten.size() >= 2);
        const QString Pdf = FAus.filePath(QStringLiteral("Blatt.pdf"));
        QString Fehler;
        QVERIFY2(WriteArbeitsblattPdf(B, Pdf, &Fehler), qPrintable(Fehler));

        // A page for each page of the sheet, one for the short answer key.
        const QString Info = Poppler(QStringLiteral("pdfinfo"), {Pdf}, Fehler);
        QVERIFY2(Fehler.isEmpty(), qPrintable(Fehler));
        const QRegularExpressionMatch Seiten = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Info);
        QVERIFY2(Seiten.hasMatch(), qPrintable(Info));
        QCOMPARE(Seiten.captured(1).toInt(), int(B.Seiten.size()) + 1);

        // The print is text: every line's print, the tasks, the key.
        const QString Text =
            Poppler(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), Pdf, QStringLiteral("-")}, Fehler)
                .simplified();
        QVERIFY2(Fehler.isEmpty(), qPrintable(Fehler));
        for (const TBlattSeite &S : B.Seiten)
            for (const TBlattZeile &Z : S)
                QVERIFY2(Text.contains(Z.Druck.simplified()), qPrintable(Z.Druck));
        QVERIFY(Text.contains(QStringLiteral("Lösungen")));
        QVERIFY2(Text.contains(B.Loesungen.first().simplified()), qPrintable(B.Loesungen.first()));
        QVERIFY(Text.contains(QStringLiteral("Seite 1 von %1").arg(B.Seiten.size() + 1)));

        // The dots are drawn.
        const QString Bild = FAus.filePath(QStringLiteral("Seite1"));
        Poppler(QStringLiteral("pdftoppm"),
                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"),
                 QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), Pdf,
                 Bild},
                Fehler);
        QVERIFY2(Fehler.isEmpty(), qPrintable(Fehler));
        const QImage I(Bild + QStringLiteral(".png"));
        QVERIFY(!I.isNull());
        int Dunkel = 0;
        for (int Y = 0; Y < I.height(); ++Y)
            for (int X = 0; X < I.width(); ++X)
                Dunkel += qGray(I.pixel(X, Y)) < 96 ? 1 : 0;
        QVERIFY2(Dunkel > 200, qPrintable(QString::number(Dunkel)));
    }

    void unwritableFolderIsTold()
    {
        const TArbeitsblatt B = ArbeitsblattAusBrailletext(QStringLiteral("Ei"), QStringLiteral("⠁"));
        const QString Datei = FAus.filePath(QStringLiteral("fehlt/Blatt.pdf"));
        QString Fehler;
        QVERIFY(!WriteArbeitsblattPdf(B, Datei, &Fehler));
        QVERIFY(!Fehler.isEmpty());
        QVERIFY(!QFileInfo::exists(Datei));
    }
};

QTEST_MAIN(tst_ArbeitsblattPdf)
#include "tst_ArbeitsblattPdf.moc"
