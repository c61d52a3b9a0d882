/*
 * Tests the script driver itself: what message a failing line gives, and how scripts wait for the
 * server. failureOf runs a script and turns a thrown Failure into its message, so an empty string
 * means that the script passed.
 */
#include "drive/Tablet.h"
#include "platform/files/Files.h"
#include "support/SourcePath.h"
#include "support/Testing.h"

namespace {

QString failureOf(Tablet& tablet, const QString& script)
{
    try {
        tablet.run(script);
    } catch (const Failure& failure) {
        return failure.message();
    }
    return {};
}

} // namespace

TEST(Drive, AFailingLineNamesItsNumberAndNoSecret)
{
    // One Tablet serves all four scripts, so the one that ends the application has to come last.
    Tablet tablet;
    // The comment line counts too, which makes the failing line number 2.
    EXPECT_EQ(failureOf(tablet, "# The form\nexpect Online false"),
              "line 2: expect Online: found \"true\", not \"false\"");
    EXPECT_EQ(failureOf(tablet, "tap PassTXT\ntype Sesam\nexpect PassTXT Sesam-1"),
              "line 3: expect PassTXT: found another secret");
    // The verb is misspelt on purpose; the message may repeat the verb but not the text after it.
    EXPECT_EQ(failureOf(tablet, "tpye Sesam"), "line 1: tpye: unknown verb");
    EXPECT_EQ(failureOf(tablet, "key Back\ntap AlertSystem.ButJa\ntype Sesam"),
              "line 3: type: the application has ended");
}

TEST(Drive, ALineComesOnlyOnceTheServerHasAnsweredHoweverLate)
{
    Tablet tablet;
    // Later than a loaded machine usually makes it, and longer than any fixed patience would be.
    tablet.server().command("late 3000 once");
    EXPECT_EQ(failureOf(tablet, "tap PassTXT\nexpect step AdminSetup"), "");
    EXPECT_EQ(tablet.server().command("requests"), "netcheck.php");
}

TEST(Drive, AWaitLetsAServerOfItsOwnAnswerBeforeTheTimeOut)
{
    const QTemporaryDir home;
    // Declared before the tablet, so it is destroyed after it and can answer as long as the tablet
    // lives. The settings file must likewise be written before the tablet is built from it.
    LandlordServer server(sourcePath("demo"), home.filePath("server"));
    const QString settings = "Documents=documents\nData=data\nDomain=" + server.domain();
    files::replace(home.filePath("quartello.ini"), settings.toUtf8());
    Tablet tablet(home.filePath("quartello.ini"));
    tablet.run(R"(
        register
        menu MENU
        tap AlertSystem.ButAdmin
        tap AlertSystem.ButStatus
        wait 61000
        expect AlertSystem.Status [gesendet])");
    EXPECT_EQ(server.command("count SendStatus"), "1");
}
