/*
 * Lets random gestures loose on a freshly registered tablet until enough taps are made, and fails
 * when the application gets stuck or writes outside its folders. The constructor starts the write
 * watch before the registration, whose writes then prove that the watch works. run() repeats one
 * cycle: make a gesture, bring the tablet back from an end or a reset, note the place reached,
 * check the writes. The counters and sets filled on the way are what report() prints.
 */
#include "endurance/finger/FingerRun.h"

#include "endurance/finger/WriteWatch.h"
#include "engine/ProtocolState.h"
#include "platform/files/Files.h"
#include "support/SourcePath.h"

#include <QFontDatabase>

#include <unistd.h>

namespace {

// run() sets the alarm anew before each gesture, so the signal comes only if one cycle takes this
// long. The last alarm also covers the wait for background work.
constexpr unsigned hangSeconds = 120;
constexpr int mostGesturesInPlace = 2000;
constexpr int lastPageType = 144;

QString listed(const std::set<QString>& names)
{
    return QStringList(names.begin(), names.end()).join(' ');
}

} // namespace

FingerRun::FingerRun(quint32 seed)
    : m_finger(m_tablet, seed)
{
    m_tablet.settings.AdminCode = RandomFinger::adminCode;
    m_tablet.clock.setNow(QDateTime({2025, 3, 28}, {9, 0}));
    QFontDatabase::families(); // The system may renew its font cache at the first use.
    writeWatch::start();
    m_tablet.registerDemo();
    checkWrites();
    if (m_writes == 0)
        throw Failure("the registration's writes went unseen");
}

void FingerRun::run(int taps, const std::function<void(const QString&)>& onGesture)
{
    // The limit counts taps, not gestures: a hold, a drag or a key leaves it as it is, and a
    // double tap adds two, so the end may be one tap over.
    for (; m_finger.taps() < taps; ++m_gestures) {
        alarm(hangSeconds);
        const QString gesture = m_finger.act();
        // Comes before notePlace(), so that the place noted is the one after a relaunch.
        keepRunning();
        onGesture(gesture + " -> " + notePlace());
        checkWrites();
    }
    m_tablet.waitForBackground();
    checkWrites();
}

void FingerRun::keepRunning()
{
    if (m_tablet.hasEnded()) {
        ++m_launches;
        m_tablet.launch();
    }
    // Offline after a reset. This notice has no way on by design, so do what it tells the user.
    if (m_tablet.value("dialog") == "ServerFehler") {
        ++m_launches;
        m_tablet.run("server online\nlaunch");
    }
    // After a reset. No random finger guesses an account.
    if (m_tablet.value("step") == "AdminSetup") {
        ++m_resets;
        // Only the form: the news of this version, which the script goes on to await, stay read.
        const QString script = files::read(sourcePath("demo/register.drive"));
        m_tablet.run("server online\nlaunch\n" + script.section("wait dialog", 0, 0));
    }
}

QString FingerRun::notePlace()
{
    const MainController& root = m_tablet.root();
    QString place = root.steps.label();
    m_steps.insert(place);
    if (root.PTY) {
        m_pageTypes.insert(root.protocol.PageTyp);
        place += QString(" %1 (type %2)")
                     .arg(root.protocol.PS.text("PageId"))
                     .arg(root.protocol.PageTyp);
    }
    // std::exchange stores the new place and hands back the old one. The dialogs are added to the
    // text further down, so opening and closing one on the same page does not count as leaving it.
    m_gesturesInPlace = std::exchange(m_place, place) == place ? m_gesturesInPlace + 1 : 0;
    if (m_gesturesInPlace > mostGesturesInPlace)
        throw Failure("no gesture leads away from " + place);

    for (const QString& dialog :
         {root.AlertSystem->label(), root.AlertSystem->AlertSystem2->label()}) {
        if (dialog != "Aus") {
            m_dialogs.insert(dialog);
            place += ", " + dialog;
        }
    }
    return place;
}

void FingerRun::checkWrites()
{
    // The stand-in server runs in this process too.
    const QStringList allowed{m_tablet.settings.Documents, m_tablet.settings.Data,
                              m_tablet.scratchPath("server")};
    for (const QString& path : writeWatch::take()) {
        // The added slashes make whole folder names match: "/t/data" holds "/t/data" and
        // "/t/data/x", but not "/t/database".
        const auto holdsIt = [&](const QString& folder) {
            return (path + '/').startsWith(folder + '/');
        };
        if (std::ranges::none_of(allowed, holdsIt))
            throw Failure("a write outside the documents and data folders: " + path);
        ++m_writes;
        // A set, so an archive that is written in several goes counts once.
        if (path.contains("/upload/") && path.endsWith(".zip"))
            m_archives.insert(QFileInfo(path).fileName());
    }
}

QString FingerRun::report() const
{
    QString missed;
    for (int type = 1; type <= lastPageType; ++type) {
        if (!m_pageTypes.contains(type))
            missed += QString(" %1").arg(type);
    }
    return QString("%1 taps in %2 gestures, %3 relaunches, %4 full resets, %5 writes checked\n")
               .arg(m_finger.taps())
               .arg(m_gestures)
               .arg(m_launches)
               .arg(m_resets)
               .arg(m_writes)
           + "steps: " + listed(m_steps) + "\ndialogs: " + listed(m_dialogs)
           + "\npage types not reached:" + (missed.isEmpty() ? " none" : missed)
           + QString("\n%1 finished: ").arg(m_archives.size()) + listed(m_archives);
}
