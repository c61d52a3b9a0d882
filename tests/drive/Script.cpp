/*
 * Interprets the drive language line by line. The first word of a line selects a method from a
 * table, and the rest is passed to it as one string that it splits itself. The methods act through
 * the Hand or on the Tablet directly, and report trouble by throwing. The line runner catches that
 * and adds the line number, so a failure stops the script.
 */
#include "drive/Script.h"

#include "drive/Tablet.h"
#include "drive/ViewLookup.h"
#include "platform/files/Files.h"
#include "ui/widgets/TextField.h"

#include <iostream>

namespace {

QString firstWord(const QString& text)
{
    return text.section(' ', 0, 0);
}

// Only the first blank separates, so further blanks survive: "type a  b" types both blanks. Text
// without a blank gives an empty string.
QString rest(const QString& text)
{
    return text.section(' ', 1);
}

// Reads the C locale's form, with a decimal point. Empty text is refused too, which is how missing
// arguments are noticed.
double number(const QString& text)
{
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    if (!isNumber)
        throw Failure(QString("\"%1\" is no number").arg(text));
    return value;
}

Duration milliseconds(const QString& text)
{
    // Fractions are rounded and negative times count as zero.
    return std::chrono::milliseconds(std::max(0LL, qRound64(number(text))));
}

} // namespace

Script::Script(Tablet& tablet, const QDir& folder)
    : m_tablet(tablet)
    , m_hand(tablet)
    , m_folder(folder)
{
}

void Script::run(const QString& text)
{
    // Empty lines and remarks are counted too, so the number matches the line in the file.
    for (int number = 1; const QString& line : text.split('\n'))
        runLine(line, number++);
}

void Script::runLine(const QString& line, int number)
{
    // clang-format off
    static const QHash<QString, void (Script::*)(const QString&)> verbs{
        {"camera", &Script::camera},
        {"date", &Script::date},
        {"drag", &Script::drag},
        {"expect", &Script::expect},
        {"hold", &Script::hold},
        {"include", &Script::include},
        {"key", &Script::key},
        {"launch", &Script::launch},
        {"menu", &Script::menu},
        {"position", &Script::position},
        {"print", &Script::print},
        {"register", &Script::registerDemo},
        {"resize", &Script::resize},
        {"server", &Script::server},
        {"shot", &Script::shot},
        {"tap", &Script::tap},
        {"type", &Script::type},
        {"wait", &Script::wait},
    };
    // clang-format on
    // Blanks at the end belong to what is typed or expected.
    static const QRegularExpression padding(R"(^\s+|[\r\n]+$)");
    // Leading blanks must go, or the first word would be empty. The copy is needed because remove
    // changes the string in place.
    const QString command = QString(line).remove(padding);
    if (command.isEmpty() || command.startsWith('#'))
        return;
    // An unknown word gives a null pointer, which is reported inside the try so that it gets its
    // line number as well.
    const auto verb = verbs.value(firstWord(command));
    try {
        if (!verb)
            throw Failure("unknown verb");
        (this->*verb)(rest(command).replace("$SERVER", "http://" + m_tablet.settings.Domain));
    } catch (const std::exception& failure) {
        // Only the line's beginning is quoted: what follows may be a password.
        const QString quoted = command.section(' ', 0, !verb || verb == &Script::type ? 0 : 1);
        // For an include, the inner message is wrapped again, so the text leads from the outer
        // line to the inner one.
        throw Failure(
            QString("line %1: %2: %3").arg(QString::number(number), quoted, failure.what()));
    }
}

void Script::tap(const QString& path)
{
    m_hand.touch(viewLookup::view(m_tablet.root(), path.trimmed()));
}

void Script::hold(const QString& arguments)
{
    m_hand.touch(viewLookup::view(m_tablet.root(), firstWord(arguments)),
                 milliseconds(rest(arguments)));
}

void Script::drag(const QString& points)
{
    QList<QPointF> path;
    // "10,20 10,300" gives two points. Empty input still yields one empty piece, which number
    // refuses, so the Hand never gets an empty list.
    for (const QString& point : points.simplified().split(' '))
        path.append({number(point.section(',', 0, 0)), number(point.section(',', 1))});
    m_hand.drag(path);
}

void Script::menu(const QString& word)
{
    for (const MenuSlot* slot : m_tablet.root().MenuBar->slotsFromLeft()) {
        // Slots are compared by the word they show now, and the leftmost match is touched.
        if (slot->word() == word.trimmed())
            return m_hand.touch(*slot);
    }
    throw Failure("the menu bar does not show this word");
}

