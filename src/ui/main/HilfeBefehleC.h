#pragma once

#include <QString>
#include <QTimer>
#include <QUrl>

class TForm1_TW;

// The file and help commands of the main window: the desktop link, the help
// pages, the introduction (and the collective lesson offered after it on a
// first start), the change history, the maker's links, the update and the
// information box.
class THilfeBefehle
{
public:
    explicit THilfeBefehle(TForm1_TW &W);

    void DateiOpens();
    void DesktopLink();
    void HilfeOpens();
    // 1 help, 2 keys, 3 introduction, 4 technical manual, 5 change history.
    void HilfeSystem(int Tag);
    // 1 mail, 2 homepage.
    void MailHomepage(int Tag);
    void Update();
    void Info();
    // The introduction of the first start, after the content is loaded.
    void ShowIntroduction();

private:
    void ShowHelp();

    TForm1_TW &FW;
    QTimer FShowHelp;
    int FShowHelpId = 0;
    // The maker's links, read from the address file when the help menu opens.
    QString FMail;
    QUrl FHomepage;
};
