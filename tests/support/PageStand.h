#pragma once

#include "drive/Tablet.h"

#include <QMap>

class QQuickItem;

/// Shows single pages in the real window, without a server, a start-up or a page run. The
/// protocol's folder exists, under the file id "probe".
class PageStand : public Tablet
{
public:
    using Keys = QMap<QString, QString>;

    PageStand();

    /// Makes a one-page protocol of these keys, then shows and fills its page. The key "A/B" is
    /// the child B of A. `blocks` is the XML of the item lists.
    void show(int typ, const Keys& keys, const QString& blocks = {});
    /// Shows and fills a page of the protocol that is in the root's state.
    void show(const Element& page);

    /// Reads the view back and returns all keys of the page but `Typ`.
    Keys readBack();

    /// Makes a template of the demo folder the protocol; its page of type N has the id "typN".
    /// Its kit and its item lists come with it. "Langtexte.xml" has the same pages with long texts.
    const ProtocolDocument& openPageTypes(const QString& file = "Seitentypen.xml");
    /// Until this is called the protocol has no kit.
    void loadDemoKit();
    /// Makes the kit of this payload, a ZIP of named pictures, the protocol's.
    void loadKit(const QByteArray& payload);

    /// The shown, interactive flickables in or below `item`, which a finger would scroll.
    static QList<QQuickItem*> scrollAreas(QQuickItem* item);
    /// Scrolls `area` to its very end. Long pages make their rows as they come into sight, so the
    /// end moves until the last row is made.
    void scrollToEnd(QQuickItem& area);

private:
    const ProtocolDocument& open(const QByteArray& xml);
};
