/*
 * Lists the bindings expected of the types with photos, and of those that combine photos with
 * notes, meter readings or a question. Lambdas make blocks for a given count or field, larger
 * panels are put together from these, and the returned list joins panels to type numbers. The
 * panels build on each other, so a change to twoNotes also reaches textPanel and amountPanel.
 */
#include "binding/TypeCase.h"

QList<TypeCase> photoCases()
{
    using enum TypeCase::Key::Use;
    using Keys = TypeCase::Keys;
    // This deduces a function pointer, which compiles only while numbered has a single overload;
    // default arguments would not be available through it.
    const auto numbered = TypeCase::numbered;

    const auto photos = [&](int count) {
        return numbered(count, {{"Foto#", "Foto#.FilePicture", Stored, "file:///fort/#.jpg"},
                                {"Overlay#", "Foto#.Overlay", Stored, "S;1;#;1,M;2;#;1"}});
    };
    // The prefix in says where the notes live: an empty one gives TXT1, while \"Bilder.\" gives
    // Bilder.TXT1. The key names stay the same in both places.
    const auto notes = [&](int count, const QString& in) {
        return numbered(
            count, {{"TXT#", in + "TXT#", Stored}, {"AUSWAHL#", in + "AUSWAHL#.AuswahlDaten"}});
    };
    const auto meter = [&](int fields) {
        return numbered(fields, {{"TXT#", "TXT#", Stored}})
               + Keys{{"Foto", "Foto.FilePicture", Stored}, {"Overlay", "Foto.Overlay", Stored}};
    };
    const Keys kind{{"RBValue", "RB.RB5", Stored, "5", "true"},
                    {"AUSWAHL", "AUSWAHL.AuswahlDaten"}};
    const auto locked = [](const QString& field) {
        return Keys{{"NOEDIT", field + ".readOnly", Shown, "1", "true"}};
    };
    // Differs from locked only in the expected result: the same input 1 must leave the field
    // writable here. Which of the two a type gets is therefore part of what its case checks.
    const auto unlocked = [](const QString& field) {
        return Keys{{"NOEDIT", field + ".readOnly", Shown, "1", "false"}};
    };

    // The last answer is the chosen one, so the value also proves the number of answers. With
    // three answers, RBValue is bound to Z1.RB3, stores 3 and reads true there.
    const auto question = [&](int answers) {
        const QString last = QString::number(answers);
        return numbered(answers, {{"Label#", "Label#TXT"}})
               + Keys{{"Desc", "Z1.RBDesc"},
                      {"SubDesc", "Z1.RBSubDesc"},
                      {"RBBilder", "Z1.RBBilder", Shown, "234"},
                      {"RBValue", "Z1.RB" + last, Stored, last, "true"}};
    };
    const Keys remarkPanel =
        photos(3) + Keys{{"TXT", "Bilder.TXT", Stored}, {"LabelBilder", "Bilder.LabelBilder"}};
    // Two photos with two notes, of which only the first is expected to be read-only; the text and
    // the amount panels both start from this.
    const Keys twoNotes = photos(2) + notes(2, "Bilder.") + locked("Bilder.TXT1");
    const Keys textPanel = twoNotes + numbered(2, {{"Desc#", "Bilder.Desc#"}});
    const Keys amountPanel = twoNotes
                             + numbered(2, {{"Desc#TXT", "Bilder.Desc#TXT", Stored},
                                            {"Betrag#TXT", "Bilder.Betrag#TXT", Stored}});
    // Used by type 136 alone, which has the question and remark panel of type 129 with this second
    // block after them.
    const Keys followUp = numbered(2, {{"CBDesc#", "Z2.CBDesc#"}, {"CBSubDesc#", "Z2.CBSubDesc#"}})
                          + TypeCase::ticks(2, "CB#Value", "Z2.CB#", 2)
                          + Keys{{"CBBilder", "Z2.CBBilder", Shown, "2"}};

    return {
        {70, photos(1)},
        {46, photos(2) + Keys{{"TXT", "TXT", Stored}} + unlocked("TXT")},
        {5, photos(3) + Keys{{"TXT", "TXT", Stored}} + locked("TXT")},
        {97, photos(6) + Keys{{"TXT1", "TXT1", Stored}} + locked("TXT1")},
        {143, photos(9)
                  + Keys{{"Disable4", "Foto4.visible", Shown, "1", "false"},
                         {"Disable5", "Foto5.visible", Shown, "0", "true"}}},
        {96, photos(2) + notes(2, {}) + numbered(2, {{"Desc#", "Desc#"}}) + locked("TXT1")},
        {19, photos(3) + notes(3, {}) + numbered(3, {{"Desc#", "Desc#"}}) + locked("TXT1")},
        {119, meter(3) + unlocked("TXT1")},
        {121, meter(4)},
        {134, meter(4)},
        {80, meter(5)},
        {102, meter(5)},
        {120, meter(3) + kind + locked("TXT1")},
        {122, meter(4) + kind + locked("TXT1")},
        {135, meter(4) + kind + locked("TXT1")},
        {103, meter(5) + kind + locked("TXT1")},

        {128, question(4) + remarkPanel},
        {129, question(3) + remarkPanel},
        {130, question(2) + remarkPanel},
        {136, question(3) + remarkPanel + followUp},
        {131, question(4) + textPanel},
        {132, question(3) + textPanel},
        {133, question(2) + textPanel},
        {139, question(4) + amountPanel},
        {140, question(3) + amountPanel},
        {141, question(2) + amountPanel},
    };
}
