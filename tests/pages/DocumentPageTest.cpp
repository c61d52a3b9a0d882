/*
 * Checks what page type 118 tells the user while a picture loads, once it is there and when it
 * cannot be shown.
 */
#include "support/PageStand.h"
#include "support/Testing.h"

TEST(DocumentPage, ShowsAPictureAndSaysSoWhenThereIsNone)
{
    PageStand stand;
    const QString site = "http://" + stand.settings.Domain;
    // The silent server holds the page in its loading state until it is resumed, so the text can
    // be checked.
    stand.run("server fail Hausordnung.png silence");
    stand.show(118, {{"URL", site + "/pictures/Hausordnung.png"}});
    stand.run(R"(wait idle
                 expect PTY.LadeStatus ...wird geladen...
                 server resume
                 wait idle
                 expect PTY.LadeStatus
                 expect PTY.Frame.empty false)");

    for (const QString& address :
         {site + "/pictures/missing.png", site + "/netcheck.php", QString()}) {
        stand.show(118, {{"URL", address}});
        stand.waitForBackground();
        EXPECT_EQ(stand.value("PTY.LadeStatus"), "Fehler beim Laden. Datei nicht gefunden.")
            << address;
    }
}
