#include "ModalAnswers.h"
#include "ModalShown.h"

#include "app/SettingsC.h"
#include "base/LogC.h"
#include "base/PathsC.h"
#include "base/RandomC.h"
#include "braille/BrlUniCharC.h"
#include "content/DatenC.h"
#include "help/HelpSystemC.h"
#include "lessons/LektionenC.h"
#include "progress/FortschrittC.h"
#include "ui/common/AccessibilityC.h"
#include "ui/reader/LesetestDlgC.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

// The reading test window with a learner's keys: the text timed on the
// window's clock, the questions answered with J and N, and the speed
// recorded only when enough answers were right.
class tst_LesetestDlg : public QObject
{
    Q_OBJECT

    QTemporaryDir FUser;
    THelpSystem FHelp;
    TBrlUniChar FTable;
    TLog FLog{nullptr, QString()};
    TFortschritt FFortschritt;
    TModalAnswers FAnswers;

    // Ten words.
    static inline const QString Text = QStringLiteral("⠓⠁⠥⠎ ⠃⠁⠥⠍ ⠍⠁⠥⠎ ⠇⠁⠥⠎ ⠗⠁⠥⠍ ⠓⠁⠥⠎ ⠃⠁⠥⠍ ⠍⠁⠥⠎ ⠇⠁⠥⠎ ⠗⠁⠥⠍");
    static TLesetest Test()
    {
        return {{QStringLiteral("Im Garten"), Text},
                {{QStringLiteral("⠓⠁⠥⠎"), true}, {QStringLiteral("⠞⠁⠛"), false}, {QStringLiteral("⠍⠁⠥⠎"), true}}};
    }

private slots:
    void initTestCase()
    {
        InstallAccessibilityMends();
        InitPaths(QStringLiteral(TASTWERK_SHARE), QStringLiteral("lerner"), FUser.path());
        HelpSystem = &FHelp;
        InstallLog(&FLog);
        QVERIFY(FTable.LoadFile());
        BrlUniChar = &FTable;
    }
    void init()
    {
        for (const char *F : {"Fortschritt.txt", "Fortschritt.bak", "Lesetempo.txt"})
            QFile::remove(FUser.filePath(QLatin1String(F)));
        FFortschritt.Clear();
        FFortschritt.LoadFile(FUser.filePath(QStringLiteral("Fortschritt.txt")));
        ::Fortschritt = &FFortschritt;
        FAnswers.Clear();
    }
    void cleanup()
    {
        OnModalShown<TLesetestDlg>(nullptr);
        ::Fortschritt = nullptr;
        QVERIFY(FAnswers.IsEmpty());
    }
    void cleanupTestCase()
    {
        BrlUniChar = nullptr;
        HelpSystem = nullptr;
        InstallLog(nullptr);
    }

    // Read for 30 s, then three questions by key.
    void readAndAnswer()
    {
        qint64 Now = 0;
        TLesetestDlg D(nullptr, Test(), THelpSystem::IdLesetest);
        D.Uhr = [&Now] { return Now; };
        D.show();
        QApplication::setActiveWindow(&D);
        QVERIFY(QTest::qWaitForWindowActive(&D));
        QCOMPARE(D.windowTitle(), QStringLiteral("Lesetest: Im Garten"));
        QCOMPARE(FHelp.HelpId(), THelpSystem::IdLesetest);
        QCOMPARE(QApplication::focusWidget(), D.Re1);
        QCOMPARE(D.Re1->accessibleName(), QStringLiteral("Lesetext"));
        QCOMPARE(D.Re1->toPlainText(), Text);
        QCOMPARE(D.Frage(), -1);
        // Letters do nothing while reading.
        QTest::keyClick(D.Re1, Qt::Key_J);
        QCOMPARE(D.Frage(), -1);
        Now = 30000;
        QTest::keyClick(D.Re1, Qt::Key_Return);
        QCOMPARE(D.Frage(), 0);
        QCOMPARE(D.Re1->toPlainText(), QStringLiteral("⠓⠁⠥⠎"));
        QCOMPARE(D.LbAufgabe->text(),
                 QStringLiteral("Frage 1 von 3: Stand dieses Wort im Text? J für ja, N für nein."));
        QVERIFY(D.BtnFertig->isHidden());
        QVERIFY(D.BtnJa->isVisible());
        QTest::keyClick(D.Re1, Qt::Key_J); // right
        QCOMPARE(D.Re1->toPlainText(), QStringLiteral("⠞⠁⠛"));
        QTest::keyClick(D.Re1, Qt::Key_J); // wrong
        QTest::keyClick(D.Re1, Qt::Key_J); // right
        QCOMPARE(D.result(), int(QDialog::Accepted));
        QCOMPARE(D.Richtig(), 2);
        QCOMPARE(D.Menge(), (TLesemenge{10, 40, 30000}));
        QCOMPARE(LesetestErgebnis(D.Menge(), 2, 3),
                 QStringLiteral("Lesetempo: 20 Wörter pro Minute, 80 Zeichen pro Minute. 2 von 3 Fragen richtig."));
        QCOMPARE(LesetestErgebnis(D.Menge(), 1, 3),
                 QStringLiteral("Lesetempo: 20 Wörter pro Minute, 80 Zeichen pro Minute. 1 von 3 Fragen richtig. "
                                "Das Lesetempo zählt diesmal nicht: Lies genauer, dann zählt es."));
    }

