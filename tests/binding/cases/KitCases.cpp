/*
 * Lists the bindings expected of the kit types, each TypeCase pairing a type number with its Keys.
 * Blocks such as picture and markers are built first and joined with + in the returned list, so a
 * change to one block reaches every type that uses it.
 */
#include "binding/TypeCase.h"

QList<TypeCase> kitCases()
{
    using enum TypeCase::Key::Use;
    using Keys = TypeCase::Keys;

    const Keys picture{{"ResBild", "BildVorschau.ResKitFehler.visible", Shown, "Zaehler", "false"}};
    const auto areas = [&](const QString& key) {
        // With # standing for the row, row 1 feeds in 0,10,9,19,255 and must show the number 1.
        return picture + TypeCase::numbered(2, {{key, "R#.number", Shown, "0,#0,9,#9,255", "#"}});
    };
    // 16711680 is 255 * 65536, which is ff0000 in hexadecimal. Points holds two pairs parted by a
    // semicolon, hence the count 2.
    const Keys markers{{"ButColor", "R2.tint", Shown, "16711680", "#ff0000"},
                       {"Points", "ButCount", Stored, "70,370;-12,-3", "2"}};
    const Keys overlay{{"Overlay", "Overlay", Stored}};
    const Keys mode{{"RBValue", "Z1.RBGroupValue", Shown, "3"}};

    return {
        {71, picture},
        {72, picture + overlay},
        {73, areas("RBAreas/RB#") + Keys{{"RBGValue", "R2", Stored, "2", "true"}}},
        {74, areas("CBAreas/CB#")
                 + Keys{{"CBValues/CB2", "R2", Shown, "1", "true"},
                        {"CBValues",
                         {},
                         Computed,
                         "<CBValues>\n  <CB1>false</CB1>\n  <CB2>true</CB2>\n</CBValues>"}}},
        {75, areas("RBAreas/RB#")},
        {76, picture + markers},
        {77,
         markers
             + Keys{{"Foto1", "Foto1.FilePicture", Stored}, {"Overlay1", "Foto1.Overlay", Stored}}},
        {142, overlay + Keys{{"URL", {}}}},

        {113, mode},
        {114, mode},
        {115, {}},
        {116, {}},
    };
}
