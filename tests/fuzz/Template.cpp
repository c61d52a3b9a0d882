// A template on the road of a protocol: placeholders, parsing, pre-commands, a walk through its
// pages with their commands, and saving. What follows a zero byte is the tenant's name, and what
// the user types on every page.

#include "engine/commands/PageCommands.h"
#include "engine/commands/PreCommands.h"
#include "engine/creation/TemplatePlaceholders.h"
#include "engine/navigation/Navigation.h"
#include "fuzz/support/FuzzTarget.h"
#include "support/Documents.h"

#include <QRegularExpression>

#include <libxml/parser.h>

namespace {

using enum Direction;
using navigation::Arrival;

// Pages without a view may go round ten thousand times. Here each pass counts for many, or such
// inputs would take all the time.
constexpr int passWeight = 2000;
// Stops the walk itself if navigation does not. With the weight above, 1000 passes would count as
// two million, far beyond the point where navigation has to give up.
constexpr int passLimit = 1000;

// Moves through a document as a user would, typing on each page and running its commands before
// going on. The position is kept from one move to the next, so each step starts where the last one
// ended.
class Walk
{
public:
    Walk(ProtocolDocument& document, const QString& typed)
        : m_document(document)
        , m_typed(typed)
    {
        m_position.Chapters = navigation::CreateChapters(document);
    }

    void run()
    {
        // The direction is set before each move, because navigation reads it from the position.
        // The turns make the walk cross pages that its own typing and commands have already
        // changed.
        for (const Direction direction :
             {Forward, Forward, Backward, SkipForward, SkipBackward, Forward}) {
            m_position.PageDirection = direction;
            if (!move())
                return;
        }
        // If there is no such chapter, or no way back, the step is skipped. Only a move that
        // arrives nowhere ends the run.
        if (navigation::headForChapter(m_position, 0) && !move())
            return;
        if (navigation::headBack(m_position) && !move())
            return;
        navigation::headForSamePage(m_position);
        move();
    }

private:
    /// On to the next page with a view, and off it again. False if the run has to give up.
    bool move()
    {
        for (int passed = 0; passed < passLimit; ++passed) {
            Arrival arrival = navigation::advance(m_position, m_document);
            // Past the last page there is nothing to type on, so the walk turns back to a page.
            if (arrival == Arrival::Finish)
                arrival = navigation::retreat(m_position, m_document);
            if (arrival == Arrival::Nowhere)
                return false;
            const Element page = m_document.page(m_position.PageIndex);
            fuzz::require(bool(page), "a move arrives at a page");
            // Asked before leaving, because the page's commands may change its type. SETX in the
            // list below does so.
            const bool hasView = navigation::typeOf(page) != 0;
            leave(page);
            if (hasView)
                return true;
            // Only pages without a view add to the count, as a page with one ends the move.
            m_position.passed += passWeight;
        }
        qFatal("Broken: a move comes to an end");
    }

    void leave(Element page)
    {
        // The result is not needed. Taking a snapshot just before the writes lets checkSaved()
        // notice if the document later saves text from before them.
        m_document.snapshot();
        page.set("TXT1", m_typed);
        m_position.PageIndexOld = m_position.PageIndex;
        const auto updateInWork = [](const QString&, const QString&) {};
        // A command that fails must not end the walk, so the next pages still get their turn.
        fuzz::attempt([&] {
            commands::runPageCommands({m_document, page, m_position, updateInWork});
        });
    }

