#include "base/RandomC.h"
#include "session/LesetestC.h"

#include <QtTest>

// The reading test's questions: words of the text and of other texts, and
// when the time counts.
class tst_Lesetest : public QObject
{
    Q_OBJECT

    // "haus, baum. maus ab" and two other texts.
    static inline const QString Text1 = QStringLiteral("⠓⠁⠥⠎⠂ ⠃⠁⠥⠍⠄⠀⠍⠁⠥⠎ ⠁⠃ ⠓⠁⠥⠎");
    static inline const QString Text2 = QStringLiteral("⠇⠁⠥⠎ ⠗⠁⠥⠍ ⠓⠁⠥⠎");
    static inline const QString Text3 = QStringLiteral("⠞⠁⠛ ⠝⠁⠉⠓⠞");

private slots:
    void fragewoerter()
    {
        // Punctuation taken off, short words and repeats left out.
        QCOMPARE(Fragewoerter(Text1),
                 (QStringList{QStringLiteral("⠓⠁⠥⠎"), QStringLiteral("⠃⠁⠥⠍"), QStringLiteral("⠍⠁⠥⠎")}));
        // Print is no braille word.
        QCOMPARE(Fragewoerter(QStringLiteral("Haus ⠓⠁⠥⠎")), QStringList{QStringLiteral("⠓⠁⠥⠎")});
    }

    // With a fixed seed: the answers are right for the text chosen, both
    // kinds are asked, no word twice.
    void fragen()
    {
        const QList<TLesetestText> Texte{{"1", Text1}, {"2", Text2}, {"3", Text3}};
        for (quint64 Seed = 1; Seed <= 20; ++Seed) {
            RandSeed(Seed);
            const TLesetest T = MacheLesetest(Texte, 3);
            QVERIFY(!T.Text.Text.isEmpty());
            QCOMPARE(T.Fragen.size(), 3);
            QStringList Gefragt;
            bool Ja = false, Nein = false;
            for (const TLesetestFrage &F : T.Fragen) {
                QCOMPARE(Fragewoerter(T.Text.Text).contains(F.Wort), F.ImText);
                QVERIFY(!Gefragt.contains(F.Wort));
                Gefragt << F.Wort;
                (F.ImText ? Ja : Nein) = true;
            }
            QVERIFY(Ja && Nein);
            // "haus" stands in text 2 as well: never asked as "not in it".
            for (const TLesetestFrage &F : T.Fragen)
                QVERIFY(F.ImText || !T.Text.Text.contains(F.Wort));
        }
        // The same seed, the same test.
        RandSeed(7);
        const TLesetest A = MacheLesetest(Texte, 3);
        RandSeed(7);
        const TLesetest B = MacheLesetest(Texte, 3);
        QCOMPARE(A.Text.Titel, B.Text.Titel);
        QCOMPARE(A.Fragen.size(), B.Fragen.size());
        for (int I = 0; I < A.Fragen.size(); ++I)
            QCOMPARE(A.Fragen[I].Wort, B.Fragen[I].Wort);
        // No text, no test.
        QVERIFY(MacheLesetest({}, 3).Text.Text.isEmpty());
    }

    void zaehlt_data()
    {
        QTest::addColumn<int>("Richtig");
        QTest::addColumn<int>("Fragen");
        QTest::addColumn<bool>("Zaehlt");
        QTest::newRow("3 of 3") << 3 << 3 << true;
        QTest::newRow("2 of 3") << 2 << 3 << true;
        QTest::newRow("1 of 3") << 1 << 3 << false;
        QTest::newRow("1 of 2") << 1 << 2 << false;
        QTest::newRow("1 of 1") << 1 << 1 << true;
        QTest::newRow("no questions") << 0 << 0 << false;
    }
    void zaehlt()
    {
        QFETCH(int, Richtig);
        QFETCH(int, Fragen);
        QTEST(LesetestZaehlt(Richtig, Fragen), "Zaehlt");
    }
};

QTEST_GUILESS_MAIN(tst_Lesetest)
#include "tst_Lesetest.moc"
