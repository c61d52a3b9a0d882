/*
 * Runs the commands of a page that is being left and checks what they write, which jump they set
 * and which row updates they hand out. Most cases are table rows: one command is run on a new copy
 * of a small document, and one variable is compared afterwards. Two marker words keep apart a
 * command that writes nothing and a run that ends in a failure. The kinds of command differ in
 * letter case, in accepted operators and in their handling of empty values, so similar rows with
 * different results are intended.
 */
#include "engine/commands/PageCommands.h"
#include "core/text/Numbers.h"
#include "engine/commands/Expression.h"
#include "platform/Failure.h"
#include "support/Documents.h"
#include "support/Testing.h"

using documents::page;

namespace {

const QString untouched = "untouched";
const QString fails = "fails";

/// A page "p" that is being left, and the pages that its commands aim at.
struct Leaving {
    // The pages have the indexes 0 for p, 1 for out, 2 and 3 for g_1 and g_2, and 4 for h; the
    // jump tests rely on them. Ja and JA are two variables, and Twin is there twice so that a test
    // on it has no single value.
    explicit Leaving(const QList<Command>& commands, Direction direction = Direction::Forward)
        : document(documents::make(
            "Rate=2,5 & Table=a|1|2;B|3;b|4",
            {page("PageId=p & Ja=ja & JA=JA & No=nein & Empty= & N=12 & Comma=1,5 & Euro=12,5 € & "
                  "Street=straße & On=true & One=1 & Off=false & Two=2 & Twin=x & Twin=x",
                  commands),
             page("PageId=out & R=untouched"), page("PageId=g_1 & Category=g & R=-"),
             page("PageId=g_2 & Category=g & R=-"),
             page("PageId=h & Category=h & R=- & Chapter=H & Show=0")}))
    {
        position.PageDirection = direction;
        // Row updates are just collected as "column=value", so no database is needed.
        const auto update = [this](const QString& column, const QString& value) {
            updates += column + '=' + value;
        };
        // The failure is held as a flag, because the tests also look at what was written before
        // it.
        try {
            commands::runPageCommands({document, document.page(0), position, update});
        } catch (const Failure&) {
            failed = true;
        }
    }

    // The three values are joined without a separator, so "-nY" means that g_1 is unchanged, g_2
    // got n and h got Y.
    QString group() const
    {
        return document.GetValue("g_1", "R") + document.GetValue("g_2", "R")
               + document.GetValue("h", "R");
    }

    ProtocolDocument document;
    PagePosition position;
    QStringList updates;
    bool failed = false;
};

struct Case {
    QString Typ, Var, Op, Value, expected, TargetValue = "yes", TargetValueElse = "no";
};

void check(const QList<Case>& cases)
{
    for (const Case& c : cases) {
        const Leaving run(
            {{c.Typ, c.Var, c.Op, c.Value, "out", "", "R", c.TargetValue, c.TargetValueElse}});
        // R on the page out starts as "untouched", so that word as the result means that the
        // command wrote nothing, which differs from writing empty text.
        EXPECT_EQ(run.failed ? fails : run.document.GetValue("out", "R"), c.expected)
            << c.Typ << ' ' << c.Var << ' ' << c.Op << ' ' << c.Value << ' ' << c.TargetValue;
    }
}

} // namespace

TEST(PageCommands, PlainWritesAndPlaceholders)
{
    // A placeholder that starts after 998 characters is still filled in, and one that starts after
    // 999 stays as it is. In the first of the two rows the second placeholder starts after 1003.
    const QString far(998, 'x');
    // A missing variable reads as empty text, and a bar without a partner stays. SETX writes its
    // value as it stands, and of "|Ja|~second" the single target gets the first part. In the long
    // row |N| is empty because SETSENX wants a page before the name.
    check({
        {"SET", "", "", "", "ja", "Ja"},
        {"SET", "", "", "", "", "Missing"},
        {"set", "", "", "", untouched, "Ja"},
        {"SETCASH", "", "", "", "12.50", "Euro"},
        {"SETX", "", "", "", "|Ja|", "|Ja|~second"},
        {"SETSEN", "", "", "", "ja, ja, |N", "|Ja|, |Ja|, |Missing||N"},
        {"SETSENX", "", "", "", "2,5 12 .", "|gen:Rate| |p:N:x| |N||q:N|."},
        {"SETSENX", "", "", "", far + "12|p:N|", far + "|p:N||p:N|"},
        {"SETSENX", "", "", "", far + "x|p:N|", far + "x|p:N|"},
    });
}

