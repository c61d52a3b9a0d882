/*
 * Checks a tablet's files against what they must hold and throws a Failure at the first loss.
 * inspect() compares the frozen files, checks the stores, lets findWorkFile() put a file id to the
 * protocol, and then follows either the protocol in work or its delivery. Both ways test the
 * entries with probe::checkEntry(). A delivery that passes has its folders recorded in m_frozen
 * and empties the protocol, so the next unknown work file starts a new one. The entries and flags
 * of the protocol come from outside, through the public member.
 */
#include "endurance/faults/run/Ledger.h"

#include "endurance/faults/run/Probe.h"
#include "platform/Database.h"
#include "platform/Failure.h"
#include "platform/SignedModule.h"
#include "platform/archive/Archive.h"
#include "platform/files/Files.h"
#include "support/Tools.h"

#include <QDirIterator>
#include <QJsonDocument>

namespace {

// 1 << 30 is 1,073,741,824, which still fits an int before it is widened to qint64; a shift by 31
// would not.
constexpr qint64 anySize = 1 << 30;

// Subfolders are searched too. Hidden files are left out, since QDir::Hidden is not asked for, and
// a folder that does not exist gives an empty list.
QStringList filesIn(const QString& folder, const QString& pattern)
{
    QStringList paths;
    for (QDirIterator each(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
         each.hasNext();)
        paths += each.next();
    return paths;
}

} // namespace

Ledger::Ledger(const Folders& folders, const QString& dataFolder, const QByteArray& ModuleKey)
    : m_folders(folders)
    , m_dataFolder(dataFolder)
    , m_moduleKey(ModuleKey)
{
}

void Ledger::inspect(Moment moment)
{
    for (const auto& [path, content] : m_frozen.asKeyValueRange()) {
        if (contentOf(path) != content)
            throw Failure(path + " has changed");
    }
    inspectStores();
    // This must come before the archives are looked at, because inspectArchive() compares their
    // names with the file id found here.
    findWorkFile();
    // The uploader takes whatever it finds, also beside a protocol that is still in work.
    for (const QString& path : filesIn(m_folders.upload(), "*.zip")) {
        // This runs even while no file id is known, so an archive without a protocol fails here
        // instead of being missed by the return below.
        if (!m_frozen.contains(path))
            inspectArchive(path);
    }
    if (protocol.fileId.isEmpty())
        return;
    // Finished once more, it would reach the landlord twice.
    if (moment == Moment::Started && isArchivedInWork())
        throw Failure(protocol.fileId + " is both in work and delivered");
    // The work file decides. While it is there the protocol counts as in work, even beside its own
    // archive, which Moment::AnyTime tolerates.
    if (files::exists(m_folders.work() + '/' + protocol.fileId + ".xml"))
        inspectWork();
    else
        inspectDelivery();
}

void Ledger::freeze()
{
    freezeFolder(m_folders.base());
    // The database goes on changing after the freeze, so its bytes cannot be compared;
    // inspectStores() checks its integrity instead.
    m_frozen.remove(m_folders.databaseFile());
    protocol = {};
}

void Ledger::inspectStores() const
{
    for (const QString& path : filesIn(m_dataFolder, "*")) {
        // Taking off the 8 characters of the ending names the file that was hit: "a.json.damaged"
        // is reported as "a.json".
        if (path.endsWith(".damaged"))
            throw Failure(path.chopped(8) + " has been damaged");
        if (path.endsWith(".json") && !QJsonDocument::fromJson(files::read(path)).isObject())
            throw Failure(path + " is damaged");
    }
    if (!files::exists(m_folders.databaseFile()))
        return;
    Database database;
    database.open(m_folders.databaseFile());
    // SQLite answers with a single "ok" or with rows of problems, the first of which goes into the
    // message.
    const QString verdict =
        database.execute("PRAGMA integrity_check").value(0).value("integrity_check");
    if (verdict != "ok")
        throw Failure(m_folders.databaseFile() + " is damaged: " + verdict);
}

bool Ledger::isArchivedInWork() const
{
    return !protocol.fileId.isEmpty()
           && files::exists(m_folders.work() + '/' + protocol.fileId + ".xml")
           && files::exists(m_folders.upload() + '/' + protocol.fileId + ".zip");
}

bool Ledger::spareInWork() const
{
    return !protocol.spare.isEmpty()
           && files::exists(m_folders.work() + '/' + protocol.spare + ".xml");
}

// Gives the unfrozen work files their owners. With an empty protocol and a spareTenant set, file A
// becomes fileId, a later B becomes spare, and a third one throws. The folder's order decides
// between two that are new at once, so A should have been inspected before B is made.
void Ledger::findWorkFile()
{
    for (const QString& path : filesIn(m_folders.work(), "*.xml")) {
        const QString fileId = QFileInfo(path).completeBaseName();
        if (m_frozen.contains(path) || fileId == protocol.fileId)
            continue;
        if (fileId == protocol.spare && protocol.discarded)
            throw Failure("the discarded protocol " + fileId + " is back");
        if (fileId == protocol.spare)
            continue;
        if (protocol.fileId.isEmpty())
            protocol.fileId = fileId;
        else if (!protocol.spareTenant.isEmpty() && protocol.spare.isEmpty())
            protocol.spare = fileId;
        else
            throw Failure(path + " belongs to no protocol");
    }
}

void Ledger::inspectWork()
{
    const QString stem = m_folders.work() + '/' + protocol.fileId;
    const auto document = ProtocolDocument::parse(files::read(stem + ".xml"));
    if (files::exists(stem + ".tmp"))
        ProtocolDocument::parse(files::read(stem + ".tmp"));

    // An entry that has been seen on the disk is promised too, and so are all before it.
    for (int page = int(protocol.promised); page < protocol.entries.size(); ++page) {
        // There is no break at a mismatch. With promised at 1 and a match on page 2 but not on
        // page 1, promised becomes 3, and the loop below then fails on page 1.
        if (probe::pages()[page].stored(document) == protocol.entries[page])
            protocol.promised = page + 1;
    }
    for (int page = 0; page < protocol.promised; ++page) {
        probe::checkEntry(page, protocol.entries[page], document,
                          [&](const QString& name) { return files::read(stem + '/' + name); });
    }
}

void Ledger::inspectArchive(const QString& path) const
{
    const QString fileId = protocol.fileId;
    if (!protocol.finishing || QFileInfo(path).completeBaseName() != fileId)
        throw Failure(path + " belongs to no finished protocol");
    const archive::Contents contents = archive::unpack(files::read(path), anySize);
    const auto document = ProtocolDocument::parse(contents[fileId + ".xml"]);
    for (int page = 0; page < std::ssize(probe::pages()); ++page) {
        // value() gives an empty entry for a page that was not filled in, and checkEntry() refuses
        // it. An archive therefore needs every page, not just the promised ones.
        probe::checkEntry(page, protocol.entries.value(page), document,
                          [&](const QString& name) { return contents[name]; });
    }
    // A PDF ends with this marker, so one that was cut short lacks it. trimmed() allows for a line
    // break after it.
    if (!contents[fileId + ".pdf"].trimmed().endsWith("%%EOF"))
        throw Failure(path + " has no whole PDF");
}

void Ledger::inspectDelivery()
{
    const QString fileId = protocol.fileId;
    const QString path = m_folders.upload() + '/' + fileId + ".zip";
    if (!files::exists(path))
        throw Failure(fileId + " is neither in work nor archived");

    const archive::Contents contents = archive::unpack(files::read(path), anySize);
    for (const QString& name : {fileId + ".xml", fileId + ".pdf"}) {
        if (files::read(m_folders.uploadfast() + '/' + name) != contents[name])
            throw Failure("the fast copy " + name + " differs from the archive");
    }
    const auto isThePdf = [&](const QString& copy) {
        return files::read(copy) == contents[fileId + ".pdf"];
    };
    // The user's copy may have any name, so it is found by its content.
    if (std::ranges::none_of(filesIn(m_folders.protokolle(), "*.pdf"), isThePdf))
        throw Failure("the user has no copy of " + fileId);
    const QString text = tools::pdfText(m_folders.uploadfast() + '/' + fileId + ".pdf");
    if (!text.contains(protocol.entries.first()) || !text.contains(protocol.entries.last()))
        throw Failure("the PDF of " + fileId + " lacks an entry");

    // Files among these that were frozen before have been compared at the start of inspect(), so
    // recording them again hides no change.
    for (const QString& folder :
         {m_folders.upload(), m_folders.uploadfast(), m_folders.protokolle()})
        freezeFolder(folder);
    protocol = {};
    ++delivered;
}

void Ledger::freezeFolder(const QString& folder)
{
    for (const QString& path : filesIn(folder, "*"))
        m_frozen.insert(path, contentOf(path));
}

// A kit is packed anew for each download, with the time in it.
QByteArray Ledger::contentOf(const QString& path) const
{
    const QByteArray bytes = files::read(path);
    if (!path.endsWith(".res"))
        return bytes;
    // The unpacked contents are joined into one array, so two packings of the same kit compare
    // equal.
    return archive::unpack(signedModule::payload(bytes, m_moduleKey), anySize).values().join();
}