    // The walk changes the caller's document, which is how feed() can check the result afterwards.
    ProtocolDocument& m_document;
    const QString m_typed;
    PagePosition m_position;
};

/// By a parser other than the one that the product uses.
bool isWellFormed(const QByteArray& text)
{
    // XML_PARSE_HUGE lifts the parser's own limits, so that a large text is not mistaken for a
    // malformed one.
    xmlDoc* const document =
        xmlReadMemory(text.data(), int(text.size()), nullptr, nullptr,
                      XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE);
    const QScopeGuard cleanUp([document] { xmlFreeDoc(document); });
    return document != nullptr;
}

/// Reading drops white space, so that does not count.
QStringList valuesOf(const ProtocolDocument& document)
{
    QStringList values;
    for (int index = 0; index < document.PageCount(); ++index) {
        const Element page = document.page(index);
        // Turns each run of white space into one blank and then removes the blanks, so "a\n b" and
        // "ab" count as equal.
        for (const Element key : page.children())
            values += page.text(key.node().name()).simplified().remove(' ');
    }
    return values;
}

// Asks the foreign parser first, then reads the text back and compares the values page by page.
// The two parsers together catch output that only the product's own reader would accept.
void checkSaved(const ProtocolDocument& document)
{
    const QByteArray saved = document.serialise();
    fuzz::require(isWellFormed(saved), "what is saved is well-formed");
    ProtocolDocument read;
    fuzz::require(fuzz::attempt([&] { read = ProtocolDocument::parse(saved); }),
                  "what is saved can be read");
    fuzz::require(valuesOf(read) == valuesOf(document), "every value reads back");
}

// Each command becomes a seed of its own on page a. The targets are the pages a, b and c and the
// category raum from seed(), so a change of names there has to be made here too.
const QList<Command> pageCommands{
    {"SET", "", "", "", "b~c", "", "TXT1~TXT2", "TXT1"},
    {"SETCASH", "", "", "", "", "raum~", "TXT2", "TXT1"},
    {"SETX", "", "", "", "b", "", "Show~Typ", "false~0"},
    {"SETSEN", "", "", "", "c", "", "TXT2", "|TXT1| und |RB|"},
    {"SETSENX", "", "", "", "a", "", "TXT2", "|a:TXT2| |GEN:Name|"},
    {"IF", "RB", "kl", "2.5", "b", "", "Show", "true", "false"},
    {"IFSEN", "RB", "!=", "1", "b", "", "TXT2", "|RB|", "|TXT1|"},
    {"IFXS", "a:TXT1", "INE", "GEN:Name", "c", "", "Chapter", "|a:RB|", "-"},
    {"IFF", "RB|TXT1", "=|OR", "1|3", "b", "", "Show", "true", "false"},
    {"INF", "RB|TXT1", "<>|AND", "TXT1|RB", "b", "", "Show", "true", "false"},
    {"IFXM", "a:RB|1", "INS|or", "1|b:RB", "b", "", "Show", "true", "false"},
    {"IFCB", "RB|TXT1", ",", "TXT1|RB", "b", "", "TXT2", "Da: |P1||T1| |P2||T2|"},
    {"MATHX", "a:TXT1", "+", "19%", "b", "", "TXT2"},
    {"MATHC", "round(-|a:TXT1|^2*pi)/(1+sqrt(2,5))", "", "", "b", "", "TXT2", "|RES| m²"},
    {"SETRBGROUP", "RB", "", "", "", "raum", "Show", "true", "false"},
    {"SWITCH", "a:RB", "", "1|2~3", "b|c~a", "", "Show", "true", "false"},
    {"ARRAYIN", "1|Ein|0;2|Aus|25", "", "a:RB", "GEN|c", "", "Name|TXT2", "", "x|y"},
    {"GOTOFW", "", "", "", "", "", "", "a"},
    {"GOTOBW", "", "", "", "", "", "", "c"},
    {"IFXMGOTOFW", "a:RB", "=|and", "1", "", "", "", "b", "c"},
    {"IFXMGOTOBW", "a:RB", "!=|or", "1", "", "", "", "a", "|a:RB|"},
    {"SETDB", "", "", "", "", "", "PER_ORT", "|a:TXT1|"},
    {"IFXMSETDB", "a:RB", "=|and", "1", "", "", "PER_ORT", "ja", "nein"},
};

// These run before the walk and draw on the tenant's columns ID and PER_NAME1, which feed()
// defines.
const QList<Command> preCommands{
    {"IF", "PER_NAME1", "=", "12,5", "a", "", "TXT2", "ja", "nein"},
    {"IFF", "PER_NAME1|ID", "!=|AND", "-|7", "", "raum", "Show", "{PER_NAME1}", "false"},
    {"SET", "", "", "", "a", "", "TXT2", "PER_NAME1"},
    {"SETGEN", "", "", "", "b", "", "TXT2", "Name"},
    {"SETGENSEN", "", "", "", "c", "", "TXT2", "|Name|, |Name|"},
};

// Page b has type 0 and so no view, which makes the walk pass through it. Of the two placeholders,
// feed() supplies a value for PER_NAME1 only.
QByteArray seed(const QList<Command>& onPage, const QString& blocks)
{
    using documents::page;
    const QStringList pages{page("PageId=a & Typ=1 & Show=true & Chapter=Eins & RB=1", onPage),
                            page("PageId=b & Typ=0 & Show=true & Category=raum", onPage),
                            page("PageId=c & Typ=2 & Show=true & Chapter=Zwei & Save=true")};
    // Most changes to a tag only make the text malformed, so there are as few as can be.
    static const QRegularExpression emptyKey("<(\\w+)></\\1>");
    const QString text = documents::text("Name={PER_NAME1} {FEHLT}", pages, blocks);
    // Empty keys such as <TXT2></TXT2> are taken out in one pass. The zero byte is added as a
    // single character, since inside a string literal it would end the text.
    return QString(text).remove(emptyKey).toUtf8() + '\0' + "12,5";
}

} // namespace

QByteArrayList fuzz::seeds()
{
    // The first seed has no commands. It brings in a comment, a character reference, a CDATA
    // section and nested markup instead.
    QByteArrayList seeds{seed({}, "<!-- x --><M a='&#228;'><![CDATA[<b>]]>&amp; <i>ß</i></M>")};
    for (const Command& command : pageCommands)
        seeds += seed({command}, {});
    for (const Command& command : preCommands) {
        // Puts every pre-command into both blocks, as feed() runs PreCommands and
        // PreCommandsUpdate one after the other.
        for (const char* block : {"Scripts", "ScriptsUpdate"})
            seeds += seed({}, QString("<%1>%2</%1>").arg(block, documents::commandList({command})));
    }
    return seeds;
}

void fuzz::feed(const QByteArray& input)
{
    // Without a zero byte the whole input is template and the name is empty. For "ab", a zero byte
    // and "c", end is 2 and the name is "c".
    const qsizetype end = input.contains('\0') ? input.indexOf('\0') : input.size();
    const QString name = QString::fromUtf8(input.mid(end + 1));
    const Tenant tenant{ColumnMap::parse("ID|-|0|=|PER_NAME1|-|1"), {"7", name}};

    // Placeholders are filled in the raw bytes, so the parser already sees the tenant's name in
    // the text.
    auto document = ProtocolDocument::parse(
        placeholders::fill(QByteArrayView(input).first(end), {{"PER_NAME1", name}}));
    // The pre-commands have to come before the walk, whose constructor lists the chapters from the
    // document as they leave it. Saving is checked last, when every change has been made.
    commands::PreCommands(document, tenant);
    commands::PreCommandsUpdate(document, tenant);
    Walk(document, name).run();
    checkSaved(document);
}
