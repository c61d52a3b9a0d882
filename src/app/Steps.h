/*
 * Keeps the step classes alive for as long as the step machine may call them. The actions that
 * table() returns hold a pointer to this object, so it must outlive them and stay at its address.
 */
#pragma once

#include "core/server/BasicsSteps.h"
#include "core/server/PreBasicsSteps.h"
#include "core/startup/ListSteps.h"
#include "core/startup/NetworkCheck.h"
#include "core/startup/OfflineSteps.h"
#include "core/startup/Startup.h"
#include "core/steps/StepMachine.h"
#include "engine/finish/Finish.h"
#include "engine/run/PageRun.h"
#include "engine/run/ProtocolOpening.h"
#include "pages/PageHost.h"
#include "selection/SelectionSteps.h"

class MainController;

/// Owns the classes that do the steps' work, and binds them to the labels.
class Steps
{
public:
    Steps(MainController& root, PageHost& pages);

    std::vector<StepMachine::Step> table();

private:
    void fillPage();
    void readBackPage();

    // The two references stand before the step classes because members are initialised in the
    // order of declaration, and the initialisers below already use them.
    MainController& m_root;
    PageHost& m_pages;
    Startup m_startup{m_root};
    NetworkCheck m_networkCheck{m_root};
    PreBasicsSteps m_preBasics{m_root};
    BasicsSteps m_basics{m_root};
    OfflineSteps m_offline{m_root};
    ListSteps m_lists{m_root};
    ProtocolOpening m_opening{m_root, m_pages};
    PageRun m_run{m_root, m_pages};
    Finish m_finish{m_root};
    SelectionSteps m_selection{m_root};
};
