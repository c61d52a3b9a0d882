#include "support/PageStand.h"

#include "binding/PageBinding.h"
#include "platform/files/Files.h"
#include "support/SourcePath.h"

PageStand::PageStand()
{
    launchIdle();
    root().protocol.ProtokollFileId = "probe";
    files::makeFolder(root().folders().work() + "/probe");
}

void PageStand::show(int typ, const Keys& keys)
{
    app().pages().showPage(0);
    ProtocolDocument& document = root().protocol.ProtokollXML;
    document = ProtocolDocument::parse("<Protokoll><General/><Pages><Page/></Pages></Protokoll>");
    Element page = document.page(0);
    page.set("Typ", QString::number(typ));
    for (const auto& [key, text] : keys.asKeyValueRange())
        page.set(key, text);
    show(page);
}

void PageStand::show(const Element& page)
{
    ProtocolState& protocol = root().protocol;
    protocol.PS = page;
    protocol.PageTyp = page.text("Typ").toInt();
    app().pages().showPage(protocol.PageTyp);
    app().pages().setTitle(page.text("Titel"));
    binding::fillPage(root().PTY, page);
    app().pages().setShown(true);
    root().MenuBar->SetMenu(page.text("But1"), page.text("But2"), page.text("But3"),
                            page.text("But4"), page.text("But2A"), page.text("But2B"));
    settle();
}

PageStand::Keys PageStand::readBack()
{
    const Element& PS = root().protocol.PS;
    binding::readBackPage(root().PTY, PS);
    Keys keys;
    for (const Element& child : PS.children())
        keys.insert(child.node().name(), PS.text(child.node().name()));
    keys.remove("Typ");
    return keys;
}

const ProtocolDocument& PageStand::openPageTypes()
{
    app().pages().showPage(0);
    const QByteArray text = files::read(sourcePath("demo/templates/Seitentypen.xml"))
                                .replace("@SERVER@", "http://" + settings.Domain.toUtf8());
    return root().protocol.ProtokollXML = ProtocolDocument::parse(text);
}
