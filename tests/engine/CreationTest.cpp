/*
 * Tests how a new protocol comes from a template: its file names, the values for its placeholders,
 * the filling of the text, and the commands that run on it before it is shown. The tests share a
 * fixed time and two tenants with the same columns, one of which counts as no tenant. The later
 * tests parse the filled text again and compare what a reader of the document gets.
 */
#include "engine/creation/Creation.h"
#include "engine/commands/PreCommands.h"
#include "platform/Failure.h"
#include "platform/files/Files.h"
#include "support/Documents.h"
#include "support/Testing.h"

#include <QTemporaryDir>
#include <QTextDocument>

namespace {

const QDateTime sunday({2026, 12, 20}, {14, 5, 9});
// Columns count from 0, so PER_NAME1 is "Meier". PER_ORT points at a fifth value that is not
// there. Datum and TabIdd bear the names of built-in values, to show which side wins.
const Tenant meier{ColumnMap::parse("PER_NAME1|-|1|=|Datum|-|2|=|TabIdd|-|3|=|PER_ORT|-|4"),
                   {"7", "Meier", "never", "column"}};
// Has the same values as meier, but the flag must keep them all out of the result.
const Tenant nobody{meier.columns, meier.Mieter, true};

} // namespace

TEST(Creation, NamesComeFromTemplateTabletAndTimeAndAreNeverReused)
{
    const QTemporaryDir home;
    const Folders folders(home.path(), PlainName("quartello"));
    files::makeFolder(folders.work());
    const auto name = [&](const QString& file) {
        return creation::name({.Datei = file}, "17", sunday, folders);
    };

    // The tablet's number and the time go in before the first dot of the name: 14:05:09 on
    // 20.12.2026 becomes 14050920122026.
    const ProtocolIdentity first = name("a.b.xml");
    EXPECT_EQ(first.ProtokollDateiWork, "a_17_14050920122026.b.xml");
    EXPECT_EQ(first.ProtokollFileId, "a_17_14050920122026.b");
    EXPECT_EQ(first.ProtokollDateiId, "a.b");

    // A name is taken once its work file exists. The next call at the same time then moves on by a
    // second, from 140509 to 140510.
    files::replace(first.workFile(folders), "<P/>");
    EXPECT_EQ(name("a.b.xml").ProtokollFileId, "a_17_14051020122026.b");
    // A template's name that leads out of its folder, or has no extension, is refused.
    EXPECT_THROW(name("x/../../a.xml"), Failure);
    EXPECT_THROW(name("a"), Failure);
}

TEST(Creation, DatesWinOverColumnsAndColumnsOverRootFields)
{
    const auto filled = [](const Tenant& tenant) {
        return placeholders::fill(
            "{Datum} {TimeStamp} {DATUM_WOCHENTAGNR} {UserName} {TabIdd} {PER_NAME1} {PER_ORT}.",
            creation::placeholderValues({}, {.TabIdd = "17", .UserNachname = "Roth"}, tenant,
                                        sunday));
    };
    // The column "never" loses to the real date, while the column "column" wins over the root
    // field "17". A Sunday is day 7.
    EXPECT_EQ(filled(meier), "20.12.2026 140509 7 Roth column Meier .");
    // Two placeholders are left over here, and all from the first brace to the last goes, with the
    // blank between them. Hence one blank before the full stop, not two.
    EXPECT_EQ(filled(nobody), "20.12.2026 140509 7 Roth 17 .");
}

