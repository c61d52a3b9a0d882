/*
 * Prepares folders, database and steps for a protocol, then creates one from a template or opens
 * the last one in work. Both ways note the work file, which saved() reads.
 */
#include "support/ProtocolStand.h"

#include "engine/run/ProtocolCreation.h"
#include "platform/files/Files.h"

ProtocolStand::ProtocolStand()
{
    prepare();
}

void ProtocolStand::prepare()
{
    launchIdle();
    for (const QString& folder : root().folders().all())
        files::makeFolder(folder);
    root().DBConnect.open(root().folders().databaseFile());
    root().account.TabIdd = 17;

    // The jump to "Start" is overtaken by one to a step that has nothing to do.
    app().start();
    root().steps.jumpAndHold("PreReady");
    root().steps.takeJumps();
}

void ProtocolStand::start(const QByteArray& templateText)
{
    files::replace(root().folders().protocol() + "/probe.xml", templateText);
    ProtokollSelected(root(), {"1", "Probe", "probe.xml", "1.0", "probe"});
    // Taken after the selection, which gives the new protocol its work file.
    m_workFile = root().folders().work() + '/' + protocol().ProtokollDateiWork;
    settle();
}

void ProtocolStand::reopen()
{
    prepare();
    // Needs at least one protocol in work. Its file and id must be in the state before Loading
    // runs and the steps jump to the protocol.
    const InWorkRow row = root().DBConnect.inWork().last();
    protocol().ProtokollDateiWork = row.ProtokollDateiWork;
    protocol().InWorkIdd = row.Idd;
    m_workFile = root().folders().work() + '/' + row.ProtokollDateiWork;
    root().Loading->Run();
    root().steps.jumpAndHold("StartProtokoll");
    settle();
}

ProtocolDocument ProtocolStand::saved()
{
    waitForBackground();
    return ProtocolDocument::parse(files::read(m_workFile));
}
