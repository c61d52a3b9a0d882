/*
 * Checks the three resets of the administrator's menu by what they leave on the disk. The Resets
 * fixture fills three accounts with sample files and stores, ask and confirm drive the dialogs,
 * and gone lists what an account has lost. The order is openMenu, ask, confirm, since openMenu
 * also puts back what an earlier round deleted. Two further tests call the functions in resets
 * directly.
 */
#include "core/menus/Resets.h"
#include "core/menus/AdminMenu.h"
#include "drive/Tablet.h"
#include "platform/files/Files.h"
#include "support/Testing.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

/// One file stands for each folder of an account; `system` has two, since the logo goes alone.
const QMap<QString, QString> sampleFiles = {
    {"protocol", "protocol/a.xml"},
    {"database", "database/data.db"},
    {"work", "work/a/photo.jpg"},
    {"res", "res/a.res"},
    {"pdftools", "pdftools/a.mod"},
    {"upload", "upload/Abnahme_1.zip"},
    {"uploadfast", "uploadfast/Abnahme_2.pdf"},
    {"pdf", "pdf/a.pdf"},
    {"logo", "system/logo.apx"},
    {"system", "system/local.ini"},
};

/// The second account is the current one; the others are the first and the last that there can be.
const QString current = "1";
// The first account has no number in its folder name. The folder of the current one, quartello1,
// is the beginning of quartello10, so a reset that matched names by their start would be noticed.
const QStringList others = {"", "10"};

class Resets : public testing::Test
{
protected:
    void openMenu()
    {
        tablet.settings.AdminCode = "Linde-12345";
        tablet.launchIdle();
        // Clears what the launch and earlier rounds left, so that the sample files are all there
        // is.
        files::remove(tablet.settings.Documents);
        // Lies outside the account folders, and no reset may touch it.
        put(tablet.settings.Documents + "/protokolle/a.pdf");
        for (const QString& instance : others + QStringList{current}) {
            for (const QString& file : sampleFiles)
                put(base(instance) + file);
            Store& store = tablet.root().platform.stores.open(PlainName("Quartello" + instance));
            store.set("TabIdd", "17");
            store.set("SearchStringP", "abnahme");
            store.set("DefaultRBGroup1Value", "3");
            // gone reads the stores from the disk through objects of its own, so the values have
            // to be written out here.
            store.flush();
        }
        tablet.root().identity.Instance = current;
        tablet.root().AlertSystem->open<AdminMenu>(tablet.root());
        tablet.settle();
    }

    void ask(int reset)
    {
        // The code is typed with upper and lower case swapped against the setting, so each reset
        // also depends on the comparison ignoring case.
        tablet.run(QString("tap AlertSystem.Pass%1\ntype lINDE-12345\ntap AlertSystem.ButReset%1")
                       .arg(reset));
    }

    void confirm() { tablet.run("tap AlertSystem.AlertSystem2.ButJa\nwait exit"); }

    QString base(const QString& instance) const
    {
        return tablet.settings.Documents + "/quartello" + instance + '/';
    }

    static void put(const QString& path)
    {
        files::makeFolder(QFileInfo(path).path());
        files::replace(path, "x");
    }

    /// What the disk no longer holds of an account, in alphabetical order.
    QString gone(const QString& instance)
    {
        QStringList names;
        for (const auto& [name, file] : sampleFiles.asKeyValueRange()) {
            if (!files::exists(base(instance) + file))
                names << name;
        }
        // A fresh Stores object sees what is on the disk and not what the running application
        // still holds in memory.
        Stores stores(tablet.settings.Data, tablet.clock);
        const Store& store = stores.open(PlainName("Quartello" + instance));
        // A missing TabIdd means that the whole store was emptied. If it is still there, the
        // searches count as gone only when the search text is empty and the group is back at 1.
        if (!store.contains("TabIdd"))
            names << "store";
        else if (store.text("SearchStringP") == "" && store.text("DefaultRBGroup1Value") == "1")
            names << "searches";
        // Needed because the store entries were added after the folder names, which the map had
        // already put in order.
        names.sort();
        return names.join(' ');
    }

    Tablet tablet;
};

} // namespace

