/*
 * Checks the page types against one shared table of cases, which gives each key's value, its use
 * and the member that shows it, if there is one. The table feeds pages shown through PageStand,
 * the XML for the demo PDF, and the count that finds types missing from the catalogue or from the
 * table itself. Tests that use the table build it anew, so none depends on what another did.
 */
#include "binding/TypeCase.h"
#include "engine/pdf/PdfModule.h"
#include "pages/PageCatalogue.h"
#include "signer/Signing.h"
#include "support/PageStand.h"
#include "support/PdfWorkshop.h"
#include "support/Testing.h"
#include "support/Tools.h"
#include "ui/picklist/FlowBox.h"

#include <set>

namespace {

// A group left out here is noticed by the first test, which expects each type from 0 to 144
// exactly once.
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

// Shows one case and compares in two directions: the members against `shownAs`, then the keys read
// back against those the page has to write.
void check(PageStand& stand, const TypeCase& typeCase)
{
    using enum TypeCase::Key::Use;
    PageStand::Keys given;
    PageStand::Keys written;
    for (const TypeCase::Key& key : typeCase.keys) {
        // A Computed key is withheld from the page but expected back, and a Shown key is given but
        // not expected back. Keys of another use are in both maps.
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

    // Empties the page's node, so that the comparison sees what the read-back writes and not keys
    // left from before. A page that forgets to write a key would otherwise pass.
    stand.root().protocol.PS.node().remove_children();
    EXPECT_EQ(QDebug::toString(stand.readBack()), QDebug::toString(written));
}

// One of each number from `first` to 144. It is a multiset so that a type listed twice makes the
// comparison fail just as a missing one does.
std::multiset<int> typesFrom(int first)
{
    std::multiset<int> types;
    for (int typ = first; typ <= 144; ++typ)
        types.insert(typ);
    return types;
}

// Gives a value that differs from the stored one: "true" becomes "false", "1" becomes "2", and
// anything else, such as "3" or a text, becomes "1". Keys that begin with Foto get a picture
// address instead.
QString otherAnswer(const TypeCase::Key& key)
{
    if (key.name.startsWith("Foto"))
        return "file:///anders.jpg";
    if (key.value == "true" || key.value == "false")
        return key.value == "true" ? "false" : "true";
    return key.value == "1" ? "2" : "1";
}

/// The case as a page without photos, in which the key `changed` has another answer.
QString pageXml(const TypeCase& typeCase, const QString& changed)
{
    // Names and values go into the XML unescaped, so a case value used here must not contain "<"
    // or "&". Passing both to one arg call fills the places together, so a "%1" inside a value is
    // left alone.
    QString xml = QString("<Typ>%1</Typ><Titel>Probeseite</Titel>").arg(typeCase.typ);
    for (const TypeCase::Key& key : typeCase.keys) {
        if (key.name == changed)
            xml += QString("<%1>%2</%1>").arg(key.name, otherAnswer(key));
        else if (!key.name.startsWith("Foto"))
            xml += QString("<%1>%2</%1>").arg(key.name, key.value);
    }
    return "<Page>" + xml + "</Page>";
}

/// The path that `tap` takes, such as "PTY.Z2.AUSWAHL".
QString pathOf(const QObject* view)
{
    // Climbs from the view to the enclosing PageView. Parents without an object name leave empty
    // steps, which are dropped before joining.
    QStringList path;
    for (; view && !view->inherits("PageView"); view = view->parent())
        path.prepend(view->objectName());
    path.removeAll(QString());
    return "PTY." + path.join('.');
}

} // namespace

TEST(AllTypes, AreNamedOnceByTheCatalogueAndOnceByTheCases)
{
    std::multiset<int> catalogued;
    PageCatalogue::forEach([&]<class Family>() {
        for (const auto& type : Family::types())
            catalogued.insert(type.typ);
    });
    std::multiset<int> tested;
    for (const TypeCase& typeCase : allCases())
        tested.insert(typeCase.typ);

    // Type 0 has a case but no entry in the catalogue, hence the two different starts.
    EXPECT_EQ(catalogued, typesFrom(1));
    EXPECT_EQ(tested, typesFrom(0));
}

TEST(AllTypes, ShowTheirKeysAndWriteBackExactlyThoseTheyStore)
{
    PageStand stand;
    stand.loadDemoKit();
    for (const TypeCase& typeCase : allCases()) {
        SCOPED_TRACE(testing::Message() << "type " << typeCase.typ);
        // An exception is reported for its type and the loop goes on, so one broken page does not
        // hide the others.
        EXPECT_NO_THROW(check(stand, typeCase));
    }
}

// For each type with a pick list, locks the fields, works the list beside one locked field and
// expects its text to stay as it was.
TEST(AllTypes, LockedFieldsKeepTheirTextWhatTheirPickListAnswers)
{
    PageStand stand;
    stand.loadDemoKit();
    std::set<int> withPickLists;
    std::set<int> tried;
    for (const TypeCase& typeCase : allCases()) {
        SCOPED_TRACE(testing::Message() << "type " << typeCase.typ);
        PageStand::Keys given;
        for (const TypeCase::Key& key : typeCase.keys) {
            if (key.use != TypeCase::Key::Computed)
                given[key.name] = key.value;
        }
        // Searching the joined names also finds numbered keys such as AUSWAHL2.
        if (!given.keys().join(' ').contains("AUSWAHL"))
            continue;
        withPickLists.insert(typeCase.typ);
        // The numbers joined by "~" name what is to be locked. Whether a field really is read-only
        // is still asked below, before its box is used.
        given["NOEDIT"] = "1~2~3~4~5~6~7~8~9~10";
        stand.show(typeCase.typ, given);

        // The first locked field that has a pick list, which is the one nearest the top.
        for (const FlowBox* box : stand.root().PTY->findChildren<FlowBox*>()) {
            const QString field = box->AuswahlTarget();
            if (!box->isVisible() || stand.value(field + ".readOnly") != "true")
                continue;
            const QString text = stand.value(field);
            // Opens the list twice, once to tap the first entry and once to tap AWBut1. Neither
            // way may change the locked text.
            stand.run(QString("tap %1\ntap AlertSystem.D.0\ntap %1\ntap AlertSystem.AWBut1")
                          .arg(pathOf(box)));
            EXPECT_EQ(stand.value(field), text) << field;
            tried.insert(typeCase.typ);
            break;
        }
    }
    // Guards against an empty pass: a type in which no visible box with a locked field was found
    // would otherwise go through without a single check.
    EXPECT_EQ(tried, withPickLists);
}

TEST(AllTypes, AppendTheKeysThatAPageLacksInAFixedOrder)
{
    // "*" stands for keys in between.
    const std::pair<int, QString> cases[] = {
        {23, "CB1Value * CB5Value RBValue"},
        {34, "RBValue Desc1"},
        {35, "CB1Value * CB6Value Desc1"},
        {51, "Desc1 CB1Value * CB14Value"},
        {111, "RBG1Value RBG2Value CB1Value * CB3Value RB1G1Desc * RB5G1Desc CB1Desc * CB3Desc"},
        {138, "TXT Vorname Nachname Foto Overlay RBValue"},
        {144, "TXT Foto1 Foto2 Overlay1 Overlay2 RBValue"},
        {32, "RBZ1Value CB1Z1Value CB2Z1Value CB3Z1Value RBZ2Value * CB3Z6Value"},
        {41, "RB1Value * RB4Value TXTValue"},
        {45, "RB1Value TXT1Value RB2Value * TXT4Value"},
        {60, "CB1Value1 CB2Value1 CB1Value2 * CB2Value4"},
        {21, "EmailTXT VornameTXT * WohnortTXT RBValue"},
        {101, "VornameTXT * SWIFTTXT TXT1 CB1Value TXT2 * CB4Value"},
        {96, "TXT1 TXT2 Foto1 Foto2 Overlay1 Overlay2"},
        {120, "TXT1 TXT2 TXT3 Foto Overlay RBValue"},
        {136, "TXT Foto1 Foto2 Foto3 Overlay1 * RBValue CB1Value CB2Value"},
        {141, "TXT1 TXT2 Foto1 * Overlay2 RBValue Betrag1TXT Betrag2TXT Desc1TXT Desc2TXT"},
    };
    PageStand stand;
    for (const auto& [typ, order] : cases) {
        // The page starts without keys of its own, so the order of the nodes after the read-back
        // is the order in which the page appended them.
        stand.show(typ, {});
        stand.readBack();
        QStringList keys;
        for (const Element& key : stand.root().protocol.PS.children())
            keys += key.node().name();
        const QString written = keys.join(' ');
        // The wildcard expression is anchored at both ends: Typ has to come first, and no key may
        // follow the last one named. For type 34 the whole list must be "Typ RBValue Desc1".
        EXPECT_TRUE(written.contains(QRegularExpression::fromWildcard("Typ " + order))) << written;
    }
}

// Prints two pages for each stored answer, one as in the case and one with just that answer
// changed. If their texts are equal, the PDF does not show the answer.
TEST(AllTypes, ShowEveryStoredAnswerInTheDemoPdf)
{
    // Markings are no text, and the PDF leaves out a hidden photo and options that are not chosen.
    const QRegularExpression unprinted(R"(Overlay|143 Foto4|(34|49) Desc1|(69|111) .*Desc)");
    QString pages;
    QStringList answers;
    for (const TypeCase& typeCase : choiceCases() + gridCases() + photoCases() + textCases()) {
        for (const TypeCase::Key& key : typeCase.keys) {
            // Type and key together, as in "143 Foto4", are what `unprinted` is matched against.
            const QString answer = QString("%1 %2").arg(typeCase.typ).arg(key.name);
            if (key.use == TypeCase::Key::Stored && !answer.contains(unprinted)) {
                // The empty name matches no key, so the first page of the pair keeps its answers.
                // Answer i thus has the pages 2i and 2i + 1.
                pages += pageXml(typeCase, {}) + pageXml(typeCase, key.name);
                answers += answer;
            }
        }
    }

    PdfWorkshop workshop;
    workshop.publish(signing::modulePayload(sourcePath("demo/pdftools")));
    workshop.order.document = {("<Protokoll><Pages>" + pages + "</Pages></Protokoll>").toUtf8()};
    pdfModule::run(workshop.order);
    const QRegularExpression footer(R"(Wohnungsabnahme . Abnahme_17 Seite \d+ von \d+)");
    // The title opens each page's own text, so splitting there gives one piece per page. sliced(1)
    // drops what stands before the first title.
    const QStringList printed =
        tools::pdfText(workshop.order.pdfFile).remove(footer).split("Probeseite").sliced(1);

    // Stops the test here on a mismatch, since the loop would otherwise compare the wrong pages or
    // index past the end.
    ASSERT_EQ(printed.size(), 2 * answers.size());
    ASSERT_FALSE(printed.last().contains("Abnahme_17")) << "footers would make pages differ";
    // simplified() evens out spaces and line breaks, so a pair that differs in layout alone still
    // counts as equal.
    for (qsizetype i = 0; i < answers.size(); ++i)
        EXPECT_NE(printed[2 * i].simplified(), printed[2 * i + 1].simplified()) << answers[i];
}