void Script::type(const QString& text)
{
    m_hand.type(text);
}

void Script::key(const QString& name)
{
    static const QHash<QString, Qt::Key> keys{
        {"Back", Qt::Key_Back}, {"Home", Qt::Key_HomePage},       {"Enter", Qt::Key_Return},
        {"Tab", Qt::Key_Tab},   {"Backspace", Qt::Key_Backspace}, {"Delete", Qt::Key_Delete},
        {"Left", Qt::Key_Left}, {"Escape", Qt::Key_Escape}};
    // Looking up a missing name would silently give key 0, hence the check first.
    if (!keys.contains(name.trimmed()))
        throw Failure("unknown key");
    m_hand.press(keys[name.trimmed()]);
}

void Script::position(const QString& degrees)
{
    const QString place = degrees.simplified();
    // Emitting the signal by hand makes the application see a new position as if the platform had
    // reported it.
    emit m_tablet.root().platform.location.positionUpdated(number(firstWord(place)),
                                                           number(rest(place)));
    m_tablet.settle();
}

void Script::wait(const QString& arguments)
{
    const QString what = firstWord(arguments);
    if (!m_tablet.hasEnded())
        m_tablet.app();
    // Anything but the four known words is taken as a time in milliseconds, so a misspelt word
    // fails as "is no number".
    if (what == "step" || what == "dialog")
        m_tablet.waitUntil(arguments,
                           [&] { return m_tablet.value(what) == rest(arguments).trimmed(); });
    else if (what == "exit")
        m_tablet.waitUntil("the application's end", [this] { return m_tablet.hasEnded(); });
    else if (what == "idle")
        m_tablet.waitForBackground();
    else
        m_tablet.pass(milliseconds(arguments));
}

void Script::print(const QString& path)
{
    std::cout << m_tablet.value(path.trimmed()).toStdString() << std::endl;
}

void Script::expect(const QString& arguments)
{
    const QString path = firstWord(arguments);
    // A script line cannot hold a line break, so a break in the value is compared as a backslash
    // and an n.
    const QString found = m_tablet.value(path).replace('\n', "\\n");
    // Nothing is trimmed here: a blank at the end of the line is part of the expected value.
    if (found == rest(arguments))
        return;
    // The message would quote the value found, so for a masked field it is left out.
    if (const auto* field = m_tablet.root().find<TextField>(path); field && field->isMasked())
        throw Failure("found another secret");
    throw Failure(QString("found \"%1\", not \"%2\"").arg(found, rest(arguments)));
}

void Script::shot(const QString& file)
{
    // Background work is awaited first, except while Loading runs: then the picture is taken at
    // once and can show it. The file name is not resolved against the script's folder.
    if (!m_tablet.root().Loading->isRunning())
        m_tablet.waitForBackground();
    if (!m_tablet.app().window().grabWindow().save(file, "PNG"))
        throw Failure("cannot write the file");
}

void Script::launch(const QString&)
{
    m_tablet.launch();
}

void Script::registerDemo(const QString&)
{
    m_tablet.registerDemo();
}

void Script::resize(const QString& size)
{
    m_tablet.app().window().resize(int(number(firstWord(size))), int(number(rest(size))));
    m_tablet.settle();
}

void Script::date(const QString& time)
{
    // Dates that do not exist, such as 29.02.2023, are refused as well as a wrong form.
    const QDateTime now = QDateTime::fromString(time.trimmed(), "dd.MM.yyyy HH:mm:ss");
    if (!now.isValid())
        throw Failure("the form is dd.MM.yyyy HH:mm:ss");
    m_tablet.clock.setNow(now);
}

void Script::camera(const QString& file)
{
    // A relative name is resolved against the folder of the script; an absolute one stays as it
    // is.
    m_tablet.camera.setNextShot(m_folder.absoluteFilePath(file.trimmed()));
    m_tablet.settle();
}

void Script::server(const QString& command)
{
    if (firstWord(command) != "expect") {
        m_tablet.server().command(command, m_folder);
        return;
    }
    // "expect log = a = b" sends "log" to the server and compares the answer with "a = b", since
    // only the first " = " separates.
    const QString found = m_tablet.server().command(rest(command).section(" = ", 0, 0), m_folder);
    if (found != command.section(" = ", 1))
        throw Failure(QString("found \"%1\"").arg(found));
}

void Script::include(const QString& file)
{
    const QFileInfo included(m_folder, file.trimmed());
    // The nested script works on the same tablet but in the included file's own folder, so names
    // inside it are relative to that file.
    Script(m_tablet, included.dir()).run(files::read(included.filePath()));
}