TEST_F(Resets, EachRemovesExactlyItsShare)
{
    // Leaves out pdf, upload and uploadfast, so finished protocols must survive this reset. Reset
    // 3 takes those three from the current account alone, even when it runs for all accounts, and
    // it spares the store.
    const QString everything = "database logo pdftools protocol res store system work";
    const struct {
        int reset;
        bool allInstances;
        QString goneHere;
        QString goneElsewhere;
    } cases[] = {
        {1, false, "searches", ""},
        {1, true, "searches", "searches"},
        {2, false, everything, ""},
        {2, true, everything, everything},
        {3, false, "database logo pdf pdftools protocol res upload uploadfast work", ""},
        {3, true, "database logo pdf pdftools protocol res system upload uploadfast work",
         "database logo pdftools protocol res system work"},
    };
    // The names are bound by position and must follow the order of the members in the struct.
    for (const auto& [reset, allInstances, goneHere, goneElsewhere] : cases) {
        SCOPED_TRACE(testing::Message() << "reset " << reset << ", all: " << allInstances);
        openMenu();
        if (allInstances)
            tablet.run(QString("tap AlertSystem.CB%1").arg(reset));
        ask(reset);

        // Looked at in the very moment of the end, before any store is written by its destructor.
        QStringList found;
        QObject::connect(&tablet.root(), &MainController::closed, [&] {
            found = {gone(current), gone(others[0]), gone(others[1])};
        });
        confirm();
        // confirm waits for the exit, so found has been filled by now; without the signal it would
        // be empty and the comparison would fail.
        EXPECT_EQ(found, (QStringList{goneHere, goneElsewhere, goneElsewhere}));
        EXPECT_TRUE(files::exists(tablet.settings.Documents + "/protokolle/a.pdf"));
    }
}

TEST_F(Resets, NoLinkIsFollowed)
{
    for (const int reset : {2, 3}) {
        openMenu();
        const QString outside = tablet.scratchPath("outside");
        // The file bears the name of the logo because a reset deletes system/logo.apx on its own,
        // and with system as a link that path leads here.
        put(outside + "/logo.apx");
        for (const QString link : {"system", "res", "work/a"}) {
            // The folder has to go before a link can take its name. The link work/a lies one level
            // down, where only a recursive deletion meets it.
            files::remove(base(current) + link);
            ASSERT_TRUE(QFile::link(outside, base(current) + link));
        }
        ask(reset);
        confirm();
        EXPECT_TRUE(files::exists(outside + "/logo.apx")) << reset;
        EXPECT_FALSE(files::exists(base(current) + "res")) << reset;
    }
}

TEST_F(Resets, TheQuestionNamesWhatIsNotUploadedAndANoDeletesNothing)
{
    openMenu();
    // Abnahme_1 now waits in both upload folders with different endings, but the question must
    // name it once and without its ending.
    put(base(current) + "uploadfast/Abnahme_1.xml");
    ask(3);
    EXPECT_TRUE(
        tablet.value("AlertSystem.AlertSystem2.TXT").endsWith(":\n• Abnahme_1\n• Abnahme_2"));
    tablet.run("tap AlertSystem.AlertSystem2.ButNein\nexpect dialog ADMINMENUE");
    EXPECT_EQ(gone(current), "");

    // The code counts only in the field of its own reset.
    tablet.run("tap AlertSystem.ButReset2\nexpect AlertSystem.AlertSystem2.label Passwort");
}

TEST_F(Resets, WhatCannotBeDoneIsToldAndTheRestIsDone)
{
    openMenu();
    // A plain file takes the place of the stores folder, so the part of the reset that deals with
    // stores must fail while the work folder is still deleted.
    files::remove(tablet.settings.Data + "/stores");
    put(tablet.settings.Data + "/stores");
    ask(2);
    tablet.run("tap AlertSystem.AlertSystem2.ButJa\nexpect dialog ProtokollFehler");
    EXPECT_FALSE(files::exists(base(current) + "work"));
    tablet.run("tap AlertSystem.ButOkay\nwait exit");
}

TEST(ResetCode, WithoutASettingNothingPasses)
{
    // Two empty texts are equal, but an unset code must not open anything. In the next line one
    // text is only the beginning of the other.
    EXPECT_FALSE(resets::CheckPass("", ""));
    EXPECT_FALSE(resets::CheckPass("Linde-1234", "Linde-12345"));
}

TEST(ResetWarning, TheFirstAccountsOwnResetWarnsThatTheOthersBecomeUnreachable)
{
    const QString list = "Lindenhof;Nord|Auenblick;Süd";
    // The first row warns, and each of the others changes a single condition of it: the account,
    // the length of the list, the scope or the kind. The warning needs all four together.
    const struct {
        resets::Kind kind;
        bool allInstances;
        QString Instance;
        QString MultiSwitchString;
        bool warns;
    } cases[] = {
        {resets::Kind::Everything, false, "", list, true},
        {resets::Kind::Everything, false, "1", list, false},
        {resets::Kind::Everything, false, "", "Lindenhof;Nord", false},
        {resets::Kind::Everything, true, "", list, false},
        {resets::Kind::WorkData, false, "", list, false},
    };
    const QTemporaryDir documents;
    const Folders folders(documents.path(), PlainName("quartello"));
    for (const auto& [kind, allInstances, Instance, MultiSwitchString, warns] : cases) {
        const Identity identity{.Instance = Instance, .MultiSwitchString = MultiSwitchString};
        const QString text = resets::warning(kind, allInstances, identity, folders);
        EXPECT_EQ(text.contains("Liste der Konten"), warns)
            << int(kind) << ' ' << allInstances << " '" << Instance << "' " << MultiSwitchString;
    }
}
