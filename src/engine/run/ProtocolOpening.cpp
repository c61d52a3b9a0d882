#include "engine/run/ProtocolOpening.h"

#include "core/MainController.h"
#include "core/text/Dates.h"
#include "engine/ProtocolState.h"
#include "engine/commands/PreCommands.h"
#include "engine/navigation/Navigation.h"
#include "engine/run/Leaving.h"
#include "engine/run/Opening.h"
#include "platform/Background.h"
#include "platform/Platform.h"
#include "platform/files/Files.h"

namespace {

const QString damaged =
    "Das Protokoll lässt sich nicht öffnen, weil seine Datei fehlt oder beschädigt ist. Es wurde "
    "nichts verändert. Bitte geben Sie Ihrer Verwaltung Bescheid.";
const QString unwritable =
    "Das Protokoll lässt sich nicht öffnen, weil nichts gespeichert werden kann. Bitte prüfen Sie, "
    "ob auf dem Tablet noch Speicher frei ist, und versuchen Sie es dann noch einmal.";

} // namespace

ProtocolOpening::ProtocolOpening(MainController& root, PageDisplay& pages)
    : m_root(root)
    , m_protocol(root.protocol)
    , m_pages(pages)
{
}

void ProtocolOpening::StartProtokoll()
{
    // The last page's view and the last write both refer to the document that is about to go.
    leaving::clearScreen(m_root, m_pages);
    m_protocol.saver.reset();

    QString problem = damaged;
    try {
        load();
        update();
        problem = unwritable;
        store();
    } catch (const Failure& failure) {
        trace(failure);
        return leaving::giveUp(m_root, problem);
    }
    logCircumstances();
    // Its words are hyphenated once, in the background, so that a page turn only looks them up.
    m_root.platform.hyphenator.prepare({QString::fromUtf8(m_protocol.ProtokollXML.serialise())},
                                       Hyphenator::Format::Markup);

    m_protocol.position.Chapters = navigation::CreateChapters(m_protocol.ProtokollXML);
    m_protocol.ProtokollXML.CreatePages();
    m_root.LOG.append("chaters / page created");
    m_root.steps.jumpAndRun("LocalDatabase");
}

void ProtocolOpening::LocalDatabase()
{
    m_protocol.LocalDatabaseMemoryInt = mergedItems(ItemList::Kind::Plain);
    m_root.LOG.append("local database done");
    m_root.steps.jumpAndRun("LocalDatabaseEXT");
}

void ProtocolOpening::LocalDatabaseEXT()
{
    m_protocol.LocalDatabaseMemoryIntEXT = mergedItems(ItemList::Kind::Extended);
    m_root.LOG.append("local database EXT done");
    m_root.steps.jumpAndRun("ResKit");
}

void ProtocolOpening::ResKit()
{
    m_root.LOG.append("res kit done");
    const auto name = PlainName::from(m_protocol.ProtokollDateiId);
    if (!name || !files::exists(m_root.folders().resourceKit(*name)))
        return startPages();

    m_root.steps.hold();
    background::compute(
        m_root.steps.owner(),
        [path = m_root.folders().resourceKit(*name), key = m_root.platform.settings.ModuleKey] {
            return ResourceKit::load(path, key);
        },
        [this](ResourceKit kit) {
            m_protocol.ResKit = std::move(kit);
            m_protocol.ResKitEnabled = true;
            startPages();
        },
        [this](const Failure& failure) {
            trace(failure);
            startPages();
        });
}

// Of the protocol before, nothing is left afterwards, whether this succeeds or not.
void ProtocolOpening::load()
{
    ProtocolState before = std::exchange(m_protocol, {});
    m_protocol.InWorkIdd = before.InWorkIdd;
    m_protocol.tenant = {m_root.selection.columns};
    if (before.created || before.ProtokollUseTemp) {
        m_protocol.ProtokollId = before.ProtokollId;
        m_protocol.tenant = before.tenant;
    }

    const Folders folders = m_root.folders();
    const QString path =
        before.ProtokollUseTemp ? before.tempFile(folders) : before.workFile(folders);
    ProtocolDocument& document = m_protocol.ProtokollXML;
    document =
        before.created ? std::move(*before.created) : ProtocolDocument::parse(files::read(path));
    static_cast<ProtocolIdentity&>(m_protocol) =
        ProtocolIdentity::read(document.General(), PlainName(before.ProtokollDateiWork));
    m_root.LOG.append(before.ProtokollUseTemp ? "file loaded from temp done"
                                              : "file loaded from original done");
}

void ProtocolOpening::update()
{
    ProtocolDocument& document = m_protocol.ProtokollXML;
    const QDateTime now = m_root.clock().now();
    m_protocol.Datum = dates::GetDatum(now);
    m_protocol.Uhrzeit = dates::GetUhrzeit(now);
    opening::stampDates(document.General(), now);
    m_root.LOG.append("file updates done");

    commands::PreCommandsUpdate(document, m_protocol.tenant);
    m_root.LOG.append("file pre-command updates done");
    m_protocol.CreatePdf = document.block("todo").text("createpdf") != "false";
}

void ProtocolOpening::store()
{
    // The copy has to be safe now: with an older one, a new start would drop earlier days' work.
    const Folders folders = m_root.folders();
    files::replace(m_protocol.tempFile(folders), m_protocol.ProtokollXML.serialise());
    files::makeFolder(m_protocol.pictureFolder(folders));

    m_protocol.saver =
        std::make_unique<WorkFileSaver>(m_protocol.ProtokollXML, m_protocol.workFile(folders));
    m_protocol.saver->save();
    m_root.LOG.append("file save updates done");
}

void ProtocolOpening::logCircumstances()
{
    const Account& account = m_root.account;
    for (const QString& line :
         opening::landlordLines(account.VermieterIdd, account.VermieterIddName, m_root.landlord)
             + opening::identityLines(m_protocol))
        m_root.LOG.append(line);

    const DeviceInfo& device = m_root.platform.deviceInfo;
    for (const auto& [name, value] : device.capabilities())
        m_root.LOG.append("Capa-" + name + " : " + value);
    m_root.LOG.append(QString("Geo- available: ")
                      + (m_root.platform.location.isSupported() ? "true" : "false"));
    for (const auto& [name, value] : device.memory())
        m_root.LOG.append("Mem-" + name + " : " + value);
}

ItemList ProtocolOpening::mergedItems(ItemList::Kind kind) const
{
    ItemList list(kind, m_protocol.ProtokollXML, m_root.platform.stores, m_protocol.ProtokollDatei,
                  m_root.identity.Instance);
    // At the next opening the store's counts win, so they must never be older than the document's.
    if (list.store())
        m_protocol.saver->include(*list.store());
    return list;
}

void ProtocolOpening::startPages()
{
    m_root.Loading->Stop();
    m_root.steps.jumpAndRun("PageStart");
}
