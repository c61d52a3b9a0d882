#include "engine/pdf/DocumentCopy.h"

#include "engine/document/Element.h"
#include "engine/document/Xml.h"

#include <QJsonArray>

namespace {

const QStringList lists{"Pages", "Scripts", "ScriptsUpdate", "ITEMS"};
// Any other key with child elements is a text with markup.
const QStringList records{"General", "todo",    "LocalDatabase", "LocalDatabaseEXT",
                          "RBAreas", "CBAreas", "CBValues",      "RBTexte"};

QJsonObject recordOf(const Element& element);

QJsonArray listOf(const Element& element)
{
    QJsonArray list;
    for (const Element& child : element.children())
        list.append(recordOf(child));
    return list;
}

QJsonObject recordOf(const Element& element)
{
    QJsonObject record;
    for (const Element& child : element.children()) {
        const QString key = child.node().name();
        if (record.contains(key))
            continue;
        if (lists.contains(key))
            record.insert(key, listOf(child));
        else if (records.contains(key))
            record.insert(key, recordOf(child));
        else
            record.insert(key, element.text(key));
    }
    return record;
}

} // namespace

QJsonObject documentCopy(QByteArrayView bytes)
{
    pugi::xml_document document;
    xml::parse(bytes, document);
    return recordOf(Element(document.document_element()));
}
