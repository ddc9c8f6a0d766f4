#pragma once

class TForm1_TW;

// The settings commands of the main window: the entries of the menu
// "Einstellungen" with their marks and values, and the font window.
class TEinstellungsBefehle
{
public:
    explicit TEinstellungsBefehle(TForm1_TW &W)
        : FW(W)
    {
    }

    // The menu shows the settings as they are now.
    void MenuOpens();
    void Click(int Tag);
    void BackFont();

private:
    TForm1_TW &FW;
};
