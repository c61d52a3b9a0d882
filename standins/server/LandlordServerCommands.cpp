/*
 * Carries out the text commands that steer the server during a run. command() offers the line to
 * changeBehaviour(), changeContent() and report() in turn; each compares the first word with its
 * own verbs and tells by its return value whether it knew it. The first that does ends the search,
 * and a verb that none knows throws.
 */
#include "server/LandlordServer.h"

#include "platform/Failure.h"
#include "platform/amf/ResultRecord.h"
#include "platform/files/Files.h"

namespace {

// Words count from 0 and several blanks separate like one. A missing word comes back empty, which
// the callers use to notice arguments left out.
QString word(const QString& line, int index)
{
    return line.section(' ', index, index, QString::SectionSkipEmpty);
}

QString restFrom(const QString& line, int index)
{
    return line.section(' ', index, -1, QString::SectionSkipEmpty);
}

Mishap mishapNamed(const QString& name)
{
    static const QMap<QString, Mishap> mishaps = {
        {"fault", Mishap::Fault},   {"error", Mishap::Error}, {"garbage", Mishap::Garbage},
        {"cutoff", Mishap::CutOff}, {"slow", Mishap::Slow},   {"silence", Mishap::Silence},
        {"drop", Mishap::Drop},
    };
    if (!mishaps.contains(name))
        throw Failure(QString("\"%1\" is none of: %2").arg(name, mishaps.keys().join(", ")));
    return mishaps[name];
}

} // namespace

QString LandlordServer::command(const QString& line, const QDir& base)
{
    if (changeBehaviour(line) || changeContent(line, base))
        return {};
    if (const auto output = report(line))
        return *output;
    throw Failure(QString("The server has no command \"%1\"").arg(word(line, 0)));
}

bool LandlordServer::changeBehaviour(const QString& line)
{
    const QString verb = word(line, 0);
    if (verb == "set") {
        // Without TEXT the value is an empty string, which still counts as valid and stays in the
        // result; the invalid value that "unset" passes removes the key.
        m_gateway.force(word(line, 1), word(line, 2), restFrom(line, 3).replace("{site}", site()));
    } else if (verb == "unset") {
        m_gateway.force(word(line, 1), word(line, 2), {});
    } else if (verb == "fail") {
        m_mishaps[word(line, 1)] = mishapNamed(word(line, 2));
    } else if (verb == "resume") {
        m_delivery.resume();
    } else if (verb == "late") {
        bool isNumber = false;
        // A missing number also clears isNumber, so "late" alone is refused.
        const int milliseconds = word(line, 1).toInt(&isNumber);
        const QString how = word(line, 2);
        if (!isNumber || milliseconds < 0 || !(how.isEmpty() || how == "once"))
            throw Failure("\"late\" takes milliseconds, and \"once\" for the next answer alone");
        m_delivery.delay(std::chrono::milliseconds(milliseconds), how == "once");
    } else if (verb == "offline" || verb == "online") {
        m_offline = verb == "offline";
    } else if (verb == "mend") {
        // Answers already held back keep waiting for "resume", and replaced templates, kits,
        // module and addresses stay in place.
        m_gateway.forceNothing();
        m_mishaps.clear();
        m_offline = false;
    } else {
        // Means that the verb belongs to another group, not that the command went wrong; errors
        // are thrown.
        return false;
    }
    return true;
}

bool LandlordServer::changeContent(const QString& line, const QDir& base)
{
    const QString verb = word(line, 0);
    const auto path = [&](int index) {
        const QString path = base.absoluteFilePath(word(line, index));
        // The empty word needs its own test, because it would resolve to the base folder, which
        // can well exist.
        if (word(line, index).isEmpty() || !files::exists(path))
            throw Failure(QString("\"%1\" needs a path that exists, not %2").arg(verb, path));
        return path;
    };

    if (verb == "template") {
        m_folder.putTemplate(path(1), restFrom(line, 2));
    } else if (verb == "notemplates") {
        m_folder.dropTemplates();
    } else if (verb == "kit") {
        m_folder.putKit(word(line, 1), path(2));
    } else if (verb == "module") {
        m_folder.putModule(path(1));
    } else if (const int count = word(line, 1).toInt(); verb == "addresses" && count > 0) {
        // Draws from the folder's own table, even if other addresses have been put in its place
        // before.
        const QByteArray table = files::read(m_folder.file("addresses.csv"));
        m_folder.putAddresses(AddressData::generate(table, count));
    } else if (verb == "addresses") {
        // Reached when the second word is not a positive number: "addresses 500" generates 500
        // tenants above, while "addresses other.csv" converts to 0 and is read as a path here.
        m_folder.putAddresses(AddressData::fromTable(files::read(path(1))));
    } else {
        return false;
    }
    return true;
}

std::optional<QString> LandlordServer::report(const QString& line)
{
    // Has one name for each request in the same order, so a position found here also fits
    // m_requests.
    QStringList names;
    for (const Request& request : std::as_const(m_requests))
        names << request.name;

    const QString verb = word(line, 0);
    if (verb == "requests")
        return names.join(' ');
    if (verb == "count")
        return QString::number(names.count(word(line, 1)));
    if (verb == "last") {
        QStringList texts;
        // For a name not requested so far the position is -1, for which value() gives an empty
        // request, and the output is empty.
        for (const QVariant& value : m_requests.value(names.lastIndexOf(word(line, 1))).arguments)
            texts << amf::textOf(value);
        return texts.join('|');
    }
    if (verb == "forget") {
        m_requests.clear();
        // An empty text, unlike the nullopt below, tells command() that the verb was known.
        return QString();
    }
    return std::nullopt;
}
