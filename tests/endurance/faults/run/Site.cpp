/*
 * Sets up one tablet and its server in a temporary folder and brings them back to the same start
 * for each case. The constructor writes the settings, prepares the server, lets rehearse() take
 * the tablet through one delivery while measuring it, and copies the result to ".first". reset()
 * restores that copy together with the ledger that belongs to it. Faults are passed to the started
 * process through m_disk, a control block in a mapped file.
 */
#include "endurance/faults/run/Site.h"

#include "endurance/faults/run/Probe.h"
#include "platform/Failure.h"
#include "platform/files/Files.h"
#include "support/SourcePath.h"

#include <QElapsedTimer>

#include <filesystem>
#include <iostream>

namespace {

void copyFolder(const QString& from, const QString& to)
{
    // Without this, files that exist just in the target would survive, and the copy would fail on
    // those that exist in both.
    files::remove(to);
    std::filesystem::copy(from.toStdString(), to.toStdString(),
                          std::filesystem::copy_options::recursive);
}

} // namespace

Site::Site()
    : m_server(sourcePath("demo"), m_folder.filePath("server"))
    , m_controlFile(m_folder.filePath("disk"))
    , m_ledger({m_home + "/documents", PlainName("quartello")}, m_home + "/data",
               m_server.publicKey())
{
    // The file must have its full size before it is mapped. start() hands its name to the process,
    // which shares the block that way.
    if (m_controlFile.open(QIODevice::ReadWrite) && m_controlFile.resize(sizeof(DiskControl)))
        m_disk = reinterpret_cast<DiskControl*>(m_controlFile.map(0, sizeof(DiskControl)));
    if (!m_disk)
        throw Failure("cannot map " + m_controlFile.fileName());
    qstrncpy(m_disk->folder, QFile::encodeName(m_home), sizeof m_disk->folder);

    files::replace(
        m_folder.filePath("quartello.ini"),
        // The preview's viewer only has to start.
        QString("Documents=%1/documents\nData=%1/data\nDomain=%2\nDomainS=%2\nModuleKey=%3\n"
                "UpdateKey=%3\nPdfViewer=true")
            .arg(m_home, m_server.domain(), m_server.publicKey().toBase64())
            .toUtf8());
    // The template and the kit must be on the server before the rehearsal. Its process has ended
    // when rehearse() returns, so the copy is taken at rest.
    prepareServer();
    rehearse();
    copyFolder(m_home, m_home + ".first");
}

Site::~Site()
{
    // After a failure the folder is kept for a look at it; otherwise m_folder removes it as usual.
    if (std::uncaught_exceptions() == 0)
        return;
    m_folder.setAutoRemove(false);
    std::cerr << "The tablet's files are kept in " << m_home.toStdString() << '\n';
}

Ledger Site::reset()
{
    copyFolder(m_home + ".first", m_home);
    arm(DiskControl::Fault::None, 0);
    // The caller gets a copy, so m_ledger stays in step with ".first". Its delivered count already
    // includes the rehearsal's delivery.
    return m_ledger;
}

DriveProcess Site::start(bool recorded) const
{
    return {m_folder.filePath("quartello.ini"), m_controlFile.fileName(),
            recorded ? m_folder.filePath("journal") : QString()};
}

// The network check alone decides, and the template's picture stays within reach.
void Site::setOnline(bool online)
{
    m_server.command(online ? "mend" : "fail netcheck.php error");
}

void Site::arm(DiskControl::Fault fault, int changes)
{
    m_disk->struck[0] = '\0';
    // The count is relative to the changes so far: at 40 changes, arming with 5 sets 45.
    m_disk->strikesAt = m_disk->changes + changes;
    m_disk->fault = fault;
}

QString Site::struck() const
{
    return QString(m_disk->struck).remove(m_home + '/');
}

void Site::setAside()
{
    copyFolder(m_home, m_home + ".aside");
    files::remove(m_home);
    files::makeFolder(m_home);
}

void Site::takeBack()
{
    copyFolder(m_home + ".aside", m_home);
}

void Site::prepareServer()
{
    const QString file = m_folder.filePath("Probe.xml");
    files::replace(file, probe::templateText("http://" + m_server.domain()));
    m_server.command("notemplates");
    m_server.command("template " + file);
    m_server.command("kit Probe " + sourcePath("demo/kits/Uebergabe"));
}

void Site::rehearse()
{
    DriveProcess tablet = start();
    QElapsedTimer watch;
    watch.start();
    tablet.run("include " + sourcePath("demo/register.drive"));
    // The counter starts at zero in the new control file, so its value is the registration's
    // share.
    m_registration = {std::chrono::milliseconds(watch.elapsed()), m_disk->changes};
    Clerk clerk(tablet, m_ledger, *m_disk);
    clerk.leaveProtocolInWork();
    // The protocol left in work is now frozen, so the ledger takes the next work file as a new
    // protocol.
    m_ledger.freeze();

    int changes = 0;
    clerk.beginning = [&](const Deed&) {
        watch.start();
        changes = m_disk->changes;
    };
    clerk.ended = [&](const Deed& deed) {
        // A deed that is done again replaces its measurement here, while the sum below counts
        // every time.
        m_life[deed] = {std::chrono::milliseconds(watch.elapsed()), m_disk->changes - changes};
        m_changesInLife += m_life[deed].changes;
    };
    clerk.launch();
    while (m_ledger.delivered == 0)
        clerk.proceed();
}
