#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

class TFortschritt;
class TJobs;
class TLektionendatei;
class TSammeldatei;

// What a learning session asks of the windows: run a lesson in the exercise
// window, ask a yes/no question, tell a message, show the status anew. The
// main window answers; the tests answer with a stand-in.
class TSitzungsFenster
{
public:
    virtual ~TSitzungsFenster() = default;

    // How a run of a lesson ended: completed (else cancelled or closed),
    // with its points and the answers right and wrong.
    struct TLauf {
        bool Abgeschlossen = false;
        int Punkte = 0;
        int Richtig = 0;
        int Falsch = 0;
    };
    virtual TLauf RunLektion(TLektionendatei &Lektion) = 0;
    // A question with the buttons yes and no; true for yes. Sounds: the
    // message's own sound plays (not when the score sound just did).
    virtual bool Ask(const QString &Titel, const QString &Text, bool Sounds, int HelpId) = 0;
    virtual void Tell(const QString &Titel, const QString &Text, bool Sounds, int HelpId) = 0;
    // A warning about the learner's own files.
    virtual void Warn(const QString &Text) = 0;
    // The status text is to be shown anew; ScoreGrew: the score sound plays.
    virtual void StatusChanged(bool ScoreGrew) = 0;
};

// What the status text shows, taken from the session and the loaded content.
struct TStatusStand {
    bool UpdateVorhanden = false;
    QString UpdateKeys; // "ALT+H, A"
    QStringList Hinweise;
    QString Lernmaterial; // titles; empty: none chosen
    QString Bereich;
    QString Lektion;
    QString Sammellektion;
    QString Abgeschlossen; // the last completed lesson of the collective lesson
    QString Naechste;      // its next lesson
    qint64 Punktestand = 0;
    QString Kurztasten;
};

// The lines of the main window's status text.
QStringList StatusText(const TStatusStand &Stand);

// The learner's session: the lesson and collective lesson chosen (their
// names are kept in the settings), running them with the rules of what
// comes next, the points and the score, the record of every run in the
// progress record, and the review of weak characters. Runs on the main
// thread; the windows are reached only through TSitzungsFenster.
class TLernsitzung
{
public:
    using TUhr = std::function<QDateTime()>;

    // Fortschritt may be null (no record is kept then).
    TLernsitzung(TSitzungsFenster &Fenster, TJobs &Jobs, TFortschritt *Fortschritt,
                 TUhr Uhr = &QDateTime::currentDateTime);

    TLektionendatei *Lektion() const { return FLektion; }
    TSammeldatei *Sammellektion() const { return FSammellektion; }

    // Looks the chosen lesson and collective lesson up by their names in
    // what is loaded now (after a load).
    void FindeAuswahl();
    void WaehleLektion(const QString &BereichName, TLektionendatei *ALektion);
    // A collective lesson chosen anew starts at its first lesson.
    void WaehleSammellektion(TSammeldatei *ASammellektion);
    // The lesson at Index of the collective lesson is the next one.
    void GeheZu(int Index);
    // Another learning material: the choices go, the place in its collective
    // lessons comes back, and its content is loaded.
    void WechsleLernmaterial(const QString &Material);

    enum class TErgebnis { KeineLektion, Abgebrochen, Abgeschlossen };
    // Runs the chosen lesson; its points go to the score.
    TErgebnis StarteLektion();
    // Runs the collective lesson from its next lesson on, one after the
    // other while the learner says yes; a lesson not completed is started
    // again next time; after the last one the learner is asked whether to
    // begin again.
    TErgebnis StarteSammellektion();
    // The review of the weak characters due today in the current material;
    // a cancelled lesson ends it.
    TErgebnis Wiederhole();

    // What went wrong with the learner's own files this session.
    QStringList Hinweise() const { return FHinweise; }
    void AddHinweis(const QString &Text) { FHinweise << Text; }

    // The status of the session for the status text; the caller adds what
    // only it knows (the update, the keys).
    TStatusStand Stand() const;

private:
    // Runs one lesson, records it and saves the record; the points of a
    // completed run.
    bool Run(TLektionendatei &L, int &Punkte);
    // The one place the score grows; negative points add nothing.
    void AddPoints(int Punkte);
    void ReportCompleted(const QString &Done, int Punkte);

    TSitzungsFenster &FFenster;
    TJobs &FJobs;
    TFortschritt *FFortschritt;
    TUhr FUhr;
    TLektionendatei *FLektion = nullptr;
    TSammeldatei *FSammellektion = nullptr;
    QStringList FHinweise;
    bool FSaveFailureTold = false;
};
