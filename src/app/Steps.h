#pragma once

#include "core/steps/StepMachine.h"
#include "selection/SelectionSteps.h"

class MainController;
class PageHost;

/// Owns the classes that do the steps' work, and binds them to the labels.
class Steps
{
public:
    Steps(MainController& root, PageHost& pages);

    std::vector<StepMachine::Step> table();

private:
    void fillPage();
    void readBackPage();

    MainController& m_root;
    PageHost& m_pages;
    SelectionSteps m_selection{m_root};
};