TEST(PageCommands, TestsOnTheCurrentPageIgnoreCase)
{
    // gr and kl compare numbers: 12 is above 9 and below 1.5e1, while "1,5" is no number and
    // passes neither test. IF leaves the target alone when the chosen text is empty, but IFSEN
    // looks before it fills in, so "|Empty|" does write empty text. INF takes its values as names
    // of variables: JA is found and equals Ja, whereas "ja" names nothing and fails. In IFCB a
    // |P..| gives the joiner just when an earlier box was ticked, so On and One give "ja+12".
    check({
        {"IF", "Ja", "=", "JA", "yes"},
        {"IF", "Street", "==", "STRASSE", "no"},
        {"IF", "Ja", "!=", "JA", untouched, "yes", ""},
        {"IF", "N", "gr", "9", "yes"},
        {"IF", "N", "kl", "1.5e1", "yes"},
        {"IF", "Comma", "gr", "1", "no"},
        {"IF", "Comma", "kl", "2", "no"},
        {"IF", "Missing", "kl", "5", "yes"},
        {"IF", "Missing", "=", "", fails},
        {"IF", "Twin", "=", "x", fails},
        {"IF", "Ja", "<>", "x", untouched},
        {"IFSEN", "Ja", "=", "ja", "12!", "|N|!"},
        {"IFSEN", "Ja", "=", "x", "", "yes", "|Empty|"},
        {"IFF", "Ja|No", "=|and", "JA|NEIN", "yes"},
        {"IFF", "Ja|No", "=|AND", "JA|x", "no"},
        {"IFF", "Ja|No", "!=|Or", "JA|x", "yes"},
        {"IFF", "Ja", "=|XOR", "JA", "no"},
        {"IFF", "Ja", "=", "x", "no"},
        {"IFF", "Ja", "=", "ja", fails},
        {"IFF", "Ja|No", "=|OR", "ja", fails},
        {"IFF", "Ja|Missing", "=|OR", "ja|", fails},
        {"IFF", "Ja", "<>|OR", "x", untouched},
        {"INF", "Ja|No", "=|AND", "JA|No", "yes"},
        {"INF", "Ja", "<>|OR", "No", "yes"},
        {"INF", "Ja", "=|OR", "ja", fails},
        {"IFCB", "On|Off|One", "+", "Ja|No|N", "ja+12", "|P1||T1||P2||T2||P3||T3|"},
        {"IFCB", "Off|Missing", ",", "Ja|No", "a,b c", "a,b, c|P1||T1||P2||T2|"},
        {"IFCB", "On|One", "", "Ja", "ja", "|P1||T1||P2||T2|"},
    });
}

