#include "ui/main/HilfeBefehleC.h"

#include "app/SettingsC.h"
#include "base/FilesHelperC.h"
#include "base/GlobalsC.h"
#include "base/LogC.h"
#include "base/PathsC.h"
#include "help/HelpSystemC.h"
#include "lessons/JobsC.h"
#include "lessons/SammellektionenC.h"
#include "ui/common/DisplayHelperC.h"
#include "ui/common/SpokenBoxC.h"
#include "ui/help/HelpUiC.h"
#include "ui/main/HauptC.h"
#include "ui/main/HauptMenuesC.h"
#include "ui/main/LektionsBefehleC.h"
#include "ui/main/ProgrammObjekteC.h"
#include "ui/platform/DesktopLinkC.h"
#include "update/UpdaterC.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>

namespace
{
// The separate update program beside the program, and the file it is handed.
const QString UpdateProgramName = QStringLiteral("nachzug");
const QString UpdateHandOverName = QStringLiteral("Tastwerk.cfg");

// Collective lesson the program offers on a learner's first start.
const QString StandardSammellektion = QStringLiteral("Tastwerk_erlernen.sam");
} // namespace

THilfeBefehle::THilfeBefehle(TForm1_TW &W)
    : FW(W)
{
    FShowHelp.setSingleShot(true);
    FShowHelp.setInterval(5);
    QObject::connect(&FShowHelp, &QTimer::timeout, &W, [this] { ShowHelp(); });
}

void THilfeBefehle::DateiOpens()
{
    FW.Menus().MM_D_DesktopLink->setChecked(QFileInfo::exists(DesktopLinkPlace(DesktopLinkFile)));
}

void THilfeBefehle::DesktopLink()
{
    const QString LinkFile = DesktopLinkPlace(DesktopLinkFile);
    if (FW.Menus().MM_D_DesktopLink->isChecked()) {
        if (QFileInfo::exists(LinkFile)) {
            MakeFileWritable(LinkFile);
            if (!QFile::remove(LinkFile))
                LogAdd(QStringLiteral("Programmverknüpfung \"%1\" konnte nicht gelöscht werden!").arg(LinkFile));
        }
    } else {
        QString Icon;
        for (const char *Name : {"Tastwerk.svg", "Tastwerk.png"})
            if (QFileInfo::exists(ProgramPath + QLatin1String(Name))) {
                Icon = ProgramPath + QLatin1String(Name);
                break;
            }
        // Desktops want a comment that says more than the name.
        if (!CreateDesktopLink(LinkFile, QCoreApplication::applicationFilePath(), {}, ProgramPath,
                               QStringLiteral("Deutsche Brailleschrift lesen und schreiben lernen"), Icon))
            LogAdd(QStringLiteral("Programmverknüpfung \"%1\" konnte nicht erstellt werden!").arg(LinkFile));
    }
    DateiOpens();
}

void THilfeBefehle::HilfeOpens()
{
    const THauptMenues &M = FW.Menus();
    const THelpSystem *Help = FW.Objekte().HelpSystem();
    const bool Ready = Help && !Help->IsCreatingHtmlFiles();
    M.MM_H_Hilfe->setEnabled(Ready);
    M.MM_H_Kurztasten->setEnabled(Ready);
    M.MM_H_Einleitung->setEnabled(QFileInfo::exists(ProgramPath + QStringLiteral("Einleitung.txt")));
    M.MM_H_History->setEnabled(QFileInfo::exists(ProgramPath + QStringLiteral("History.txt")));
    const QFileInfo Nachzug(ProgramPath + UpdateProgramName);
    M.MM_H_Update->setEnabled(Nachzug.isFile() && Nachzug.isExecutable());
    // The links live beside the update server's address; read anew each
    // time, so an edited file counts without a restart.
    const TUpdater::TMakerLinks Links = TUpdater::ReadMakerLinks(DataPath + QStringLiteral("Updateserver.txt"));
    FMail = Links.Mail;
    FHomepage = Links.Homepage;
    M.MM_H_Mail->setEnabled(!FMail.isEmpty());
    M.MM_H_Homepage->setEnabled(!FHomepage.isEmpty());
}

void THilfeBefehle::MailHomepage(int Tag)
{
    QUrl Url;
    if (Tag == 1 && !FMail.isEmpty())
        Url = QUrl(QStringLiteral("mailto:") + FMail);
    else if (Tag == 2)
        Url = FHomepage;
    if (Url.isValid() && !Url.isEmpty())
        QDesktopServices::openUrl(Url);
}

