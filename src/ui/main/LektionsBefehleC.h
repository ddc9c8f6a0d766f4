#pragma once

#include "session/LernsitzungC.h"

#include <QTimer>
#include <memory>

class TForm1_TW;
class TSammeldatei;

// The lesson commands of the main window: choosing a lesson, a collective
// lesson or the learning material from the lists, starting them, the
// progress window and the review. The rules live in the learning session;
// this unit is its window side: it runs a lesson in the exercise window and
// asks and tells with spoken messages.
class TLektionsBefehle : public TSitzungsFenster
{
public:
    explicit TLektionsBefehle(TForm1_TW &W);
    ~TLektionsBefehle() override;

    TLernsitzung &Sitzung() { return *FSitzung; }

    // 1 lesson, 2 collective lesson, 3 learning material.
    void Liste(int Tag);
    void Starte(int Tag);
    // A lesson of the collective lesson chosen to come next.
    void GeheZu();
    void Fortschritt();
    void Wiederholen();
    // A reading test on a text of the current learning material.
    void Lesetest();
    // A worksheet of the chosen lesson's exercises; a hint without one.
    void Arbeitsblatt();
    // The collective lesson offered on a first start, chosen and started.
    void StarteSammellektion(TSammeldatei *S);

    // TSitzungsFenster
    TLauf RunLektion(TLektionendatei &Lektion) override;
    bool Ask(const QString &Titel, const QString &Text, bool Sounds, int HelpId) override;
    void Tell(const QString &Titel, const QString &Text, bool Sounds, int HelpId) override;
    void Warn(const QString &Text) override;
    void StatusChanged(bool ScoreGrew) override;

private:
    void StarteLektionTimer();
    void StarteSammellektionTimer();

    TForm1_TW &FW;
    std::unique_ptr<TLernsitzung> FSitzung;
    QTimer FStarteLektion;
    QTimer FStarteSammellektion;
};