TEST(Creation, LeftoversGoWithinOneTextAndValuesStayWhole)
{
    // The value holds markup, the end mark of a CDATA section, a control character, which has to
    // go, and braces that must not be filled or removed in their turn.
    const placeholders::Values values{{"Name", "<A & B> {x} {N} ]]>\x02'"}, {"N", "5"}};
    // Inside CDATA the value gets escaped, elsewhere it reads back as it was. Leftovers go from
    // the first opening brace to the last closing one of a line, so "a{x} > {N} {y}b{n}c" leaves
    // "ac"; a pair that spans two elements stays.
    const std::pair<QByteArray, QString> cases[] = {
        {"<A>{Name}{gone}</A>", "<A & B> {x} {N} ]]>'"},
        {"<A><![CDATA[{Name}{gone}<b>{gone}]]></A>", "&lt;A &amp; B&gt; {x} {N} ]]&gt;'"},
        {"<A b='{Name}' c='{x' d='y}'><!-- {Name} -->{N}</A>", "5"},
        {"<A>a{x} > {N} {y}b{n}c</A>", "ac"},
        {"<A>a{x}b\nc{y}d</A>", "ab\ncd"},
        {"<B>{x}</B><A>kept</A><B>{y}</B>", "kept"},
        {"<A>} a {</A><B>}</B>", "} a {"},
    };
    for (const auto& [text, expected] : cases) {
        const QByteArray filled =
            placeholders::fill("<P><General>" + text + "</General></P>", values);
        EXPECT_EQ(ProtocolDocument::parse(filled).GetValue("GEN", "A"), expected) << text.data();
    }
    // A text that breaks off inside an attribute, a comment, a CDATA section or a placeholder must
    // end in a Failure, whichever of the two calls throws it.
    for (const char* cutOff : {"<A b='{N", "<A><!-- {", "<A><![CDATA[{N}", "<A>{"})
        EXPECT_THROW(ProtocolDocument::parse(placeholders::fill(cutOff, values)), Failure);
}

TEST(Creation, ATenantsMarkupCharactersShowAsTheyAreInHtmlAndStayExactElsewhere)
{
    const QString city = "Aalborg <x> & \"Sø\" ]]> 'A'";
    const QByteArray filled =
        placeholders::fill("<P><General><Html><![CDATA[<b>{PER_ORT}</b>]]></Html>"
                           "<Plain>{PER_ORT}</Plain></General></P>",
                           {{"PER_ORT", city}});
    const ProtocolDocument document = ProtocolDocument::parse(filled);
    QTextDocument shown;
    // toPlainText() gives what a user would see, so markup characters taken for tags would be
    // missing from it.
    shown.setHtml(document.GetValue("GEN", "Html"));
    EXPECT_EQ(shown.toPlainText(), city);
    EXPECT_EQ(document.GetValue("GEN", "Plain"), city);
}

TEST(Creation, PreCommandsReadTenantAndGeneralAndFailAlone)
{
    const struct {
        // forMeier and forNobody are what field R holds afterwards. It starts as "-", so "-" means
        // that the command left it alone.
        QString Typ, Var, Op, Value, forMeier, forNobody, TargetValue = "yes";
    } cases[] = {
        {"IF", "PER_NAME1", "=", "MEIER", "yes", "-"},
        {"IF", "PER_ORT", "!=", "x", "-", "-"},
        {"IF", "N", "kl", "9", "no", "no"},
        {"IF", "Empty", "?", "", "Quell-Feld unbekannt", "Quell-Feld unbekannt"},
        {"IF", "Missing", "=", "", "-", "-"},
        {"if", "N", "=", "12", "-", "-"},
        {"SET", "", "", "", "Meier", "-", "PER_NAME1"},
        {"SETGEN", "", "", "", "", "", "Missing"},
        {"SETGENSEN", "", "", "", "12.|", "12.|", "|Empty| |N|.|Missing||"},
        {"IFF", "PER_NAME1|Datum", "=|and", "meier|NEVER", "yes", "no"},
        {"IFF", "PER_NAME1|Datum", "!=|OR", "meier|x", "yes", "no"},
        {"IFF", "PER_NAME1|PER_ORT", "=|OR", "meier|x", "-", "no"},
        {"IFF", "PER_NAME1", "=", "meier", "-", "no"},
        {"IFF", "PER_NAME1", "kl|OR", "meier", "-", "-"},
    };
    for (const auto& c : cases) {
        // The command ahead of each case aims at "no name", which cannot be an element's name. The
        // one after it has to work all the same.
        const QString list = documents::commandList(
            {{"SETGEN", "", "", "", "p", "", "no name", "N"},
             {c.Typ, c.Var, c.Op, c.Value, "p", "", "R", c.TargetValue, "no"}});
        const auto result = [&](const Tenant& tenant) {
            // Made anew for each tenant, as PreCommands() changes the document.
            auto document = documents::make("N=12 & Empty=", {documents::page("PageId=p & R=-")},
                                            "<Scripts>" + list + "</Scripts>");
            commands::PreCommands(document, tenant);
            return document.GetValue("p", "R");
        };
        EXPECT_EQ(result(meier), c.forMeier) << c.Typ << ' ' << c.Var << ' ' << c.Op;
        EXPECT_EQ(result(nobody), c.forNobody) << c.Typ << ' ' << c.Var << ' ' << c.Op;
    }
}
