#pragma once

class MainController;

/// Restores what the last online start stored: without a network, and at every restart.
class OfflineSteps
{
public:
    explicit OfflineSteps(MainController& root)
        : m_root(root)
    {
    }

    void BasicsDB();
    void BasicDBx();
    void BasicDBPass();

private:
    MainController& m_root;
};
