#include "app/SettingsC.h"
#include "base/GlobalsC.h"
#include "base/LogC.h"
#include "base/MessagesC.h"
#include "base/PathsC.h"
#include "braille/BrlUniCharC.h"
#include "content/TypenHelperC.h"
#include "lessons/JobsC.h"
#include "lessons/LektionenC.h"
#include "lessons/SammellektionenC.h"
#include "progress/FortschrittC.h"
#include "session/LernsitzungC.h"
#include "../common/StatusReceiver.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// Stands in for the windows: answers each lesson run and each question from
// a queue, and keeps what it was asked and told.
class TFakeFenster : public TSitzungsFenster
{
public:
    QList<TLauf> Laeufe;
    QList<bool> Antworten;
    QStringList Runs;
    QStringList Asked;
    QStringList Told;
    QStringList Warned;
    QList<bool> StatusChanges;

    TLauf RunLektion(TLektionendatei &Lektion) override
    {
        Runs << Lektion.Titel();
        return Laeufe.isEmpty() ? TLauf{} : Laeufe.takeFirst();
    }
    bool Ask(const QString &, const QString &Text, bool, int) override
    {
        Asked << Text;
        return !Antworten.isEmpty() && Antworten.takeFirst();
    }
    void Tell(const QString &, const QString &Text, bool, int) override { Told << Text; }
    void Warn(const QString &Text) override { Warned << Text; }
    void StatusChanged(bool ScoreGrew) override { StatusChanges << ScoreGrew; }
};

TSitzungsFenster::TLauf Completed(int Punkte, int Richtig = 0, int Falsch = 0)
{
    return {true, Punkte, Richtig, Falsch};
}

const TSitzungsFenster::TLauf Cancelled{};

bool WriteAll(const QString &File, const QByteArray &Data)
{
    QFile F(File);
    return F.open(QIODevice::WriteOnly) && F.write(Data) == Data.size();
}

void CopyTree(const QString &From, const QString &To)
{
    QDir().mkpath(To);
    for (const QFileInfo &F : QDir(From).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (F.isDir())
            CopyTree(F.filePath(), To + u'/' + F.fileName());
        else
            QFile::copy(F.filePath(), To + u'/' + F.fileName());
    }
}

const QDateTime Start(QDate(2024, 3, 10), QTime(10, 0));

} // namespace

// The learning session's rules without a window: what runs next in a
// collective lesson, the score, the record of each run, the review, and the
// place kept per learning material.
class tst_Lernsitzung : public QObject
{
    Q_OBJECT

    QTemporaryDir FFolder;
    QString FProgram;
    TLog FLog{nullptr, QString()};
    TBrlUniChar FTable;
    std::unique_ptr<TAufgabenTypen> FAufgaben;
    std::unique_ptr<TDatendateiTypen> FDatendateien;
    TStatusReceiver FReceiver;
    std::unique_ptr<TJobs> FJobs;
    TFortschritt FFortschritt;
    TFakeFenster FFenster;
    QDateTime FNow;
    int FStep = 0;
    std::unique_ptr<TLernsitzung> FSitzung;

    void WaitForJobs()
    {
        QVERIFY(QTest::qWaitFor(
            [&] { return !FJobs->IsRunning() && FJobs->StatusOK() && FJobs->Lektionen().StatusOK(); }, 30000));
    }

private slots:
    void initTestCase()
    {
        FProgram = FFolder.path() + QStringLiteral("/programm");
        CopyTree(QStringLiteral(TASTWERK_TEST_DATA "/programm"), FProgram);
        QVERIFY(WriteAll(FProgram + QStringLiteral("/Lernmaterialien/Lernmaterial-1/Sammellektionen/Drei.sam"),
                         "[HEADER]\r\nTitel=Drei\r\n\r\n[FILES]\r\nFile=Bereich 1\\02 Text.lek\r\n"
                         "File=Bereich 2\\02 Saetze lesen.lek\r\nFile=Bereich 1\\01 Woerter lesen.lek\r\n"));
        InitPaths(FProgram, QStringLiteral("lerner"), FProgram);
        QVERIFY(QDir().mkpath(ProfilePath));
        InstallLog(&FLog);
        FAufgaben = std::make_unique<TAufgabenTypen>();
        FDatendateien = std::make_unique<TDatendateiTypen>();
        BrlUniChar = &FTable;
        AufgabenTypen = FAufgaben.get();
        DatendateiTypen = FDatendateien.get();
    }
    void cleanupTestCase()
    {
        BrlUniChar = nullptr;
        AufgabenTypen = nullptr;
        DatendateiTypen = nullptr;
        InstallLog(nullptr);
    }
    void init()
    {
        QVERIFY(WriteAll(ProfilePath + SettingsFileName,
                         "[Settings]\r\nLernmaterial=Lernmaterial-1\r\nBereich=Bereich 1\r\nLektionName=02 Text.lek\r\n"
                         "SammelName=Drei.sam\r\nSammelNameIndex=-1\r\nHighScore=17\r\n"));
        QVERIFY(LoadSettingsFile(ProfilePath + SettingsFileName));
        CreateFolders();
        FTable.Clear();
        FFenster = TFakeFenster();
        FFortschritt.Clear();
        QVERIFY(FFortschritt.LoadFile(ProfilePath + QStringLiteral("Fortschritt-Test.txt")));
        FNow = Start;
        FJobs = std::make_unique<TJobs>(&FReceiver);
        FJobs->LoadFiles();
        WaitForJobs();
        FStep = 0;
        FSitzung = std::make_unique<TLernsitzung>(FFenster, *FJobs, &FFortschritt, [this] {
            const QDateTime Now = FNow;
            FNow = FNow.addSecs(FStep);
            return Now;
        });
        FSitzung->FindeAuswahl();
        QVERIFY(FSitzung->Lektion());
        QVERIFY(FSitzung->Sammellektion());
        QCOMPARE(FSitzung->Sammellektion()->Count(), 3);
    }
    void cleanup()
    {
        FSitzung.reset();
        IsProgramClosing = true;
        FJobs.reset();
        IsProgramClosing = false;
        QFile::remove(ProfilePath + QStringLiteral("Fortschritt-Test.txt"));
    }

