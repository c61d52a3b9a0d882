#include "engine/run/ProtocolCreation.h"

#include "core/MainController.h"
#include "engine/ProtocolState.h"
#include "engine/commands/PreCommands.h"
#include "engine/creation/Creation.h"
#include "platform/files/Files.h"

namespace {

const QString unreadable =
    "Die Vorlage lässt sich nicht lesen. Bitte starten Sie die App mit Internetverbindung neu, "
    "damit sie noch einmal geladen wird.";
const QString malformed =
    "Die Vorlage ist fehlerhaft, deshalb wurde kein Protokoll angelegt. Bitte wählen Sie eine "
    "andere Vorlage und geben Sie Ihrer Verwaltung Bescheid.";
const QString unwritable =
    "Das Protokoll lässt sich nicht anlegen. Bitte prüfen Sie, ob auf dem Tablet noch Speicher "
    "frei ist, und versuchen Sie es dann noch einmal.";

creation::Author authorOf(const Account& account)
{
    return {QString::number(account.TabIdd),
            account.MacAdr,
            account.UserVorname,
            account.UserNachname,
            QString::number(account.VermieterIdd),
            account.UserTelefon,
            account.UserSex};
}

class Creator
{
public:
    explicit Creator(MainController& root)
        : m_root(root)
    {
    }

    void create(const TemplateRow& row)
    {
        problem = unreadable;
        m_identity = creation::name(row, m_author.TabIdd, m_now, m_folders);
        m_root.LOG.create(m_identity.logFile(m_folders));
        const QByteArray text = files::read(m_folders.protocol() / PlainName(row.Datei));

        problem = malformed;
        ProtocolDocument document = prepare(text);

        problem = unwritable;
        const int InWorkIdd = store(document);

        ProtocolState& protocol = m_root.protocol;
        static_cast<ProtocolIdentity&>(protocol) = m_identity;
        protocol.ProtokollId = row.Idd;
        protocol.InWorkIdd = InWorkIdd;
        protocol.tenant = m_tenant;
        protocol.created = std::move(document);
    }

    /// What to tell the user if create() has thrown.
    QString problem;

private:
    ProtocolDocument prepare(const QByteArray& text)
    {
        const auto values = creation::placeholderValues(m_identity, m_author, m_tenant, m_now);
        auto document = ProtocolDocument::parse(placeholders::fill(text, values));
        // What the opening would refuse must not be listed as a protocol in work.
        ProtocolIdentity::read(document.General(), PlainName(m_identity.ProtokollDateiWork));
        for (const auto& [field, value] : creation::rootFields(m_identity, m_author))
            m_root.LOG.append("Data-IN-" + field + " : " + value);
        m_root.LOG.append("file preparation done");

        commands::PreCommands(document, m_tenant);
        m_root.LOG.append("pre-commands done");
        return document;
    }

    /// Returns the key of the new row. The copy and the picture folder are left to the opening.
    int store(const ProtocolDocument& document)
    {
        // The row goes first: without its work file it is not listed, whereas a work file without
        // a row would lie there for ever, out of the user's reach.
        InWorkRow row = creation::inWorkRow(m_identity, m_tenant);
        row.Idd = m_root.DBConnect.addInWork(row);
        try {
            files::replace(m_identity.workFile(m_folders), document.serialise());
        } catch (const Failure&) {
            m_identity.removeFiles(m_folders);
            throw;
        }
        m_root.selection.InWork.append(row);
        m_root.LOG.append("work files done");
        m_root.LOG.append("db entry done");
        return row.Idd;
    }

    MainController& m_root;
    const Folders m_folders = m_root.folders();
    const QDateTime m_now = m_root.clock().now();
    const creation::Author m_author = authorOf(m_root.account);
    const Tenant m_tenant{m_root.selection.columns, m_root.selection.Mieter,
                          m_root.selection.LeerMieter};
    ProtocolIdentity m_identity;
};

} // namespace

void ProtokollSelected(MainController& root, const TemplateRow& row)
{
    root.Loading->Run();
    Creator creator(root);
    try {
        creator.create(row);
    } catch (const Failure& failure) {
        trace(failure);
        root.LOG.LOGMem.clear();
        root.AlertSystem->reportProblem(creator.problem);
        return;
    }
    root.LOG.append("start protocol done");
    root.steps.jumpAndHold("StartProtokoll");
}
