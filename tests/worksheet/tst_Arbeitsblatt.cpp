#include "base/LogC.h"
#include "base/PathsC.h"
#include "base/RandomC.h"
#include "braille/BrlUniCharC.h"
#include "content/DatenC.h"
#include "exercise/DatenPartsC.h"
#include "exercise/ExerciseC.h"
#include "lessons/LektionenC.h"
#include "worksheet/ArbeitsblattC.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>
#include <memory>

namespace
{

const QChar Leer(0x2800);

// The sheet's lines, braille or print, page after page, "\f" between pages.
QStringList Zeilen(const TArbeitsblatt &B, bool Druck = false)
{
    QStringList R;
    for (qsizetype S = 0; S < B.Seiten.size(); ++S) {
        if (S > 0)
            R << QStringLiteral("\f");
        for (const TBlattZeile &Z : B.Seiten[S])
            R << (Druck ? Z.Druck : Z.Braille);
    }
    return R;
}

// Line L of exercise A, its task line being line 1.
TBlattZeile ZeileDerAufgabe(const TArbeitsblatt &B, int A, int L)
{
    qsizetype S = B.Aufgaben[A].Seite;
    qsizetype Z = B.Aufgaben[A].Zeile + L - 1;
    while (S < B.Seiten.size() && Z >= B.Seiten[S].size()) {
        Z -= B.Seiten[S].size();
        ++S;
    }
    return B.Seiten.value(S).value(Z);
}

QString OhneEndleerzellen(QString S)
{
    while (S.endsWith(Leer))
        S.chop(1);
    return S;
}

// What every sheet keeps to: no line wider and no page longer than the
// page allows, only the cells of six-dot braille, and every exercise that
// fits on a page on one page.
void PasstAufSeiten(const TArbeitsblatt &B, TSeitenformat F)
{
    for (const TBlattSeite &S : B.Seiten) {
        QVERIFY2(S.size() <= F.Zeilen, qPrintable(QString::number(S.size())));
        for (const TBlattZeile &Z : S) {
            QVERIFY2(Z.Braille.size() <= F.Zellen, qPrintable(Z.Braille));
            for (QChar C : Z.Braille)
                QVERIFY2(C.unicode() >= 0x2800 && C.unicode() <= 0x283F, qPrintable(Z.Braille));
        }
    }
    for (const TBlattAufgabe &A : B.Aufgaben)
        if (A.Zeilen <= F.Zeilen)
            QVERIFY2(A.Zeile + A.Zeilen <= B.Seiten[A.Seite].size(), qPrintable(A.Druck));
}

// The cells at the places the answer key names for exercise A.
QStringList ZellenDerStellen(const TArbeitsblatt &B, int A)
{
    static const QRegularExpression Zeile(QStringLiteral("Zeile (\\d+): Zeichen ([0-9, bisund]+)"));
    static const QRegularExpression Bereich(QStringLiteral("(\\d+)(?: bis (\\d+))?"));
    QStringList R;
    for (auto Z = Zeile.globalMatch(B.Loesungen[A]); Z.hasNext();) {
        const QRegularExpressionMatch M = Z.next();
        const QString Braille = ZeileDerAufgabe(B, A, M.captured(1).toInt()).Braille;
        for (auto N = Bereich.globalMatch(M.captured(2)); N.hasNext();) {
            const QRegularExpressionMatch Teil = N.next();
            const int Von = Teil.captured(1).toInt();
            const int Bis = Teil.captured(2).isEmpty() ? Von : Teil.captured(2).toInt();
            R << Braille.mid(Von - 1, Bis - Von + 1);
        }
    }
    R.sort();
    return R;
}

} // namespace

// Worksheets: lines and pages for the embosser, the print under the braille,
// a lesson's exercises with their answer key, and the PEF and plain braille
// files.
class tst_Arbeitsblatt : public QObject
{
    Q_OBJECT

    QTemporaryDir FUser;
    TBrlUniChar FTable;
    TLog FLog{nullptr, QString()};
    TDaten FDaten;

    std::unique_ptr<TLektionendatei> Lektion(const QString &Datei)
    {
        return std::make_unique<TLektionendatei>(nullptr, TFileInfo::Create(LernmaterialPath + Datei), &FDaten);
    }

