/*
 * Starts external commands with a file name full of shell signs and checks that it arrives as one
 * argument.
 */
#include "platform/device/DesktopLauncher.h"
#include "platform/files/Files.h"
#include "support/Testing.h"

#include <QTemporaryDir>
#include <QTest>

TEST(Launcher, HandsTheFileToTheCommandWithoutAShell)
{
    const QTemporaryDir folder;
    const QString package = folder.filePath("a b; $(c).apk");
    EXPECT_FALSE(DesktopLauncher({}).UpdaterStartUpdate(package));
    EXPECT_FALSE(DesktopLauncher({.PdfViewer = folder.filePath("missing")}).openPdf(package));

    // The command is split into program and arguments, and touch then creates a file of exactly
    // this name. It may appear after the call has returned, hence the wait.
    EXPECT_TRUE(DesktopLauncher({.Installer = "touch --"}).UpdaterStartUpdate(package));
    EXPECT_TRUE(QTest::qWaitFor([&] { return files::exists(package); }, 20'000));
}
