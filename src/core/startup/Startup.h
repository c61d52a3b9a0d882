#pragma once

class MainController;

/// The first steps of every launch and restart, up to the stored account.
class Startup
{
public:
    explicit Startup(MainController& root)
        : m_root(root)
    {
    }

    void Start();
    void StartLogo();
    void LoadCrypto();
    void System();
    void SystemFolder();
    void SystemLocalINI();
    void SystemDatabase();
    void TitleVersion();
    void SystemFunc();
    void SystemLocalData();

private:
    void chooseAccount();

    MainController& m_root;
};
