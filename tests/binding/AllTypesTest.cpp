#include "binding/TypeCase.h"
#include "support/PageStand.h"
#include "support/Testing.h"

namespace {

QList<TypeCase> allCases()
{
    QList<TypeCase> cases;
    cases += deviceCases();
    cases += choiceCases();
    cases += gridCases();
    cases += numberCases();
    cases += photoCases();
    cases += kitCases();
    cases += textCases();
    return cases;
}

void check(PageStand& stand, const TypeCase& typeCase)
{
    using enum TypeCase::Key::Use;
    PageStand::Keys given;
    PageStand::Keys written;
    for (const TypeCase::Key& key : typeCase.keys) {
        if (key.use != Computed)
            given[key.name] = key.value;
        if (key.use != Shown)
            written[key.name] = key.value;
    }

    stand.show(typeCase.typ, given);
    for (const TypeCase::Key& key : typeCase.keys) {
        if (!key.member.isEmpty()) {
            EXPECT_EQ(stand.value("PTY." + key.member), key.shownAs) << key.name;
        }
    }

    stand.root().protocol.PS.node().remove_children();
    EXPECT_EQ(QDebug::toString(stand.readBack()), QDebug::toString(written));
}

} // namespace

TEST(AllTypes, ShowTheirKeysAndWriteBackExactlyThoseTheyStore)
{
    PageStand stand;
    stand.loadDemoKit();
    for (const TypeCase& typeCase : allCases()) {
        SCOPED_TRACE(testing::Message() << "type " << typeCase.typ);
        EXPECT_NO_THROW(check(stand, typeCase));
    }
}
