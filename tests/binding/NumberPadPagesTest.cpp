/*
 * Checks number entry through the on-screen NumericKey pad and through the keyboard: which
 * characters each field accepts, and when the pad appears and goes away. Each test works one
 * PageStand by script, and readBack delivers what the page would store.
 */
#include "support/PageStand.h"
#include "support/Testing.h"

#include <QQuickItem>

TEST(NumberPadPages, EachFieldTakesItsOwnCharactersFromPadAndKeyboard)
{
    // The pad run clears the old text, enters 0 0 . . - / 9 8 and takes the 8 away again. TXT2
    // keeps all of that, TXT3 and TXT5 refuse dash and slash, and TXT4 refuses the points as well.
    const PageStand::Keys taken{
        {"TXT2", "00..-/9"}, {"TXT3", "00..9"}, {"TXT4", "009"}, {"TXT5", "00..9"}};
    PageStand stand;
    stand.show(105, {{"TXT2", "alt"}, {"NOEDIT", "1~2"}});
    for (const auto& [field, text] : taken.asKeyValueRange()) {
        stand.run("tap PTY." + field + "But");
        for (const QString& key :
             QString("Del Back 0 0 Komma Komma Strich Slash Leer 9 8 Back").split(' '))
            stand.run("tap NumericKey.But" + key);
        EXPECT_EQ(stand.value("PTY." + field), text);

        // The same characters come from the keyboard, where the comma must turn into a point. The
        // result is checked after the loop by readBack.
        stand.run("key Delete\ntype 00.,-/ x98\nkey Backspace");
        EXPECT_FALSE(
            stand.app().window().activeFocusItem()->inputMethodQuery(Qt::ImEnabled).toBool());
    }
    const PageStand::Keys keys = stand.readBack();
    for (const auto& [field, text] : taken.asKeyValueRange())
        EXPECT_EQ(keys[field], text);
    EXPECT_EQ(keys["RBValue"], "1");
}

TEST(NumberPadPages, ThePadIsShownExactlyWhileANumberIsEdited)
{
    PageStand stand;
    stand.show(67, {{"AUSWAHL", "Keller"}});
    stand.run(R"(
        tap PTY.TXT2But
        tap PTY.TXT2But
        tap NumericKey.But2
        key Tab
        tap NumericKey.But3
        expect PTY.TXT2 2
        expect PTY.TXT3 3
    )");

    // Every action starts with the pad open, so a hidden pad can only come from the action itself.
    const auto expectToHideThePad = [&](const std::function<void()>& action) {
        stand.run("tap PTY.TXT3But\nexpect NumericKey.visible true");
        action();
        EXPECT_EQ(stand.value("NumericKey.visible"), "false");
    };
    for (const char* script : {"tap PTY.TXT1", "tap PTY.RB.RB4", "key Enter", "drag 400,700",
                               "tap PTY.AUSWAHL\ntap AlertSystem.D.0\nexpect PTY.TXT1 Keller"}) {
        SCOPED_TRACE(script);
        expectToHideThePad([&] { stand.run(script); });
    }
    expectToHideThePad([&] { stand.show(6, {}); });
    expectToHideThePad([&] { stand.app().pages().setShown(false); });
}