TEST(PageCommands, TestsOnTheDocumentAreExact)
{
    // An operand with one colon names a page and a variable, so "10:30" is looked up, not found
    // and equal to empty, while "10:30:00" is plain text. INE looks at the first place where the
    // text occurs: in "abab" that is 0 and not the end. The row with "abc" matters because not
    // found, often given as -1, equals the difference of the lengths, 2 - 3. Unlike IFSEN, IFXS
    // judges emptiness after filling in, so "|p:Empty|" writes nothing. IFXM compares exactly and
    // knows its joiners in small letters alone.
    check({
        {"IFXS", "p:Ja", "=", "p:JA", "no"},
        {"IFXS", "p:N", "gr", "9", "12", "|p:N|"},
        {"IFXS", "p:Empty", "=", "10:30", "yes"},
        {"IFXS", "p:Empty", "!=", "10:30:00", "yes"},
        {"IFXS", "a", "=", "b", untouched, "yes", "|p:Empty|"},
        {"IFXS", "xABy", "in", "ab", "yes"},
        {"IFXS", "xab", "INS", "ab", "no"},
        {"IFXS", "xab", "INE", "AB", "yes"},
        {"IFXS", "abab", "INE", "ab", "no"},
        {"IFXS", "ab", "INE", "abc", "no"},
        {"IFXS", "ab", "INS", "", "yes"},
        {"IFXS", "", "INE", "", "yes"},
        {"IFXS", "ab", "In", "ab", untouched},
        {"IFXM", "p:Ja|p:N", "=|and", "ja|12", "yes"},
        {"IFXM", "p:Ja|p:N", "==|and", "JA|12", "no"},
        {"IFXM", "p:Ja|p:N", "!=|or", "JA|12", "yes"},
        {"IFXM", "p:Ja|p:N", "!=|and", "JA|12", "no"},
        {"IFXM", "xAB|ab", "IN|or", "ab|abc", "no"},
        {"IFXM", "xab|b", "ine|and", "ab|b", "yes"},
        {"IFXM", "a", "=|AND", "b", untouched},
        {"IFXM", "1", "kl|or", "2", untouched},
        {"IFXM", "a|b", "=|or", "a", fails},
    });
}

TEST(PageCommands, Calculations)
{
    // The percent sign takes a share of the first operand: 100 + 19% is 119, but with * nothing is
    // written. Results are rounded to two places, so -0.004 becomes "-0". The operand "-0" counts
    // as plain zero, or -3 / -0 would be plus infinity. MATHC fills in just the first |RES|,
    // refuses "12,5 €", which MATHX reads as 12.5, and still fills in a placeholder behind 1200
    // characters.
    check({
        {"MATHX", "10", "+", "5", "15"},
        {"MATHX", "10", ":", "4", "2.50"},
        {"MATHX", "GEN:Rate", "*", "p:Euro", "31.25"},
        {"MATHX", "100", "+", "19%", "119"},
        {"MATHX", "100", "-", "19 %", "81"},
        {"MATHX", "100", "*", "19%", untouched},
        {"MATHX", "1", "-", "1.004", "-0"},
        {"MATHX", "0", "*", "-1", "0"},
        {"MATHX", "1.234,56", "+", "1", "NaN"},
        {"MATHX", "-3", "/", "-0", "-Infinity"},
        {"MATHX", "0", "/", "", "NaN"},
        {"MATHX", ":7", "+", "5.", "12"},
        {"MATHC", "|p:Comma| * |GEN:Rate|", "", "", "3.75"},
        {"MATHC", "|p:N|/8", "", "", "1.5 m |RES|", "|RES| m |RES|"},
        {"MATHC", "|p:Euro|", "", "", "NaN"},
        {"MATHC", QString("0+").repeated(600) + "|p:N|", "", "", "12"},
    });
}