    void cancelledLessonStartsAgainNextTime()
    {
        const QString First = FSitzung->Sammellektion()->Get(0)->Titel();
        const QString Second = FSitzung->Sammellektion()->Get(1)->Titel();
        FFenster.Laeufe = {Cancelled};
        QCOMPARE(FSitzung->StarteSammellektion(), TLernsitzung::TErgebnis::Abgebrochen);
        QCOMPARE(SammelNameIndex, -1);
        QVERIFY(FFenster.Asked.isEmpty());

        // The same lesson again; completed, the next one is offered.
        FFenster.Laeufe = {Completed(3)};
        FFenster.Antworten = {false};
        QCOMPARE(FSitzung->StarteSammellektion(), TLernsitzung::TErgebnis::Abgeschlossen);
        QCOMPARE(FFenster.Runs, (QStringList{First, First}));
        QCOMPARE(SammelNameIndex, 0);
        QCOMPARE(HighScore, 20);
        QCOMPARE(FFenster.Asked,
                 QStringList{"Die Lektion ist abgeschlossen!\r\nErhaltene Punkte: 3\r\nPunktestand: 20\r\n"
                             "Soll die nächste Lektion gestartet werden?"});

        // Yes goes on with the next lesson.
        FFenster.Runs.clear();
        FFenster.Laeufe = {Completed(1), Cancelled};
        FFenster.Antworten = {true};
        FSitzung->StarteSammellektion();
        QCOMPARE(FFenster.Runs.first(), Second);
        QCOMPARE(SammelNameIndex, 1);
    }

    void questionAfterTheLastLesson()
    {
        const QString First = FSitzung->Sammellektion()->Get(0)->Titel();
        const QString Last = FSitzung->Sammellektion()->Get(2)->Titel();
        SammelNameIndex = 1;
        FFenster.Laeufe = {Completed(2), Cancelled};
        FFenster.Antworten = {true};
        FSitzung->StarteSammellektion();
        QCOMPARE(FFenster.Asked, QStringList{"Die letzte Lektion wurde erreicht!\r\nErhaltene Punkte: 2\r\n"
                                             "Punktestand: 19\r\nSoll die erste Lektion nochmals gestartet werden?"});
        // Yes begins the course again.
        QCOMPARE(FFenster.Runs, (QStringList{Last, First}));
        QCOMPARE(SammelNameIndex, -1);

        // All done before: the question comes first, and No runs nothing.
        FFenster = TFakeFenster();
        SammelNameIndex = 2;
        FFenster.Antworten = {false};
        QCOMPARE(FSitzung->StarteSammellektion(), TLernsitzung::TErgebnis::Abgebrochen);
        QCOMPARE(
            FFenster.Asked,
            QStringList{"Die letzte Lektion wurde erreicht!\r\nSoll die erste Lektion nochmals gestartet werden?"});
        QVERIFY(FFenster.Runs.isEmpty());
        QCOMPARE(SammelNameIndex, -1);
    }

