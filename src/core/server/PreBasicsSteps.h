#pragma once

#include "platform/amf/ResultRecord.h"

class MainController;

/// The first call of an online start, which says whether the tablet may go on at all, and the logo.
class PreBasicsSteps
{
public:
    explicit PreBasicsSteps(MainController& root)
        : m_root(root)
    {
    }

    void PreBasics();
    void PreDone();
    void PreLogo();

private:
    void LoadPreBasicDone(const ResultRecord& answer);
    void LoadLogoFileDone(const QByteArray& bytes);

    MainController& m_root;
    ResultRecord m_answer;
};