TEST(PageCommands, ExpressionsAndTheirTexts)
{
    const auto nested = [](int depth) { return QString(depth, '(') + '1' + QString(depth, ')'); };
    // Some results depend on the grouping. Sums gather from the right: from the left the 1 would
    // be lost, as doubles near 10^17 lie 16 apart. In the same way 10^308*10 would overflow if it
    // were not for 10/100 being taken first. A half is rounded upwards, so -2 + 3 gives 1.
    const std::pair<QString, const char*> cases[] = {
        {"0.1 + 0.2", "0.30000000000000004"},
        {"SQRT(16)", "4"},
        {"2^3^2", "512"},
        {"-2^2", "-4"},
        {"2*-3", "-6"},
        {"2--3", "5"},
        {"2^-1", "0.5"},
        {"8/2/2", "2"},
        {"8-2-1+3", "8"},
        {"1+10^17-10^17", "1"},
        {"10^308*10/100", "1.0000000000000001e+307"},
        {"1 0 + .5", "10.5"},
        {"round(-2.5)+round(2.5)", "1"},
        {"ln(e)*floor(pi)", "3"},
        {"10^21", "1e+21"},
        {"10^20", "100000000000000000000"},
        {"0.000001", "0.000001"},
        {"0.00000015", "1.5e-7"},
        {"-0", "0"},
        {"-1/0", "-Infinity"},
        {nested(500), "1"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(numbers::shortest(expression::evaluate(text)), expected) << text;

    // Faulty text has to be refused as a whole and not carried along as a NaN, since NaN^0 is 1 in
    // the usual power function. The very deep texts check that the nesting is limited: 500
    // brackets are fine, and 100000 give NaN instead of using up the stack.
    for (const QString& text : QStringList{"",
                                           "2---3",
                                           "+2",
                                           "2+",
                                           "()",
                                           "(1",
                                           "1)",
                                           "2(3)",
                                           "(2)(3)",
                                           "2pi",
                                           "1e3",
                                           ".",
                                           "1.2.3^0",
                                           "x",
                                           "sin1",
                                           "pi(1)",
                                           "sqrt(-1)",
                                           "3 €",
                                           nested(100'000),
                                           QString("1^").repeated(100'000) + '1'})
        EXPECT_TRUE(std::isnan(expression::evaluate(text))) << text.left(20);
}

TEST(PageCommands, GroupsCasesAndTablesSpreadTheirValues)
{
    // In SWITCH, ~ separates alternatives. If the matching value is listed twice, the last place
    // counts and the page of the first is left alone; with fewer values than pages nothing is
    // written. In the YYY row g_1 and h are each met by a match and a miss, and the match wins.
    // ARRAYIN ignores case and gives the later row b|4 for b. A short row leaves the remaining
    // target as it is, but a missing target page fails after the first value is written.
    const std::pair<Command, QString> cases[] = {
        {{"SETRBGROUP", "Two", "", "", "", "g", "R", "Y", "n"}, "nY-"},
        {{"SETRBGROUP", "Missing", "", "", "", "g", "R", "Y", ""}, "-"},
        {{"SWITCH", "p:Ja", "", "x|y~JA", "", "g|h", "R", "|p:N|", "n"}, "nn12"},
        {{"SWITCH", "p:Ja", "", "ja|x|ja", "g_1|g_2|h", "", "R", "Y", "n"}, "-nY"},
        {{"SWITCH", "p:Ja", "", "ja|x", "g_1|g_2|h", "", "R", "Y", "n"}, "---"},
        {{"SWITCH", "p:Ja", "", "ja|x", "h|g_1", "g|h", "R", "Y", "n"}, "YYY"},
        {{"ARRAYIN", "GEN:Table", "", "A", "g_1|h", "", "R|R"}, "1-2"},
        {{"ARRAYIN", "GEN:Table", "", "b:c:d", "g_1|h", "", "R|R"}, "4--"},
        {{"ARRAYIN", "GEN:Table", "", "z", "g_1|h", "", "R|R", "", "x|y"}, "x-y"},
        {{"ARRAYIN", "GEN:Table", "", "z", "g_1|h", "", "R|R", "", "x"}, "---"},
        {{"ARRAYIN", "GEN:Table", "", "a", "g_1", "", "R|R"}, "1--" + fails},
    };
    for (const auto& [command, expected] : cases) {
        const Leaving run({command});
        EXPECT_EQ(run.group() + (run.failed ? fails : ""), expected)
            << command.Typ << ' ' << command.Value << ' ' << command.TargetPageId;
    }
}

TEST(PageCommands, JumpsWaitAndTheRowIsUpdated)
{
    const auto jump = [](const QList<Command>& commands, Direction leaving) -> QString {
        // The direction tells whether there is a jump, because the target 0 is a valid page.
        const auto [target, direction] = Leaving(commands, leaving).position.Goto;
        if (!direction)
            return "none";
        return (direction == Direction::Forward ? "fw " : "bw ") + QString::number(target);
    };
    const Command forward{.Typ = "GOTOFW", .TargetValue = "g_|p:Two|"};
    const Command backward{.Typ = "GOTOBW", .TargetValue = "out"};
    const auto tested = [](const char* Typ, const char* Op) {
        return Command{Typ, "p:Ja", Op, "ja", "", "", "PER_ORT", "out", "h"};
    };
    using enum Direction;
    // A plain jump counts when the page is left in its own direction, and not on a skip.
    EXPECT_EQ(jump({forward, backward}, Forward), "fw 3");
    EXPECT_EQ(jump({backward, forward}, Backward), "bw 1");
    EXPECT_EQ(jump({{.Typ = "GOTOBW", .TargetValue = "p"}}, Backward), "bw 0");
    EXPECT_EQ(jump({forward, backward}, SkipForward), "none");
    // A later jump to an unknown page also cancels the one set before it.
    EXPECT_EQ(jump({forward, {.Typ = "GOTOFW", .TargetValue = "nowhere"}}, Forward), "none");
    // The tested jumps do not look at the direction of leaving. The false "!=" takes the else
    // target h, which is page 4, and "IN|or" is not accepted here, so the earlier jump stays.
    EXPECT_EQ(jump({tested("IFXMGOTOFW", "=|or")}, Backward), "fw 1");
    EXPECT_EQ(jump({tested("IFXMGOTOBW", "!=|and")}, Forward), "bw 4");
    EXPECT_EQ(jump({forward, tested("IFXMGOTOFW", "IN|or")}, Forward), "fw 3");

    // The quote is handed on as it is, and the last command updates nothing because of its joiner
    // in capitals.
    const Leaving run({{.Typ = "SETDB", .TargetVar = "PER_NAME1", .TargetValue = "O'|p:Ja|"},
                       tested("IFXMSETDB", "!=|or"),
                       tested("IFXMSETDB", "=|OR")});
    EXPECT_EQ(run.updates, (QStringList{"PER_NAME1=O'ja", "PER_ORT=h"}));
}

TEST(PageCommands, AFailureEndsTheRunAndKeepsWhatWasWritten)
{
    const auto set = [](const char* Typ, const char* id, const char* name, const char* value) {
        return Command{Typ, "", "", "", id, "", name, value};
    };
    // The second command copies Show from p and gets the 1 that the first has just written, so
    // commands see the results of those before them.
    QList<Command> commands{set("SETX", "p~h", "Show", "1"), set("SET", "g_1", "R", "Show")};
    EXPECT_EQ(Leaving(commands).position.Chapters.size(), 1);
    EXPECT_EQ(Leaving(commands + QList{set("SETX", "p", "Chapter", "P")}).position.Chapters.size(),
              2);

    // "R~" names two variables but there is one value: the 2 is written, then the run fails and h
    // keeps its "-".
    commands << set("SETX", "g_2", "R~", "2") << set("SETX", "h", "R", "3");
    const Leaving run(commands);
    EXPECT_TRUE(run.failed);
    EXPECT_EQ(run.group(), "12-");
    // The chapters are made anew after the last command, so a run that fails has not come to them.
    EXPECT_TRUE(run.position.Chapters.isEmpty());
}

TEST(PageCommands, AKeyThatKeepsDoublingFailsBeforeMemoryRunsOut)
{
    const Command doubling{"SETSENX", "", "", "", "h", "", "R", "|h:R||h:R|"};
    // One character doubled 19 times has 524288 characters; the 20th command would reach 1048576
    // and fails. The 24 commands leave room beyond that limit.
    const Leaving run(QList<Command>(24, doubling));
    EXPECT_TRUE(run.failed);
    EXPECT_EQ(run.document.GetValue("h", "R").size(), 1 << 19);
}
