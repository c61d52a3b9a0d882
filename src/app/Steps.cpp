#include "app/Steps.h"

#include "binding/PageBinding.h"
#include "core/MainController.h"
#include "engine/ProtocolState.h"
#include "pages/PageHost.h"

namespace {

// A fill and a read-back step for every ten page types.
constexpr int pageGroups = 15;

} // namespace

Steps::Steps(MainController& root, PageHost& pages)
    : m_root(root)
    , m_pages(pages)
{
}

std::vector<StepMachine::Step> Steps::table()
{
    std::vector<StepMachine::Step> steps;
    const auto step = [&](const QString& label, std::function<void()> action = {}) {
        steps.push_back({label, std::move(action)});
    };

    // Start-up
    step("Start", [this] { m_root.steps.hold(); });
    step("StartLogo");
    step("LoadCrypto");
    step("NetworkCheck");
    step("System");
    step("SystemFolder");
    step("SystemLocalINI");
    step("SystemDatabase");
    step("TitleVersion");
    step("SystemFunc");
    step("SystemLocalData");
    step("AdminSetup");

    // The server's basics
    step("PreBasics");
    step("PreDone");
    step("PreLogo");
    step("PreReady");
    step("Basics");
    step("BasicProt");
    step("BasicPDF");
    step("BasicUploader");
    step("BasicPass");
    step("BasicsResLoop1");
    step("BasicsResLoop2");

    // The same from the stored copies
    step("BasicsDB");
    step("BasicDBx");
    step("BasicDBPass");

    // Addresses and protocols in work
    step("Adressen");
    step("AdressenLoad");
    step("AdressenNF");
    step("AdressenDB");
    step("NeuAltSuche");

    // Selection
    step("NeuAlt", [this] { m_selection.NeuAlt(); });
    step("Adresse", [this] { m_selection.Adresse(); });
    step("NeuAdresse", [this] { m_selection.NeuAdresse(); });
    step("PCMDS", [this] { m_root.steps.runOn(); });
    step("ProtokollAuswahl", [this] { m_selection.ProtokollAuswahl(); });
    step("InWork", [this] { m_selection.InWork(); });

    // Opening a protocol
    step("StartProtokoll");
    step("LocalDatabase");
    step("LocalDatabaseEXT");
    step("ResKit");

    // The page run
    step("PageStart");
    step("PageIndex");
    for (int group = 0; group < pageGroups; ++group)
        step(QString("XMLP%1").arg(group), [this] { fillPage(); });
    step("PageReady");
    step("Page2XML");
    for (int group = 0; group < pageGroups; ++group)
        step(QString("XML%1").arg(group), [this] { readBackPage(); });
    step("CMDS");
    step("PageReturn");

    // The finish
    step("PageSave");
    step("PagePdf");
    step("PageZip");
    step("ClosingApp");
    step("ExitApp");
    return steps;
}

// The jumps are named first, so that a page whose binding fails is still shown, and still left.

void Steps::fillPage()
{
    m_root.steps.jumpAndRun("PageReady");
    binding::fillPage(m_root.PTY, m_root.protocol.PS);
}

void Steps::readBackPage()
{
    m_root.steps.jumpAndRun("CMDS");
    binding::readBackPage(m_root.PTY, m_root.protocol.PS);
}
