#include "base/LogC.h"
#include "progress/FortschrittC.h"
#include "progress/FortschrittTabellenC.h"
#include "progress/LesetempoC.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Reading speed: the lines the exercise window measures, the runs the record
// keeps, what the progress window shows and speaks of them, and their file.
class tst_Lesetempo : public QObject
{
    Q_OBJECT

    static inline const QString M = QStringLiteral("Lernmaterial-1");
    // Four words of braille, 16 cells.
    static inline const QString Zeile = QStringLiteral("⠓⠁⠥⠎ ⠃⠁⠥⠍⠀⠍⠁⠥⠎ ⠇⠁⠥⠎");

    TLog FLog{nullptr, QString()};

    static TLesemenge Menge(int Woerter, qint64 Ms) { return {Woerter, Woerter * 5, Ms}; }

private slots:
    void Zaehlen_data()
    {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<int>("Woerter");
        QTest::addColumn<int>("Zeichen");
        QTest::newRow("space and empty cell part words") << Zeile << 4 << 16;
        QTest::newRow("runs of separators") << QStringLiteral("  ⠁⠀⠀⠃\r\n⠉ ") << 3 << 3;
        QTest::newRow("nothing") << QString() << 0 << 0;
    }
    void Zaehlen()
    {
        QFETCH(QString, Text);
        const TLesemenge Z = Zaehle(Text);
        QTEST(Z.Woerter, "Woerter");
        QTEST(Z.Zeichen, "Zeichen");
    }

    // A run of lines as the window reports them: the measured sum leaves out
    // the first line after the description, a line left within a second, a
    // line in print and the time the program spent in the background.
    void Messer()
    {
        TLesetempoMesser Messer;
        qint64 T = 0;
        // After the description: not counted, however long.
        Messer.ZeileGezeigt(Zeile, T, false);
        Messer.Weiter(T += 30000);
        // 6 s read.
        Messer.ZeileGezeigt(Zeile, T);
        Messer.Weiter(T += 6000);
        // Left within a second: skipped over.
        Messer.ZeileGezeigt(Zeile, T);
        Messer.Weiter(T += 900);
        // 4 s read, 50 s in the background between.
        Messer.ZeileGezeigt(Zeile, T);
        Messer.Hintergrund(T += 1000);
        Messer.Vordergrund(T += 50000);
        Messer.Weiter(T += 3000);
        // A line mostly in print is no braille reading.
        Messer.ZeileGezeigt(QStringLiteral("Lies die Zeilen ⠁"), T);
        Messer.Weiter(T += 5000);
        // Of a task in print over a line of cells only the cells count.
        Messer.ZeileGezeigt(QStringLiteral("Lies:\r\n⠁⠃ ⠉\r\n"), T);
        Messer.Weiter(T += 5000);
        // Shown but never left (the run was cancelled).
        Messer.ZeileGezeigt(Zeile, T);

        QCOMPARE(Messer.GezaehlteZeilen(), 3);
        QCOMPARE(Messer.Summe(), (TLesemenge{10, 35, 15000}));
        // 10 words in 15 s: 40 a minute; 35 cells: 140.
        QCOMPARE(Messer.Summe().WoerterProMinute(), 40);
        QCOMPARE(Messer.Summe().ZeichenProMinute(), 140);
    }

    // The background before the line and a line begun in the background.
    void MesserHintergrundUmDieZeile()
    {
        TLesetempoMesser Messer;
        Messer.Hintergrund(0);
        Messer.ZeileGezeigt(Zeile, 1000);
        Messer.Vordergrund(20000);
        Messer.Weiter(22000);
        QCOMPARE(Messer.Summe().Millisekunden, qint64(2000));
    }

    // Last, best and the trend, per task type and for the whole material.
    void Stand()
    {
        TLesetempo L;
        const QDateTime Tag(QDate(2026, 11, 2), QTime(10, 0));
        L.Record(M, QStringLiteral("AT_WortLesen"), Tag, Menge(9, 60000));
        L.Record(M, QStringLiteral("AT_WortLesen"), Tag.addDays(10), Menge(16, 60000));
        L.Record(M, QStringLiteral("AT_Text"), Tag.addDays(8), Menge(20, 120000));
        L.Record(M, QStringLiteral("AT_WortLesen"), Tag.addDays(14), Menge(14, 60000));
        L.Record(QStringLiteral("Kurzschrift 1"), QStringLiteral("AT_WortLesen"), Tag, Menge(50, 60000));
        // Nothing for an empty run or an unnamed material.
        L.Record(M, QStringLiteral("AT_WortLesen"), Tag, Menge(0, 60000));
        L.Record(QString(), QStringLiteral("AT_WortLesen"), Tag, Menge(3, 60000));

        const QList<TLesetempoStand> S = L.Staende(M);
        QCOMPARE(S.size(), 2);
        QCOMPARE(S[0].Art, QStringLiteral("AT_WortLesen"));
        QCOMPARE(S[0].Messungen, 3);
        QCOMPARE(S[0].Zuletzt, 14);
        QCOMPARE(S[0].Bestes, 16);
        // The run of the 12th is not a week before the last; the one of the
        // 2nd is the latest that is.
        QCOMPARE(S[0].Frueher, 9);
        QCOMPARE(S[0].WochenZurueck, 2);
        QCOMPARE(LesetempoText(S[0]), QStringLiteral("Lesetempo: 14 Wörter pro Minute, vor zwei Wochen 9"));
        // A single run has no trend.
        QCOMPARE(LesetempoText(S[1]), QStringLiteral("Lesetempo: 10 Wörter pro Minute"));
        // Spoken: the texts before the words.
        const TLesetempoStand H = L.Hauptstand(M);
        QCOMPARE(H.Art, QStringLiteral("AT_Text"));
        QCOMPARE(H.Zuletzt, 10);
        QCOMPARE(L.Hauptstand(QStringLiteral("Kurzschrift 1")).Zuletzt, 50);
        QCOMPARE(L.Hauptstand(QStringLiteral("Kurzschrift 2")).Messungen, 0);
        QCOMPARE(VorWochen(1), QStringLiteral("vor einer Woche"));
        QCOMPARE(VorWochen(20), QStringLiteral("vor 20 Wochen"));
    }

