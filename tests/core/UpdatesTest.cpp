/*
 * Plays the update of the application from the question at the start to the installer, against a
 * demo server whose answers the scripts change. The fixture stops at the Update dialog, and each
 * test goes on from there or launches again under other conditions. The results are read from the
 * dialogs, the package file and the launcher's list of installed packages.
 */
#include "drive/Tablet.h"
#include "platform/SignedModule.h"
#include "platform/files/Files.h"
#include "support/Testing.h"

namespace {

class Updates : public testing::Test
{
protected:
    /// Up to the question of an online start.
    void SetUp() override
    {
        tablet.registerDemo();
        folders = tablet.root().folders();
        // The offered version has to be set before the launch, since the start-up is what raises
        // the question.
        tablet.run("server set LoadBasic Update 1.1.0\nlaunch\nwait dialog Update");
    }

    Tablet tablet;
    Folders folders;
};

} // namespace

TEST_F(Updates, ASlowDownloadShowsItsProgressOutlastsBackAndReachesTheInstallerWhole)
{
    tablet.run("server fail quartello.apk slow\ntap AlertSystem.ButJa");
    tablet.waitUntil("progress",
                     [&] { return tablet.value("AlertSystem.KreisLoader.position") != "1"; });
    // The slow download stalls about halfway. Until it is complete, nothing may exist under the
    // package's final name.
    EXPECT_NEAR(tablet.value("AlertSystem.KreisLoader.position").toInt(), 51, 1);
    EXPECT_FALSE(files::exists(folders.appPackage()));

    // Ten minutes of waiting, the Back key and the No button must all leave UpdateLoad open; only
    // the resumed server lets the download finish.
    tablet.run(R"(wait 600000
                  key Back
                  tap AlertSystem.ButNein
                  expect dialog UpdateLoad
                  server resume
                  wait dialog UpdateExec
                  tap AlertSystem.ButJa
                  wait exit)");
    EXPECT_EQ(tablet.launcher.installed, QStringList{folders.appPackage()});
    EXPECT_EQ(files::read(folders.appPackage()),
              files::read(sourcePath("demo/updates/quartello.apk")));
}

TEST_F(Updates, APackageThatCannotBeWrittenIsNotOffered)
{
    // A folder under the package's name makes writing the file there impossible.
    files::makeFolder(folders.appPackage());
    tablet.run("tap AlertSystem.ButJa\nwait dialog UpdateError");
    tablet.run("tap AlertSystem.ButOkay\nwait dialog Update");
    EXPECT_TRUE(tablet.launcher.installed.isEmpty());
}

TEST_F(Updates, APackageThatFailsItsCheckIsDeletedAndNeverInstalled)
{
    // The loop overwrites the setting, so the matching key is kept here for the first case, which
    // has to fail by its content alone.
    const QByteArray serverKey = tablet.settings.UpdateKey;
    const struct {
        const char* name;
        QByteArray UpdateKey;
        const char* server;
    } cases[] = {
        {"a hotspot's page in its place", serverKey, "server fail quartello.apk garbage"},
        {"signed with another key", signedModule::makeKeyPair().publicKey, "server mend"},
        {"no UpdateKey but a ModuleKey", {}, "server mend"},
    };
    for (const auto& spoilt : cases) {
        SCOPED_TRACE(spoilt.name);
        tablet.settings.UpdateKey = spoilt.UpdateKey;
        tablet.run(QString("%1\nserver set LoadBasic Update 1.1.0\nlaunch\nwait dialog Update")
                       .arg(spoilt.server));
        // With an older package in place, the check below proves a deletion and not merely that
        // nothing was saved.
        files::replace(folders.appPackage(), "an older package");
        tablet.run("tap AlertSystem.ButJa\nwait dialog UpdateError");
        EXPECT_FALSE(files::exists(folders.appPackage()));
        // Confirming the error leads back to the question, so the installer must still be
        // untouched at this point.
        tablet.run("tap AlertSystem.ButOkay\nwait dialog Update");
        EXPECT_TRUE(tablet.launcher.installed.isEmpty());
    }
}

TEST_F(Updates, WithoutAnInstallerTheOldVersionStartsAgain)
{
    tablet.launcher.hasInstaller = false;
    tablet.root().LocalMemory().set("NeuAlt", "1");
    // UpdateNot is expected without a wait, so it must be open as soon as the tap has settled.
    tablet.run(R"(tap AlertSystem.ButJa
                  wait dialog UpdateExec
                  tap AlertSystem.ButJa
                  expect dialog UpdateNot
                  tap AlertSystem.ButJa
                  wait dialog UpdateProblem
                  tap AlertSystem.ButNein
                  wait step Adresse)");
}

TEST_F(Updates, TheLocalSwitchSilencesTheStartUpButNotTheMenu)
{
    // The fixture's own launch has already asked, so the script launches once more with the switch
    // in place. It must then reach Adresse unasked, while the menu still fetches the package as
    // far as UpdateExec.
    files::replace(folders.localIni(), "DoNotCheckUpdate=1\n");
    tablet.run(R"(server set LoadPreBasic UpdateMajor 1
                  launch
                  wait step Adresse
                  menu MENU
                  tap AlertSystem.ButUpdate
                  wait dialog UpdateExec)");
}
