/*
 * Defines the pages of the test template and how to tell that an entry on each of them has
 * survived. One table pairs the lines that make an entry with a function that reads it back from
 * the document; templateText() builds the matching template, and checkEntry() compares the two and
 * looks at the files belonging to the entry. The table, the template's page list and PageIndex
 * must keep the same order, since one number selects the row and the page of the document.
 */
#include "endurance/faults/run/Probe.h"

#include "platform/Failure.h"
#include "platform/files/Files.h"
#include "support/Documents.h"
#include "support/SourcePath.h"

namespace probe {

std::span<const Page> pages()
{
    // The table is built at the first call, not at program start, because a row needs the path
    // from shot().
    static const Page table[] = {
        {"Text", "tap PTY.TXT\ntype Schaden $MARK", "PTY.TXT", "",
         [](const ProtocolDocument& document) { return document.page(Text).text("TXTValue"); }},
        {"Photo", "camera " + shot() + "\ntap PTY.Foto1", "PTY.Foto1.FilePicture", "",
         [](const ProtocolDocument& document) { return document.page(Photo).text("Foto1"); }},
        {"Plan", "wait idle\ntap PTY.ButFoto\ndrag 100,400 $MARK,600\ntap AlertSystem.ButSave",
         "PTY.Overlay", "",
         [](const ProtocolDocument& document) { return document.page(Plan).text("Overlay"); }},
        {"Count", "type 12\nkey Enter\ntap PTY.Stepper.ButStepUp", "PTY.Stepper.Val",
         "type 12\nkey Enter",
         [](const ProtocolDocument& document) {
             // This entry is kept in the database block, not on its page. The 12 typed above is
             // the LDBD value of the one ITEM in templateText().
             return document.block("LocalDatabase").child("ITEMS").child("ITEM").text("LDBV");
         }},
        // Its entry is that it shows: the preview leaves nothing in the document.
        {"Preview", "tap PTY.ButErstellen\nwait idle", "PTY.ButErstellen.visible", "",
         [](const ProtocolDocument&) { return QString("true"); }},
        {"Remark", "tap PTY.TXT\ntype Absprache $MARK", "PTY.TXT", "",
         [](const ProtocolDocument& document) { return document.page(Remark).text("TXTValue"); }},
    };
    return table;
}

QByteArray templateText(const QString& site)
{
    // The title comes from the table. page(Photo, "Typ=46") gives "Titel=Photo & But1=BACK &
    // But2=BREAK & But4=NEXT & Typ=46".
    const auto page = [](int index, const QString& keys, const QList<Command>& commands = {}) {
        return documents::page(
            QString("Titel=%1 & But1=BACK & But2=BREAK & But4=%2 & %3")
                .arg(pages()[index].Titel, index == Remark ? "SAVE" : "NEXT", keys),
            commands);
    };
    // The first command writes to the database, and the second must not depend on that.
    const QList<Command> commands{
        {.Typ = "SETDB", .TargetVar = "PER_ORT", .TargetValue = "Probe"},
        {.Typ = "SET", .TargetPageId = "text", .TargetVar = "Kopie", .TargetValue = "TXTValue"}};
    return documents::templateText(
        {page(Text, "Typ=4 & PageId=text", commands), page(Photo, "Typ=46"),
         page(Plan, "Typ=142 & URL=" + site + "/pictures/Lageplan.png"),
         page(Count, "Typ=113 & RBValue=3"), page(Preview, "Typ=112"), page(Remark, "Typ=4")},
        "<LocalDatabase><ITEMS><ITEM>" + documents::keys("LDBT=Stuhl & LDBD=12")
            + "</ITEM></ITEMS></LocalDatabase>");
}

QString shot()
{
    return sourcePath("demo/pictures/Hausordnung.png");
}

void checkEntry(int page, const QString& entry, const ProtocolDocument& document,
                const Pictures& pictures)
{
    const auto require = [&](bool holds, const QString& problem) {
        if (!holds)
            throw Failure(QString("page %1, \"%2\": %3").arg(pages()[page].Titel, entry, problem));
    };
    // The test for emptiness is needed because an empty entry would equal the empty text of a page
    // that was never filled in.
    require(!entry.isEmpty() && pages()[page].stored(document) == entry, "the entry is lost");
    if (page == Text) {
        // The template's SET command copies TXTValue to Kopie, so an equal copy shows that it ran
        // after the entry.
        require(document.page(Text).text("Kopie") == entry, "its commands have not run");
    } else if (page == Photo) {
        // The entry may be a path, of which the last part is the name: "a/b.png" asks for "b.png".
        require(pictures(entry.section('/', -1)) == files::read(shot()), "the photo is lost");
    } else if (page == Plan) {
        // These two bytes are the JPEG end marker, which a file that was cut short lacks.
        require(pictures("Lageplan.jpg").endsWith("\xFF\xD9"), "the picture is lost");
        require(pictures("Lageplan.ovl").mid(2) == entry, "the file of its markings is lost");
    }
}

} // namespace probe
