#include "core/menus/Resets.h"

#include "core/MainController.h"
#include "core/accounts/MultiSwitch.h"
#include "platform/Platform.h"
#include "platform/files/Files.h"

#include <QFileInfo>

namespace resets {

namespace {

/// An archive and the copies for the quick upload all go by their protocol's file id.
QStringList protocolsAwaitingUpload(const Folders& folders)
{
    QStringList fileIds;
    for (const QString& name :
         files::entries(folders.upload()) + files::entries(folders.uploadfast()))
        fileIds << QFileInfo(name).completeBaseName();
    fileIds.removeDuplicates();
    return fileIds;
}

QStringList pathsToRemove(Kind kind, bool allInstances, bool isCurrent, const Folders& folders)
{
    if (kind == Kind::Searches)
        return {};
    QStringList paths{folders.protocol(), folders.database(), folders.work(), folders.res(),
                      folders.pdftools()};
    if (kind == Kind::WorkData && isCurrent)
        paths << folders.upload() << folders.uploadfast() << folders.pdf();
    if (kind == Kind::Everything || allInstances)
        paths << folders.system();
    else if (!QFileInfo(folders.system()).isSymLink()) // The logo's path would lead through it.
        paths << folders.logo();
    return paths;
}

void resetStore(Kind kind, Store& store)
{
    if (kind == Kind::Everything) {
        store.clear();
    } else {
        for (const char* key : {"SearchStringA", "SearchStringP", "SearchStringI"})
            store.set(key, "");
        store.set("DefaultRBGroup1Value", "1");
    }
    store.flush();
}

QList<Identity> instancesCovered(bool allInstances, const Identity& current)
{
    if (!allInstances)
        return {current};
    QList<Identity> instances;
    for (int number = 0; number <= Identity::InstanceMax; ++number)
        instances << Identity{.Instance = Identity::instanceName(number)};
    return instances;
}

} // namespace

bool CheckPass(const QString& typed, const QString& AdminCode)
{
    return !AdminCode.isEmpty() && typed.compare(AdminCode, Qt::CaseInsensitive) == 0;
}

QString title(Kind kind)
{
    if (kind == Kind::Searches)
        return "Suche zurücksetzen";
    return kind == Kind::Everything ? "Einrichtung und Daten löschen" : "Arbeitsdaten löschen";
}

QString description(Kind kind)
{
    if (kind == Kind::Searches)
        return "Leert die Suchfelder und den Filter der Listen. Alle Daten bleiben erhalten.";
    if (kind == Kind::Everything)
        return "Löscht die Einrichtung des Tablets, angefangene Protokolle, Vorlagen und alle "
               "Adressen, auch eigene. Abgeschlossene Protokolle bleiben erhalten.";
    return "Löscht angefangene und noch nicht versendete Protokolle, Vorlagen und alle Adressen, "
           "auch eigene. Einrichtung und PDF-Kopien bleiben erhalten.";
}

QString warning(Kind kind, bool allInstances, const Identity& identity, const Folders& current)
{
    QString scope = allInstances ? "Das gilt für alle Konten auf diesem Tablet."
                                 : "Das gilt nur für dieses Konto.";
    if (kind == Kind::WorkData && allInstances)
        scope += " Abgeschlossene Protokolle der anderen Konten bleiben erhalten.";
    // A launch reads the list of accounts from the first one's settings, which this reset clears.
    if (kind == Kind::Everything && !allInstances && identity.Instance.isEmpty()
        && MultiSwitch::isNeeded(identity.MultiSwitchString))
        scope += " Mit diesem ersten Konto wird aber auch die Liste der Konten gelöscht: Die "
                 "anderen Konten lassen sich erst wieder wählen, wenn dieses Konto neu "
                 "eingerichtet ist.";
    QStringList paragraphs{description(kind), scope + " Danach wird die App beendet."};

    if (kind == Kind::WorkData) {
        const QStringList lost = protocolsAwaitingUpload(current);
        paragraphs << (lost.isEmpty() ? "Zurzeit wartet kein Protokoll auf den Versand."
                                      : "Diese Protokolle sind noch nicht versendet und gehen "
                                        "verloren:\n• "
                                            + lost.join("\n• "));
    }
    return paragraphs.join("\n\n");
}

bool run(Kind kind, bool allInstances, MainController& root)
{
    if (kind == Kind::Searches) {
        SelectionState& selection = root.selection;
        selection.SearchStringA = selection.SearchStringP = selection.SearchStringI = "";
        selection.DefaultRBGroup1Value = 1;
    } else {
        root.DBConnect.close();
    }

    bool complete = true;
    const auto attempt = [&complete](const auto& action) {
        try {
            action();
        } catch (const Failure& failure) {
            trace(failure);
            complete = false;
        }
    };
    for (const Identity& each : instancesCovered(allInstances, root.identity)) {
        if (kind != Kind::WorkData)
            attempt([&] { resetStore(kind, root.platform.stores.open(PlainName(each.AppSHO()))); });
        const Folders folders(root.platform.settings.Documents, PlainName(each.AppBasis()));
        const bool isCurrent = each.Instance == root.identity.Instance;
        for (const QString& path : pathsToRemove(kind, allInstances, isCurrent, folders))
            attempt([&] { files::remove(path); });
    }
    return complete;
}

} // namespace resets
