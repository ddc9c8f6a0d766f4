#include "ui/main/ProgrammObjekteC.h"

#include "app/SettingsC.h"
#include "base/GlobalsC.h"
#include "base/LogC.h"
#include "braille/BrlUniCharC.h"
#include "content/TypenHelperC.h"
#include "help/HelpSystemC.h"
#include "lessons/JobsC.h"
#include "progress/FortschrittC.h"
#include "sound/AudioPlayerC.h"
#include "sound/SoundcardsC.h"
#include "sound/SoundsHelperC.h"
#include "speech/SpeechC.h"
#include "speech/SpeechDispatcherC.h"
#include "update/UpdaterC.h"

#include <mutex>

namespace
{
// The voice list of the speech service arrives on a thread of its own; it
// reaches the objects only while they exist.
std::mutex VoicesReadyMutex;
TProgrammObjekte *VoicesReadyReceiver = nullptr;
std::atomic<bool> VoicesReady{false};
} // namespace

TProgrammObjekte::TProgrammObjekte(QObject *Receiver)
    : FReceiver(Receiver)
{
    FLog = std::make_unique<TLog>(Receiver);
    InstallLog(FLog.get());
    FBrlUniChar = std::make_unique<TBrlUniChar>(Receiver);
    ::BrlUniChar = FBrlUniChar.get();
    FAufgabenTypen = std::make_unique<TAufgabenTypen>(Receiver);
    ::AufgabenTypen = FAufgabenTypen.get();
    FDatendateiTypen = std::make_unique<TDatendateiTypen>(Receiver);
    ::DatendateiTypen = FDatendateiTypen.get();
    FJobs = std::make_unique<TJobs>(Receiver);
    FJobs->OnPrepareOutputs = [this] { PrepareOutputs(); };
    // The help pages are built once the content is there rather than before
    // it: the learner waits for the content, not for the pages (F1 finds the
    // pages of the last start meanwhile).
    FJobs->OnCreateHelpPages = [this] { FHelpWanted = true; };
    FHelpSystem = std::make_unique<THelpSystem>(Receiver);
    ::HelpSystem = FHelpSystem.get();
    FHelpSystem->SetHelpId(3);
    FUpdater = std::make_unique<TUpdater>(Receiver);
    ::Updater = FUpdater.get();
    FUpdater->IsLoaderIdle = [this] { return FJobs && FJobs->StatusOK(); };
    FFortschritt = std::make_unique<TFortschritt>();
    ::Fortschritt = FFortschritt.get();
    std::lock_guard Lock(VoicesReadyMutex);
    VoicesReadyReceiver = this;
}

TProgrammObjekte::~TProgrammObjekte()
{
    {
        std::lock_guard Lock(VoicesReadyMutex);
        VoicesReadyReceiver = nullptr;
    }
    FJobs.reset();
    if (FHelpThread.joinable())
        FHelpThread.join();
    ::HelpSystem = nullptr;
    FHelpSystem.reset();
    ::DatendateiTypen = nullptr;
    FDatendateiTypen.reset();
    ::AufgabenTypen = nullptr;
    FAufgabenTypen.reset();
    ::BrlUniChar = nullptr;
    FBrlUniChar.reset();
    InstallLog(nullptr);
    FLog.reset(); // saves the log
    ::Speech = nullptr;
    FSpeech.reset();
    InstallSoundPlayer(nullptr);
    InstallSoundLength(nullptr);
    FAudioPlayer.reset();
    FSoundcards.reset();
    ::Updater = nullptr;
    FUpdater.reset();
    ::Fortschritt = nullptr;
    FFortschritt.reset();
}

void TProgrammObjekte::CreateOutputObjects()
{
    if (FSpeech || IsProgramClosing)
        return;
    FSoundcards = std::make_unique<TSoundcards>(FReceiver);
    FAudioPlayer = std::make_unique<TAudioPlayer>();
    InstallSoundPlayer([Player = FAudioPlayer.get()](const QString &File) { Player->Play(File); });
    InstallSoundLength([Player = FAudioPlayer.get()] { return Player->MainDauer(); });
    // The facade loads the screen reader output itself.
    FSpeech = std::make_unique<TSpeech>(false);
    ::Speech = FSpeech.get();
    FSoundcards->LoadSoundcards(false);
    FAudioPlayer->SetMainVolume(100);
    SelectVoice();
}

void TProgrammObjekte::PrepareOutputs()
{
    // Runs on the loading thread. Sound and screen reader output are made
    // ready with their objects once the load has ended (CreateOutputObjects).
    // The service's voice list can take seconds: it is fetched on a thread of
    // its own, so that neither the start nor a close waits for it; the voice
    // is chosen on the main thread once it is there.
    std::thread([] {
        TSpeechDispatcher::PrefetchVoices();
        VoicesReady = true;
        std::lock_guard Lock(VoicesReadyMutex);
        if (TProgrammObjekte *O = VoicesReadyReceiver)
            QMetaObject::invokeMethod(
                O->FReceiver, [O] { O->SelectVoice(); }, Qt::QueuedConnection);
    }).detach();
}

void TProgrammObjekte::SelectVoice()
{
    if (!FSpeech || IsProgramClosing)
        return;
    if (!VoicesReady) {
        if (DefaultVoicePending)
            FSpeech->UseProvisionalVoice();
        return;
    }
    if (DefaultVoicePending) {
        DefaultVoicePending = false;
        SapiSpeechStimme = FSpeech->FindRandomDescription(QStringLiteral("German"));
    }
    FSpeech->SetTokenNrIndex(FSpeech->FindDescriptionInTokensNrIndex(SapiSpeechStimme));
    FSpeech->SetRate(SapiSpeechRate);
    FSpeech->SetVolume(SapiSpeechVolume);
}

void TProgrammObjekte::CreateHelpPagesIfWanted()
{
    if (FHelpWanted.exchange(false) && FHelpSystem && !FHelpThread.joinable())
        FHelpThread = std::thread([Help = FHelpSystem.get()] { Help->CreateHtmlFiles(); });
}