void THilfeBefehle::Update()
{
    // A folder of our own in the shared temporary folder (only we may enter
    // it): nobody else's file or link can stand in the hand-over file's
    // place. The update program gets the file's full path.
    QTemporaryDir Own(QDir(QDir::tempPath()).filePath(QStringLiteral("Tastwerk-Update-XXXXXX")));
    Own.setAutoRemove(false);
    const QString File =
        Own.isValid() ? Own.filePath(UpdateHandOverName) : QDir(QDir::tempPath()).filePath(UpdateHandOverName);
    const QStringList Lines{
        ProgramTitle,
        FW.windowTitle(),
        QCoreApplication::applicationFilePath(),
        QStringLiteral("Tastwerk"),
        QStringLiteral("%1 %2").arg(QString::number(AktFont.Size), AktFont.Name),
        QStringLiteral("%1 %2 %3").arg(AktFont.Bold ? 1 : 0).arg(AktFont.Color).arg(AktBackColor),
    };
    const QByteArray Data = (Lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    if (!Own.isValid() || !WriteFileWhole(File, Data, UserFileWriteAttempts)) {
        ShowSpokenBox(QMessageBox::Critical, &FW, ProgramTitle,
                      QStringLiteral("Es ist ein Fehler beim Aktualisieren aufgetreten!\r\n"
                                     "Die Datei \"%1\" konnte nicht gespeichert werden.")
                          .arg(File));
        FW.activateWindow();
        return;
    }
    if (!QProcess::startDetached(ProgramPath + UpdateProgramName, {File}))
        LogAdd(QStringLiteral("Das Update-Programm \"%1\" konnte nicht gestartet werden!")
                   .arg(ProgramPath + UpdateProgramName));
}

void THilfeBefehle::HilfeSystem(int Tag)
{
    switch (Tag) {
    case 1:
    case 2:
    case 4:
        FShowHelpId = Tag == 4 ? 22 : Tag;
        FShowHelp.start();
        break;
    case 3:
        ShowIntroduction();
        break;
    case 5: {
        // The change history opens in the desktop's text viewer.
        const QString File = ProgramPath + QStringLiteral("History.txt");
        if (QFileInfo::exists(File))
            OpenDocument(File);
        break;
    }
    default:
        break;
    }
}

void THilfeBefehle::ShowIntroduction()
{
    FShowHelpId = 0;
    FShowHelp.start();
}

void THilfeBefehle::ShowHelp()
{
    THelpSystem *Help = FW.Objekte().HelpSystem();
    if (!Help)
        return;
    if (FShowHelpId != 0) {
        Help->OpenHtmlFile(FShowHelpId);
        return;
    }
    const bool FirstStartOfUser = !QFileInfo::exists(ProfilePath + SettingsFileName);
    ShowEinleitungDlg();
    FW.activateWindow();
    TSammeldatei *Standard = Help->FIsEinleitungFirstStart && FirstStartOfUser && !IsProgramClosing &&
                                     QFileInfo::exists(SammellektionenPath + StandardSammellektion)
                                 ? FW.Jobs()->Sammellektionen().FindSammeldatei(StandardSammellektion)
                                 : nullptr;
    // Offered by its title, the name the learner knows from the introduction.
    if (Standard &&
        AskSpoken(&FW, ProgramTitle,
                  QStringLiteral("Soll jetzt die Sammellektion „%1“ gestartet werden?").arg(Standard->Titel())) ==
            QMessageBox::Yes)
        FW.LektionsBefehle().StarteSammellektion(Standard);
    Help->FIsEinleitungFirstStart = false;
}

void THilfeBefehle::Info()
{
    const QStringList Lines{
        ProgramTitle,
        QStringLiteral("Tastwerk ist ein Programm zum Erlernen der deutschen Brailleschrift"),
        QString(),
        QStringLiteral("Freie Software unter der GNU General Public License, Version 3 oder später."),
        QStringLiteral("Tastwerk baut auf freien Bibliotheken auf: Qt 6, Speech Dispatcher, eSpeak NG, "
                       "BrlAPI von BRLTTY, cmark, libsndfile, TagLib, Xlib und OpenSSL."),
        QStringLiteral("Vielen Dank allen, die daran mitarbeiten."),
    };
    ShowSpokenBox(QMessageBox::Information, &FW, ProgramTitle, Lines.join(u'\n'));
    FW.activateWindow();
}