    void pointsOfALesson_data()
    {
        QTest::addColumn<int>("Punkte");
        QTest::addColumn<qint64>("Score");
        QTest::addColumn<bool>("ScoreSound");
        QTest::newRow("gained") << 7 << qint64(24) << true;
        QTest::newRow("none") << 0 << qint64(17) << false;
        QTest::newRow("negative adds nothing") << -5 << qint64(17) << false;
    }
    void pointsOfALesson()
    {
        QFETCH(int, Punkte);
        QFETCH(qint64, Score);
        QFETCH(bool, ScoreSound);
        FFenster.Laeufe = {Completed(Punkte)};
        QCOMPARE(FSitzung->StarteLektion(), TLernsitzung::TErgebnis::Abgeschlossen);
        QCOMPARE(HighScore, Score);
        QCOMPARE(FFenster.StatusChanges, QList<bool>{ScoreSound});
        QCOMPARE(FFenster.Told, QStringList{QStringLiteral("Die Lektion ist abgeschlossen!\r\nErhaltene Punkte: %1\r\n"
                                                           "Punktestand: %2")
                                                .arg(Punkte)
                                                .arg(Score)});
    }

    void noLessonChosen()
    {
        FSitzung->WaehleLektion(QString(), nullptr);
        QCOMPARE(FSitzung->StarteLektion(), TLernsitzung::TErgebnis::KeineLektion);
        FSitzung->WaehleSammellektion(nullptr);
        QCOMPARE(FSitzung->StarteSammellektion(), TLernsitzung::TErgebnis::KeineLektion);
        QVERIFY(FFenster.Runs.isEmpty());
    }

    void runIsRecorded()
    {
        // A cancelled run is not a completed lesson, but the record is saved.
        FFenster.Laeufe = {Cancelled};
        FSitzung->StarteLektion();
        QVERIFY(FFortschritt.Abschluesse().isEmpty());
        QVERIFY(QFileInfo::exists(FFortschritt.Filename()));

        // Each look at the clock is a minute and a half after the last.
        FStep = 95;
        FFenster.Laeufe = {Completed(6, 4, 1)};
        FSitzung->StarteLektion();
        QCOMPARE(FFortschritt.Abschluesse().size(), 1);
        const TLektionsAbschluss &A = FFortschritt.Abschluesse().first();
        QCOMPARE(A.Material, QStringLiteral("Lernmaterial-1"));
        QCOMPARE(A.Lektion, FSitzung->Lektion()->Titel());
        QCOMPARE(A.Punkte, 6);
        QCOMPARE(A.Richtig, 4);
        QCOMPARE(A.Falsch, 1);
        QCOMPARE(A.Sekunden, 95);
        QCOMPARE(A.Abgeschlossen, Start.addSecs(95));
    }

    void reviewStopsWhenALessonIsCancelled()
    {
        const QString M = QStringLiteral("Lernmaterial-1");
        QVERIFY(FTable.LoadFile(QStringLiteral(TASTWERK_SHARE "/Data/BrlUniChar.txt")));
        // Nothing wrong yet: nothing to review.
        QCOMPARE(FSitzung->Wiederhole(), TLernsitzung::TErgebnis::KeineLektion);
        QCOMPARE(FFenster.Told.size(), 1);
        QVERIFY(FFenster.Runs.isEmpty());

        // a was given for b yesterday: due today.
        FFortschritt.RecordTyping(M, FTable.ConvertTextToBrlString(QStringLiteral("b")),
                                  FTable.ConvertTextToBrlString(QStringLiteral("a")), Start.date().addDays(-1));
        FFenster = TFakeFenster();
        FFenster.Laeufe = {Cancelled, Completed(5)};
        QCOMPARE(FSitzung->Wiederhole(), TLernsitzung::TErgebnis::Abgebrochen);
        QCOMPARE(FFenster.Runs.size(), 1);
        QVERIFY(FFenster.Told.isEmpty());

        // Both completed: their points together.
        FFenster = TFakeFenster();
        FFenster.Laeufe = {Completed(4), Completed(-2)};
        QCOMPARE(FSitzung->Wiederhole(), TLernsitzung::TErgebnis::Abgeschlossen);
        QCOMPARE(FFenster.Runs.size(), 2);
        QCOMPARE(HighScore, 21);
        QCOMPARE(FFenster.Told, QStringList{"Die Wiederholung ist abgeschlossen!\r\nErhaltene Punkte: 4\r\n"
                                            "Punktestand: 21"});
    }

    void placeKeptPerLearningMaterial()
    {
        SammelNameIndex = 1;
        FSitzung->WechsleLernmaterial(QStringLiteral("Lernmaterial-2"));
        WaitForJobs();
        FSitzung->FindeAuswahl();
        QCOMPARE(GetAktLernmaterialName(), QStringLiteral("Lernmaterial-2"));
        QVERIFY(!FSitzung->Lektion());
        QVERIFY(!FSitzung->Sammellektion());
        QCOMPARE(SammelNameIndex, -1);

        FSitzung->WechsleLernmaterial(QStringLiteral("Lernmaterial-1"));
        WaitForJobs();
        FSitzung->FindeAuswahl();
        QVERIFY(FSitzung->Sammellektion());
        QCOMPARE(FSitzung->Sammellektion()->Titel(), QStringLiteral("Drei"));
        QCOMPARE(SammelNameIndex, 1);
    }