    // The exercises of a sheet made once more, as the sheet makes them.
    static void Uebungen(const TLektionendatei &L, int Anzahl, quint64 Seed, int Zellen,
                         const std::function<void(int, const TExercise &)> &Pruefe)
    {
        RandSeed(Seed);
        DatenParts() = TDatenParts();
        TExercise E;
        E.Zeilenbreite = {Zellen, Zellen};
        for (int N = 0; N < Anzahl; ++N) {
            E.Next(L.Settings(), L.Typ());
            Pruefe(N, E);
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(FUser.isValid());
        InitPaths(QStringLiteral(TASTWERK_SHARE), QStringLiteral("test"), FUser.path());
        QVERIFY(FTable.LoadFile());
        BrlUniChar = &FTable;
        InstallLog(&FLog);
        SetLernmaterialPath(QStringLiteral("Lernmaterial-1"));
        QVERIFY(FDaten.LoadFiles());
    }
    void cleanupTestCase()
    {
        BrlUniChar = nullptr;
        InstallLog(nullptr);
    }
    void init() { FLog.Clear(); }

    void layout_data()
    {
        QTest::addColumn<int>("Zellen");
        QTest::addColumn<int>("Seitenzeilen");
        QTest::addColumn<QString>("Titel");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QStringList>("Braille");
        QTest::addColumn<QStringList>("Druck");
        QTest::newRow("broken at the spaces")
            << 10 << 25 << ""
            << "⠁⠃⠉ ⠙⠑⠋⠛ ⠓⠊⠚ ⠅⠇⠍⠝⠕⠏" << QStringList{"⠁⠃⠉⠀⠙⠑⠋⠛", "⠓⠊⠚⠀⠅⠇⠍⠝⠕⠏"} << QStringList{"abc defg", "hij klmnop"};
        QTest::newRow("a word as long as the line") << 4 << 25 << ""
                                                    << "⠁⠃⠉⠙ ⠑" << QStringList{"⠁⠃⠉⠙", "⠑"} << QStringList{"abcd", "e"};
        QTest::newRow("a word longer than the line is cut, its print under the first piece")
            << 4 << 25 << ""
            << "⠁ ⠃⠉⠙⠑⠋⠛⠓⠊⠚ ⠅" << QStringList{"⠁", "⠃⠉⠙⠑", "⠋⠛⠓⠊", "⠚⠀⠅"} << QStringList{"a", "bcdefghij", "", "k"};
        QTest::newRow("blanks between words kept") << 10 << 25 << ""
                                                   << "⠁  ⠃" << QStringList{"⠁⠀⠀⠃"} << QStringList{"a b"};
        QTest::newRow("lines per page") << 10 << 2 << ""
                                        << "⠁\n⠃\r\n⠉\n⠙\n⠑" << QStringList{"⠁", "⠃", "\f", "⠉", "⠙", "\f", "⠑"}
                                        << QStringList{"a", "b", "\f", "c", "d", "\f", "e"};
        QTest::newRow("an empty line stays") << 10 << 25 << ""
                                             << "⠁\n\n⠃" << QStringList{"⠁", "", "⠃"} << QStringList{"a", "", "b"};
        QTest::newRow("the title first, a blank line after it")
            << 10 << 25 << "Ei"
            << "⠁" << QStringList{"⠨⠑⠊", "", "⠁"} << QStringList{"Ei", "", "a"};
    }
    void layout()
    {
        QFETCH(int, Zellen);
        QFETCH(int, Seitenzeilen);
        QFETCH(QString, Titel);
        QFETCH(QString, Text);
        QFETCH(QStringList, Braille);
        QFETCH(QStringList, Druck);
        const TSeitenformat F{Zellen, Seitenzeilen};
        const TArbeitsblatt B = ArbeitsblattAusBrailletext(Titel, Text, F);
        QCOMPARE(Zeilen(B), Braille);
        QCOMPARE(Zeilen(B, true), Druck);
        PasstAufSeiten(B, F);
        QVERIFY(B.Aufgaben.isEmpty());
        QVERIFY(B.Loesungen.isEmpty());
    }

    void exercisesStayOnOnePage_data()
    {
        QTest::addColumn<int>("Seitenzeilen");
        QTest::addColumn<QList<int>>("Laengen"); // lines of each exercise, its task line among them
        QTest::addColumn<QList<int>>("Seiten");
        QTest::addColumn<QList<int>>("Anfaenge");
        QTest::newRow("after the title and a blank line") << 5 << QList<int>{2} << QList<int>{0} << QList<int>{2};
        QTest::newRow("to the next page rather than across")
            << 5 << QList<int>{2, 3, 3} << QList<int>{0, 1, 2} << QList<int>{2, 0, 0};
        QTest::newRow("filling a page to its last line")
            << 7 << QList<int>{2, 2} << QList<int>{0, 0} << QList<int>{2, 5};
        QTest::newRow("longer than a page: on where it is") << 4 << QList<int>{6} << QList<int>{0} << QList<int>{2};
    }
    void exercisesStayOnOnePage()
    {
        QFETCH(int, Seitenzeilen);
        QFETCH(QList<int>, Laengen);
        QFETCH(QList<int>, Seiten);
        QFETCH(QList<int>, Anfaenge);
        QList<QStringList> Uebungen;
        for (int N : Laengen)
            Uebungen.append(QStringList{QStringLiteral("⠁")} + QStringList(N - 1, QStringLiteral("⠃")));
        const TSeitenformat F{10, Seitenzeilen};
        const TArbeitsblatt B = ArbeitsblattAusUebungen(QStringLiteral("T"), Uebungen, F);
        PasstAufSeiten(B, F);
        QCOMPARE(B.Aufgaben.size(), Laengen.size());
        for (int I = 0; I < Laengen.size(); ++I) {
            QCOMPARE(B.Aufgaben[I].Seite, Seiten[I]);
            QCOMPARE(B.Aufgaben[I].Zeile, Anfaenge[I]);
            QCOMPARE(B.Aufgaben[I].Zeilen, Laengen[I]);
            // Numbered, in braille too.
            QCOMPARE(B.Aufgaben[I].Druck, QStringLiteral("%1. a").arg(I + 1));
            QCOMPARE(ZeileDerAufgabe(B, I, 1).Braille, BrailleAusDruck(QStringLiteral("%1. a").arg(I + 1)));
        }
    }

    void printAndBraille_data()
    {
        QTest::addColumn<QString>("Druck");
        QTest::addColumn<QString>("Braille");
        QTest::addColumn<bool>("Hin");     // print gives these cells
        QTest::addColumn<bool>("Zurueck"); // the cells read back as this print
        QTest::newRow("capital sign") << "Haus"
                                      << "⠨⠓⠁⠥⠎" << true << true;
        QTest::newRow("word in capitals") << "ICE"
                                          << "⠘⠊⠉⠑" << true << true;
        QTest::newRow("capital standing alone") << "Vitamin A"
                                                << "⠨⠧⠊⠞⠁⠍⠊⠝⠀⠘⠁" << true << true;
        QTest::newRow("number with a decimal comma") << "3,50"
                                                     << "⠼⠉⠂⠑⠚" << true << true;
        QTest::newRow("letter after a number") << "5b"
                                               << "⠼⠑⠠⠃" << true << true;
        QTest::newRow("quotation marks") << "„Ja“"
                                         << "⠦⠨⠚⠁⠴" << true << true;
        QTest::newRow("letter group of Vollschrift, read back") << "Haus"
                                                                << "⠨⠓⠡⠎" << false << true;
        QTest::newRow("a character the table lacks becomes a blank cell") << "a+b"
                                                                          << "⠁⠀⠃" << true << false;
    }
    void printAndBraille()
    {
        QFETCH(QString, Druck);
        QFETCH(QString, Braille);
        QFETCH(bool, Hin);
        QFETCH(bool, Zurueck);
        if (Hin)
            QCOMPARE(BrailleAusDruck(Druck), Braille);
        if (Zurueck)
            QCOMPARE(DruckAusBraille(Braille), Druck);
    }

    void lessonSheets_data()
    {
        QTest::addColumn<QString>("Datei");
        QTest::addColumn<int>("Aufgaben");
        QTest::newRow("reading text, once") << "01 Buchstaben a bis j/22 Lesetext Die Feige.lek" << 1;
        QTest::newRow("table of characters, once") << "01 Buchstaben a bis j/04 Schnellkurs a bis e.lek" << 1;
        QTest::newRow("reading words") << "01 Buchstaben a bis j/13 Woerter lesen.lek" << 6;
        QTest::newRow("finding figures") << "01 Buchstaben a bis j/03 Figuren ertasten.lek" << 6;
        QTest::newRow("error search") << "07 Grossbuchstaben/13 Fehler suchen.lek" << 6;
        QTest::newRow("typing word groups") << "01 Buchstaben a bis j/19 Wortgruppen tippen.lek" << 6;
        QTest::newRow("gap text") << "07 Grossbuchstaben/14 Lueckentext.lek" << 6;
    }
    void lessonSheets()
    {
        QFETCH(QString, Datei);
        QFETCH(int, Aufgaben);
        const auto L = Lektion(Datei);
        const TSeitenformat F{32, 12};
        const TArbeitsblatt B = ArbeitsblattAusLektion(*L, 6, 5, F);
        RandSeed(99);
        QVERIFY(ArbeitsblattAusLektion(*L, 6, 5, F) == B);
        if (Aufgaben > 1)
            QVERIFY(ArbeitsblattAusLektion(*L, 6, 6, F) != B);

        PasstAufSeiten(B, F);
        QCOMPARE(B.Titel, L->Titel());
        QVERIFY(L->Titel().startsWith(B.Seiten[0][0].Druck));
        QCOMPARE(B.Aufgaben.size(), Aufgaben);
        QCOMPARE(B.Loesungen.size(), Aufgaben);
        for (int I = 0; I < Aufgaben; ++I) {
            const QString Nr = QStringLiteral("%1. ").arg(I + 1);
            QVERIFY2(B.Aufgaben[I].Druck.startsWith(Nr), qPrintable(B.Aufgaben[I].Druck));
            QVERIFY2(B.Loesungen[I].startsWith(Nr) && B.Loesungen[I].size() > Nr.size(), qPrintable(B.Loesungen[I]));
            QVERIFY(B.Aufgaben[I].Druck.startsWith(ZeileDerAufgabe(B, I, 1).Druck));
        }
        QCOMPARE(FLog.Strings(), QStringList());
    }

    void typingKey_data()
    {
        QTest::addColumn<QString>("Datei");
        QTest::newRow("words") << "01 Buchstaben a bis j/14 Woerter tippen.lek";
        QTest::newRow("capital letters, several times") << "07 Grossbuchstaben/05 Grosse Buchstaben tippen.lek";
        QTest::newRow("gap text") << "07 Grossbuchstaben/14 Lueckentext.lek";
        QTest::newRow("bridge words") << "07 Grossbuchstaben/15 Brueckenwoerter.lek";
    }
    void typingKey()
    {
        QFETCH(QString, Datei);
        const auto L = Lektion(Datei);
        const TSeitenformat F;
        const TArbeitsblatt B = ArbeitsblattAusLektion(*L, 5, 11, F);
        QCOMPARE(B.Loesungen.size(), 5);
        Uebungen(*L, 5, 11, F.Zellen, [&](int N, const TExercise &E) {
            QVERIFY(E.TippenPos.Count() > 0);
            QString Zeilen;
            for (int I = 2; I <= B.Aufgaben[N].Zeilen; ++I)
                Zeilen += ZeileDerAufgabe(B, N, I).Braille + u'\n';
            for (const TTippenPos::TPos &P : E.TippenPos.FPos) {
                const QString Antwort = P.FTypeText.first();
                QVERIFY2(B.Loesungen[N].contains(Antwort), qPrintable(B.Loesungen[N] + " / " + Antwort));
                // Room to write it, between the brackets the window shows.
                const QString Luecke = u'⠶' + QString(qMax(3, int(Antwort.size())), Leer) + u'⠶';
                QVERIFY2(Zeilen.contains(Luecke), qPrintable(Zeilen));
            }
        });
    }

    void findingKey_data()
    {
        QTest::addColumn<QString>("Datei");
        QTest::newRow("a character") << "01 Buchstaben a bis j/11 Zeichen finden a bis j.lek";
        QTest::newRow("a word") << "01 Buchstaben a bis j/15 Wort finden.lek";
        QTest::newRow("a hidden word") << "01 Buchstaben a bis j/16 Verstecktes Wort.lek";
        QTest::newRow("a character in words") << "01 Buchstaben a bis j/17 Zeichen im Wort.lek";
        QTest::newRow("a figure") << "01 Buchstaben a bis j/03 Figuren ertasten.lek";
        QTest::newRow("the errors of a sentence") << "07 Grossbuchstaben/13 Fehler suchen.lek";
    }
    void findingKey()
    {
        QFETCH(QString, Datei);
        const auto L = Lektion(Datei);
        const TSeitenformat F{34, 25};
        const TArbeitsblatt B = ArbeitsblattAusLektion(*L, 6, 23, F);
        QCOMPARE(B.Loesungen.size(), 6);
        Uebungen(*L, 6, 23, F.Zellen, [&](int N, const TExercise &E) {
            QStringList Ziele;
            for (const TClickPos::TPos &P : E.ClickPos.FPos)
                Ziele << E.Memo.Text().mid(P.FromPos, P.ToPos - P.FromPos + 1);
            Ziele.sort();
            QVERIFY(!Ziele.isEmpty());
            QCOMPARE(ZellenDerStellen(B, N), Ziele);
        });
    }

    void embosserFiles()
    {
        const auto L = Lektion(QStringLiteral("01 Buchstaben a bis j/15 Wort finden.lek"));
        const TSeitenformat F{30, 8};
        const TArbeitsblatt B = ArbeitsblattAusLektion(*L, 8, 2, F);
        QVERIFY(B.Seiten.size() >= 3);
        QList<QStringList> Erwartet;
        for (const TBlattSeite &S : B.Seiten) {
            Erwartet.emplaceBack();
            for (const TBlattZeile &Z : S)
                Erwartet.last() << OhneEndleerzellen(Z.Braille);
        }

        QTemporaryDir Dir;
        const QString Pef = Dir.filePath(QStringLiteral("Blatt.pef"));
        QString Why;
        QVERIFY2(WritePef(B, F, Pef, &Why), qPrintable(Why));
        auto Xmllint = [](const QString &Datei) {
            QProcess P;
            P.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--relaxng"),
                                                QStringLiteral(TASTWERK_TEST_DATA "/pef/pef-2008-1.rng"), Datei});
            if (!P.waitForFinished(30000))
                return QStringLiteral("xmllint did not run: ") + P.errorString();
            return P.exitCode() == 0 ? QString() : QString::fromUtf8(P.readAllStandardError());
        };
        const QString Fehler = Xmllint(Pef);
        QVERIFY2(Fehler.isEmpty(), qPrintable(Fehler));