    // The progress window's rows and the spoken summary.
    void Tabellen()
    {
        TFortschritt F;
        QCOMPARE(TFortschrittTabellen::Zusammenfassung(F, M, QDate(2026, 11, 16)),
                 QStringLiteral("In diesem Lernmaterial ist noch nichts aufgezeichnet."));
        const QDateTime Tag(QDate(2026, 11, 2), QTime(10, 0));
        F.Lesetempo.Record(M, QStringLiteral("AT_WortLesen"), Tag, Menge(9, 60000));
        F.Lesetempo.Record(M, QStringLiteral("AT_WortLesen"), Tag.addDays(14), Menge(14, 60000));
        F.Lesetempo.Record(M, QStringLiteral("Lesetest"), Tag.addDays(14), Menge(30, 120000));
        const QList<TFortschrittZeile> Rows = TFortschrittTabellen::Lesetempo(F, M);
        QCOMPARE(Rows.size(), 2);
        QCOMPARE(Rows[0].Spalten,
                 (QStringList{QStringLiteral("Wörter lesen"), QStringLiteral("14"), QStringLiteral("14"),
                              QStringLiteral("vor zwei Wochen 9"), QStringLiteral("70"), QStringLiteral("2")}));
        QCOMPARE(Rows[0].Text, QStringLiteral("Wörter lesen: Lesetempo: 14 Wörter pro Minute, vor zwei Wochen 9, "
                                              "bestes 14, 70 Zeichen pro Minute, 2 mal gemessen"));
        QCOMPARE(Rows[1].Spalten.first(), QStringLiteral("Lesetest"));
        QCOMPARE(TFortschrittTabellen::Zusammenfassung(F, M, QDate(2026, 11, 16)),
                 QStringLiteral("Bisher wurde kein Zeichen falsch beantwortet. Lesetempo: 15 Wörter pro Minute."));
    }

    // Saved beside the progress file, which keeps its own lines only, and
    // read back with it.
    void Datei()
    {
        QTemporaryDir Dir;
        const QString Name = Dir.filePath(QStringLiteral("Fortschritt.txt"));
        TFortschritt F;
        QVERIFY(F.LoadFile(Name));
        QVERIFY(F.SaveFile());
        // Nothing read yet: no file of its own.
        QVERIFY(!QFile::exists(Dir.filePath(QStringLiteral("Lesetempo.txt"))));
        F.RecordLesson(M, QString(), QStringLiteral("Wörter lesen"), QDateTime(QDate(2026, 11, 2), QTime(9, 0)), 3, 0,
                       0, 60);
        F.Lesetempo.Record(M, QStringLiteral("AT_WortLesen"), QDateTime(QDate(2026, 11, 2), QTime(9, 0, 0, 500)),
                           Menge(12, 61500));
        QVERIFY(F.SaveFile());
        QFile P(Name);
        QVERIFY(P.open(QIODevice::ReadOnly));
        QVERIFY(!P.readAll().contains("Messung"));

        TFortschritt G;
        QVERIFY(G.LoadFile(Name));
        QCOMPARE(G.Lesetempo.Messungen().size(), 1);
        const TLesetempoMessung &Gelesen = G.Lesetempo.Messungen().first();
        QCOMPARE(Gelesen.Gemessen, QDateTime(QDate(2026, 11, 2), QTime(9, 0)));
        QCOMPARE(Gelesen.Menge, Menge(12, 61500));
        QCOMPARE(G, F);
    }

    // A damaged reading file is kept and logged; the progress is read.
    void DateiBeschaedigt()
    {
        QTemporaryDir Dir;
        const QString Name = Dir.filePath(QStringLiteral("Fortschritt.txt"));
        TFortschritt F;
        F.LoadFile(Name);
        F.RecordLesson(M, QString(), QStringLiteral("L"), QDateTime(QDate(2026, 11, 2), QTime(9, 0)), 3, 0, 0, 60);
        QVERIFY(F.SaveFile());
        QFile T(TLesetempo::FileNameBeside(Name));
        QVERIFY(T.open(QIODevice::WriteOnly));
        T.write("Tastwerk-Lesetempo\t1\r\nMessung\tLernmaterial-1\tAT_Text\tgestern\t3\t9\t1000\r\n");
        T.close();

        TFortschritt G;
        QVERIFY(!G.LoadFile(Name));
        QCOMPARE(G.Abschluesse().size(), 1);
        QVERIFY(G.Lesetempo.IsEmpty());
        QVERIFY2(G.LastErrorString.contains(QStringLiteral("Lesetempo-Datei beschädigt")),
                 qPrintable(G.LastErrorString));
        QVERIFY(G.LastErrorString.contains(QStringLiteral("Zeile 2")));
        QCOMPARE(QDir(Dir.path()).entryList({QStringLiteral("Lesetempo.beschädigt-*")}).size(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_Lesetempo)
#include "tst_Lesetempo.moc"