    void saveFailureToldOnce()
    {
        // The record's file cannot be written: its folder is a file.
        const QString Blocked = FFolder.path() + QStringLiteral("/blockiert");
        QVERIFY(WriteAll(Blocked, "x"));
        FFortschritt.Clear();
        QVERIFY(FFortschritt.LoadFile(Blocked + QStringLiteral("/Fortschritt.txt")));
        FFenster.Laeufe = {Completed(1), Completed(1)};
        FSitzung->StarteLektion();
        FSitzung->StarteLektion();
        QCOMPARE(FFenster.Warned.size(), 1);
        QVERIFY(
            FFenster.Warned.first().startsWith(QStringLiteral("Dein Fortschritt konnte nicht gespeichert werden.")));
        QCOMPARE(FSitzung->Hinweise().size(), 1);
        QVERIFY(FSitzung->Hinweise().first().startsWith(QStringLiteral("Achtung: ")));
        QCOMPARE(FSitzung->Stand().Hinweise, FSitzung->Hinweise());
    }

    void statusText_data()
    {
        QTest::addColumn<QString>("Case");
        QTest::addColumn<QStringList>("Lines");
        QTest::newRow("nothing chosen") << "leer"
                                        << QStringList{"Folgende Daten wurden geladen:",
                                                       "Kein Lernmaterial ausgewählt!",
                                                       "Kein Bereich ausgewählt!",
                                                       "Keine Lektion ausgewählt!",
                                                       "Keine Sammellektion ausgewählt!",
                                                       "Punktestand: 0",
                                                       "Kurztasten: F4"};
        QTest::newRow("first of a collective lesson") << "erste"
                                                      << QStringList{"Folgende Daten wurden geladen:",
                                                                     "Lernmaterial: \"Testkurs\"",
                                                                     "Bereich: \"Wörter\"",
                                                                     "Lektion: \"Text\"",
                                                                     "Sammellektion: \"Drei\"",
                                                                     "Noch keine abgeschlossene Lektion vorhanden!",
                                                                     "Nächste Lektion: \"Eins\"",
                                                                     "Punktestand: 17",
                                                                     "Kurztasten: F4"};
        QTest::newRow("last done, an update and a fault")
            << "letzte"
            << QStringList{"Software-Update vorhanden! Mit ALT+H, A kann das Update durchgeführt werden.",
                           "Achtung: voll",
                           "Folgende Daten wurden geladen:",
                           "Lernmaterial: \"\"",
                           "Kein Bereich ausgewählt!",
                           "Keine Lektion ausgewählt!",
                           "Sammellektion: \"Drei\"",
                           "Abgeschlossene Lektion: \"Drei\"",
                           "Punktestand: 5",
                           "Kurztasten: F4"};
    }
    void statusText()
    {
        QFETCH(QString, Case);
        QFETCH(QStringList, Lines);
        TStatusStand S;
        S.Kurztasten = QStringLiteral("F4");
        if (Case == u"erste") {
            S.Lernmaterial = QStringLiteral("Testkurs");
            S.Bereich = QStringLiteral("Wörter");
            S.Lektion = QStringLiteral("Text");
            S.Sammellektion = QStringLiteral("Drei");
            S.Naechste = QStringLiteral("Eins");
            S.Punktestand = 17;
        } else if (Case == u"letzte") {
            S.UpdateVorhanden = true;
            S.UpdateKeys = QStringLiteral("ALT+H, A");
            S.Hinweise = {QStringLiteral("Achtung: voll")};
            S.Lernmaterial = QStringLiteral(""); // a material without a title
            S.Sammellektion = QStringLiteral("Drei");
            S.Abgeschlossen = QStringLiteral("Drei");
            S.Punktestand = 5;
        }
        QCOMPARE(StatusText(S), Lines);
    }

    void standOfTheSession()
    {
        SammelNameIndex = 0;
        const TStatusStand S = FSitzung->Stand();
        QCOMPARE(S.Lernmaterial, QStringLiteral("Testkurs"));
        QCOMPARE(S.Lektion, FSitzung->Lektion()->Titel());
        QCOMPARE(S.Sammellektion, QStringLiteral("Drei"));
        QCOMPARE(S.Abgeschlossen, FSitzung->Sammellektion()->Get(0)->Titel());
        QCOMPARE(S.Naechste, FSitzung->Sammellektion()->Get(1)->Titel());
        QCOMPARE(S.Punktestand, qint64(17));
    }
};

QTEST_GUILESS_MAIN(tst_Lernsitzung)
#include "tst_Lernsitzung.moc"
