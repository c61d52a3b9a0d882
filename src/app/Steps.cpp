/*
 * Ties each step label to the code that does its work, and moves values between the current page
 * and its element. Application::start() hands the finished table to the step machine, which from
 * then on reaches the step classes through these actions. For a page, an XMLP step fills the
 * widgets from protocol.PS and an XML step later stores them there. Both name the step that
 * follows by its label.
 */
#include "app/Steps.h"

#include "binding/PageBinding.h"
#include "core/MainController.h"
#include "core/server/RegistrationForm.h"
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

// The labels are plain strings that jumps repeat, as fillPage() does with "PageReady", so a label
// must be renamed in both places. The actions capture `this` and must not run once this object is
// gone.
std::vector<StepMachine::Step> Steps::table()
{
    std::vector<StepMachine::Step> steps;
    // A label given alone gets an empty function, as "PreReady" and "ClosingApp" do. Calling an
    // empty std::function throws, so it has to be tested before the call.
    const auto step = [&](const QString& label, std::function<void()> action = {}) {
        steps.push_back({label, std::move(action)});
    };

    // Start-up
    step("Start", [this] { m_startup.Start(); });
    step("StartLogo", [this] { m_startup.StartLogo(); });
    step("LoadCrypto", [this] { m_startup.LoadCrypto(); });
    step("NetworkCheck", [this] { m_networkCheck.run(); });
    step("System", [this] { m_startup.System(); });
    step("SystemFolder", [this] { m_startup.SystemFolder(); });
    step("SystemLocalINI", [this] { m_startup.SystemLocalINI(); });
    // Both calls share one step: completeInterrupted() runs only after SystemDatabase() has
    // returned, and not at all if that throws.
    step("SystemDatabase", [this] {
        m_startup.SystemDatabase();
        m_finish.completeInterrupted();
    });
    step("TitleVersion", [this] { m_startup.TitleVersion(); });
    step("SystemFunc", [this] { m_startup.SystemFunc(); });
    step("SystemLocalData", [this] { m_startup.SystemLocalData(); });
    step("AdminSetup", [this] { m_root.showScreen<RegistrationForm>(); });

    // The server's basics
    step("PreBasics", [this] { m_preBasics.PreBasics(); });
    step("PreDone", [this] { m_preBasics.PreDone(); });
    step("PreLogo", [this] { m_preBasics.PreLogo(); });
    step("PreReady");
    step("Basics", [this] { m_basics.Basics(); });
    step("BasicProt", [this] { m_basics.BasicProt(); });
    step("BasicPDF", [this] { m_basics.BasicPDF(); });
    step("BasicUploader", [this] { m_basics.BasicUploader(); });
    step("BasicPass", [this] { m_basics.BasicPass(); });
    step("BasicsResLoop1", [this] { m_basics.BasicsResLoop1(); });
    step("BasicsResLoop2", [this] { m_basics.BasicsResLoop2(); });

    // The same from the stored copies
    step("BasicsDB", [this] { m_offline.BasicsDB(); });
    step("BasicDBx", [this] { m_offline.BasicDBx(); });
    step("BasicDBPass", [this] { m_offline.BasicDBPass(); });

    // Addresses and protocols in work
    step("Adressen", [this] { m_lists.Adressen(); });
    step("AdressenLoad", [this] { m_lists.AdressenLoad(); });
    step("AdressenNF", [this] { m_lists.AdressenNF(); });
    step("AdressenDB", [this] { m_lists.AdressenDB(); });
    step("NeuAltSuche", [this] { m_lists.NeuAltSuche(); });

    // Selection
    step("NeuAlt", [this] { m_selection.NeuAlt(); });
    step("Adresse", [this] { m_selection.Adresse(); });
    step("NeuAdresse", [this] { m_selection.NeuAdresse(); });
    step("PCMDS", [this] { m_root.steps.runOn(); });
    step("ProtokollAuswahl", [this] { m_selection.ProtokollAuswahl(); });
    step("InWork", [this] { m_selection.InWork(); });

    // Opening a protocol
    step("StartProtokoll", [this] { m_opening.StartProtokoll(); });
    step("LocalDatabase", [this] { m_opening.LocalDatabase(); });
    step("LocalDatabaseEXT", [this] { m_opening.LocalDatabaseEXT(); });
    step("ResKit", [this] { m_opening.ResKit(); });

    // The page run
    step("PageStart", [this] { m_run.PageStart(); });
    step("PageIndex", [this] { m_run.PageIndex(); });
    // Makes XMLP0 to XMLP14 with one shared action. The group stands only in the label; fillPage()
    // takes the page from m_root.
    for (int group = 0; group < pageGroups; ++group)
        step(QString("XMLP%1").arg(group), [this] { fillPage(); });
    step("PageReady", [this] { m_run.PageReady(); });
    step("Page2XML", [this] { m_run.Page2XML(); });
    // Uses the same bound as the fill steps, so that each XMLP label has its XML partner.
    for (int group = 0; group < pageGroups; ++group)
        step(QString("XML%1").arg(group), [this] { readBackPage(); });
    step("CMDS", [this] { m_run.CMDS(); });
    step("PageReturn", [this] { m_run.PageReturn(); });

    // The finish
    step("PageSave", [this] { m_finish.PageSave(); });
    step("PagePdf", [this] { m_finish.PagePdf(); });
    step("PageZip", [this] { m_finish.PageZip(); });
    step("ClosingApp");
    step("ExitApp", [this] { m_root.CloseApp(); });
    return steps;
}

// The jumps are named first, so that a page whose binding fails is still shown, and still left.

void Steps::fillPage()
{
    m_root.steps.jumpAndRun("PageReady");
    // The failure is traced and not thrown, so the fill below is still called, with a null PTY.
    // Type 0 is a run without a page and is passed over in silence.
    if (!m_root.PTY && m_root.protocol.PageTyp != 0)
        trace(Failure(QString("FEHLER! There is no page type %1").arg(m_root.protocol.PageTyp)));
    binding::fillPage(m_root.PTY, m_root.protocol.PS);
}

void Steps::readBackPage()
{
    m_root.steps.jumpAndRun("CMDS");
    // Writes into the same element that fillPage() read, so the stored values are there for the
    // next fill of this page.
    binding::readBackPage(m_root.PTY, m_root.protocol.PS);
}
