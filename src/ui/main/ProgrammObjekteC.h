#pragma once

#include "content/TypenHelperC.h"

#include <QObject>
#include <QStringList>
#include <atomic>
#include <memory>
#include <thread>

class TAudioPlayer;
class TBrlUniChar;
class TFortschritt;
class THelpSystem;
class TJobs;
class TLog;
class TSoundcards;
class TSpeech;
class TUpdater;

// The objects the whole program shares, made in their order and installed
// where the program looks for them (the process-wide log, the braille
// table, the help system, ...), and freed in the reverse order. Sound and
// speech come later than the rest (CreateOutputObjects): nothing of the
// first picture needs them. Receiver gets the background work's messages
// and the voice list's arrival.
class TProgrammObjekte
{
public:
    explicit TProgrammObjekte(QObject *Receiver);
    ~TProgrammObjekte();
    TProgrammObjekte(const TProgrammObjekte &) = delete;
    TProgrammObjekte &operator=(const TProgrammObjekte &) = delete;

    void CreateOutputObjects();
    // Chooses the stored voice once the voices are known.
    void SelectVoice();
    // Builds the help pages on a thread of their own once the content is
    // there, if the load asked for them.
    void CreateHelpPagesIfWanted();

    TJobs &Jobs() const { return *FJobs; }
    THelpSystem *HelpSystem() const { return FHelpSystem.get(); }
    TSpeech *Speech() const { return FSpeech.get(); }
    TUpdater *Updater() const { return FUpdater.get(); }
    TFortschritt &Fortschritt() const { return *FFortschritt; }

private:
    void PrepareOutputs();

    QObject *FReceiver;
    std::atomic<bool> FHelpWanted{false};
    std::thread FHelpThread;
    std::unique_ptr<TSoundcards> FSoundcards;
    std::unique_ptr<TAudioPlayer> FAudioPlayer;
    std::unique_ptr<TSpeech> FSpeech;
    std::unique_ptr<TLog> FLog;
    std::unique_ptr<TBrlUniChar> FBrlUniChar;
    std::unique_ptr<TAufgabenTypen> FAufgabenTypen;
    std::unique_ptr<TDatendateiTypen> FDatendateiTypen;
    std::unique_ptr<TJobs> FJobs;
    std::unique_ptr<THelpSystem> FHelpSystem;
    std::unique_ptr<TUpdater> FUpdater;
    std::unique_ptr<TFortschritt> FFortschritt;
};
