#pragma once

class MainController;

/// The step that finds out whether the tablet is online, and by which hardware address it goes.
class NetworkCheck
{
public:
    explicit NetworkCheck(MainController& root)
        : m_root(root)
    {
    }

    void run();

private:
    void findMacAdr();

    MainController& m_root;
};