    // Through the menu's way in: recorded with two of three right, not with
    // one; the result told either way.
    void recordedWhenUnderstood_data()
    {
        QTest::addColumn<QString>("Answers");
        QTest::addColumn<bool>("Recorded");
        QTest::newRow("all right") << QStringLiteral("JNJ") << true;
        QTest::newRow("one right") << QStringLiteral("NJN") << false;
    }
    void recordedWhenUnderstood()
    {
        QFETCH(QString, Answers);
        QFETCH(bool, Recorded);
        OnModalShown<TLesetestDlg>([Answers](TLesetestDlg *D) {
            qint64 Start = D->Uhr();
            D->Uhr = [Start] { return Start + 20000; };
            QTest::keyClick(D->Re1, Qt::Key_Return);
            for (QChar A : Answers)
                QTest::keyClick(D->Re1, A == u'J' ? Qt::Key_J : Qt::Key_N);
        });
        FAnswers.AnswerBox(QMessageBox::Ok);
        QCOMPARE(ShowLesetest(nullptr, Test(), THelpSystem::IdLesetest), 1);
        QTRY_VERIFY(FAnswers.IsEmpty());
        QVERIFY(FAnswers.Seen.value(0).startsWith(QStringLiteral("Lesetest: Lesetempo: ")));
        QCOMPARE(FFortschritt.Lesetempo.Messungen().size(), Recorded ? 1 : 0);
        if (Recorded) {
            QCOMPARE(FFortschritt.Lesetempo.Messungen().first().Art, QStringLiteral("Lesetest"));
            // Saved at once, beside the progress file.
            QVERIFY(QFile::exists(FUser.filePath(QStringLiteral("Lesetempo.txt"))));
        }
    }

    // Esc cancels, before or during the questions: nothing recorded.
    void cancelled()
    {
        OnModalShown<TLesetestDlg>([](TLesetestDlg *D) {
            QTest::keyClick(D->Re1, Qt::Key_Return);
            QTest::keyClick(D->Re1, Qt::Key_J);
            QTest::keyClick(D->Re1, Qt::Key_Escape);
        });
        QCOMPARE(ShowLesetest(nullptr, Test(), THelpSystem::IdLesetest), 2);
        QVERIFY(FFortschritt.Lesetempo.IsEmpty());
    }

    // A material without a text says so.
    void noText()
    {
        FAnswers.AnswerBox(QMessageBox::Ok);
        QCOMPARE(ShowLesetest(nullptr, TLesetest(), THelpSystem::IdLesetest), 2);
        QCOMPARE(FAnswers.Seen.value(0),
                 QStringLiteral("Lesetest: Dieses Lernmaterial hat keinen Text für einen Lesetest."));
    }

    // Every shipped material has texts to test on, with questions of both
    // kinds.
    void shippedTexts_data()
    {
        QTest::addColumn<QString>("Material");
        for (int I = 1; I <= 5; ++I)
            QTest::newRow(qPrintable(QString::number(I))) << QStringLiteral("Lernmaterial-%1").arg(I);
    }
    void shippedTexts()
    {
        QFETCH(QString, Material);
        SetLernmaterialPath(Material);
        TDaten Daten;
        TLektionen Lektionen(nullptr, &Daten);
        Lektionen.SetListsInline(true);
        QVERIFY(Daten.LoadFiles());
        QVERIFY(Lektionen.LoadFiles());
        QList<TLektionendatei *> Alle;
        for (int I = 0; I < Lektionen.Count(); ++I)
            Alle << Lektionen.Get(I);
        const QList<TLesetestText> Texte = LesetestTexte(Alle);
        QVERIFY2(Texte.size() >= 3, qPrintable(QString::number(Texte.size())));
        RandSeed(3);
        const TLesetest T = MacheLesetest(Texte);
        QCOMPARE(T.Fragen.size(), 3);
        QVERIFY(std::any_of(T.Fragen.begin(), T.Fragen.end(), [](const TLesetestFrage &F) { return F.ImText; }));
        QVERIFY(std::any_of(T.Fragen.begin(), T.Fragen.end(), [](const TLesetestFrage &F) { return !F.ImText; }));
    }
};

QTEST_MAIN(tst_LesetestDlg)
#include "tst_LesetestDlg.moc"
