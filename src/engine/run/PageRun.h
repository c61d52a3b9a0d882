#pragma once

#include "engine/ProtocolState.h"
#include "engine/navigation/Navigation.h"

class MainController;
class PageDisplay;

/// The loop of steps that shows a protocol's pages one at a time, and the page menu that drives it.
class PageRun
{
public:
    PageRun(MainController& root, PageDisplay& pages);

    void PageStart();
    void PageIndex();
    void PageReady();
    void Page2XML();
    void CMDS();
    void PageReturn();

private:
    void follow(navigation::Arrival arrival);
    void enterBinding(const QString& prefix);
    void MenuPageMenue(const QString& word);
    void openChapterMenu();
    void leavePage();
    void ask(const QString& question, const std::function<void()>& yes);
    void ZwischenSpeichern();
    bool flush();
    void closeOnlyWhenSaved();
    bool saveAndClear();
    void finish();

    MainController& m_root;
    ProtocolState& m_protocol;
    PagePosition& m_position;
    PageDisplay& m_pages;
};
