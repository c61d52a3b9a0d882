/*
 * Puts one page on the screen by setting the root's protocol state directly, and reads it back
 * from the view. A document comes from given keys or from a demo template, and both go through
 * open(), which replaces the one in the state. show() then makes one page element the current one,
 * and readBack() works on that element, so it needs a page shown before.
 */
#include "support/PageStand.h"

#include "binding/PageBinding.h"
#include "platform/files/Files.h"
#include "signer/Signing.h"
#include "support/SourcePath.h"

#include <QQuickItem>

PageStand::PageStand()
{
    launchIdle();
    root().protocol.ProtokollFileId = "probe";
    files::makeFolder(root().folders().work() + "/probe");
}

void PageStand::show(int typ, const Keys& keys, const QString& blocks)
{
    const QString xml = "<Protokoll><General/>" + blocks + "<Pages><Page/></Pages></Protokoll>";
    Element page = open(xml.toUtf8()).page(0);
    page.set("Typ", QString::number(typ));
    for (const auto& [key, text] : keys.asKeyValueRange()) {
        // The key "A/B" gives the holder "A" and the last part "B"; "Desc1" has an empty holder
        // and is set on the page itself. A holder that exists is kept, so "A/C" joins "A/B".
        const QString holder = key.section('/', 0, -2);
        if (!holder.isEmpty() && !page.has(holder))
            page.set(holder, {});
        (holder.isEmpty() ? page : page.child(holder)).set(key.section('/', -1), text);
    }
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
    // The view's values go into the page element first. Only its direct children are listed, so a
    // nested "A/B" comes back under the key "A".
    binding::readBackPage(root().PTY, PS);
    Keys keys;
    for (const Element& child : PS.children())
        keys.insert(child.node().name(), PS.text(child.node().name()));
    keys.remove("Typ");
    return keys;
}

const ProtocolDocument& PageStand::openPageTypes(const QString& file)
{
    loadDemoKit();
    const QByteArray text = files::read(sourcePath("demo/templates/" + file))
                                .replace("@SERVER@", "http://" + settings.Domain.toUtf8());
    return open(text);
}

void PageStand::loadDemoKit()
{
    loadKit(signing::kitPayload(sourcePath("demo/kits/Seitentypen")));
}

void PageStand::loadKit(const QByteArray& payload)
{
    const auto keys = signedModule::makeKeyPair();
    files::replace(scratchPath("kit.res"), signedModule::sign(payload, keys.secretKey));
    root().protocol.ResKit = ResourceKit::load(scratchPath("kit.res"), keys.publicKey);
    root().protocol.ResKitEnabled = true;
}

const ProtocolDocument& PageStand::open(const QByteArray& xml)
{
    // The shown page is left before the document it was filled from is replaced.
    app().pages().showPage(0);
    ProtocolState& protocol = root().protocol;
    protocol.ProtokollXML = ProtocolDocument::parse(xml);
    for (const auto kind : {ItemList::Kind::Plain, ItemList::Kind::Extended}) {
        protocol.items(kind == ItemList::Kind::Extended) = {
            kind, protocol.ProtokollXML, root().platform.stores, "probe.xml", {}};
    }
    return protocol.ProtokollXML;
}

QList<QQuickItem*> PageStand::scrollAreas(QQuickItem* item)
{
    QList<QQuickItem*> areas;
    if (item->isVisible() && item->inherits("QQuickFlickable")
        && item->property("interactive").toBool())
        areas += item;
    for (QQuickItem* child : item->childItems())
        areas += scrollAreas(child);
    return areas;
}

void PageStand::scrollToEnd(QQuickItem& area)
{
    // Starts at -1 so that at least one round runs. If settling grows the content from 2000 to
    // 2600, the heights differ and another round scrolls on; the loop ends once a round leaves the
    // height unchanged.
    for (qreal end = -1; end != area.property("contentHeight").toReal();) {
        end = area.property("contentHeight").toReal();
        area.setProperty("contentY", end - area.height());
        settle();
    }
}