        QFile File(Pef);
        QVERIFY(File.open(QIODevice::ReadOnly));
        const QByteArray Inhalt = File.readAll();
        QXmlStreamReader X(Inhalt);
        QList<QStringList> Seiten;
        QString Titel;
        while (!X.atEnd()) {
            if (X.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (X.name() == u"volume") {
                QCOMPARE(X.attributes().value(QStringLiteral("cols")).toString(), QStringLiteral("30"));
                QCOMPARE(X.attributes().value(QStringLiteral("rows")).toString(), QStringLiteral("8"));
            } else if (X.name() == u"title") {
                Titel = X.readElementText();
            } else if (X.name() == u"page") {
                Seiten.emplaceBack();
            } else if (X.name() == u"row") {
                Seiten.last() << X.readElementText();
            }
        }
        QVERIFY2(!X.hasError(), qPrintable(X.errorString()));
        QCOMPARE(Titel, B.Titel);
        QCOMPARE(Seiten, Erwartet);

        // The schema does notice a row that is not braille.
        QByteArray Falsch = Inhalt;
        Falsch.replace("</row>", "x</row>");
        const QString Kaputt = Dir.filePath(QStringLiteral("Falsch.pef"));
        QFile K(Kaputt);
        QVERIFY(K.open(QIODevice::WriteOnly));
        K.write(Falsch);
        K.close();
        QVERIFY(!Xmllint(Kaputt).isEmpty());

        const QString Txt = Dir.filePath(QStringLiteral("Blatt.txt"));
        QVERIFY2(WriteBrailleText(B, Txt, &Why), qPrintable(Why));
        QFile T(Txt);
        QVERIFY(T.open(QIODevice::ReadOnly));
        QString Text = QString::fromUtf8(T.readAll());
        QVERIFY(Text.endsWith(u'\n'));
        Text.chop(1);
        QList<QStringList> TextSeiten;
        for (const QString &S : Text.split(QStringLiteral("\n\f\n")))
            TextSeiten.append(S.split(u'\n'));
        QCOMPARE(TextSeiten, Erwartet);
    }
};

QTEST_GUILESS_MAIN(tst_Arbeitsblatt)
#include "tst_Arbeitsblatt.moc"
