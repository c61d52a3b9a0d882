#include "core/menus/AdminMenu.h"

#include "core/MainController.h"
#include "core/menus/DeviceStatus.h"
#include "core/server/Remote.h"
#include "core/updates/Updates.h"
#include "platform/Platform.h"
#include "platform/net/RemoteCall.h"

namespace {

const QString sent = "[gesendet]";
const QString notOnline = "[nicht online]";

} // namespace

AdminMenu::AdminMenu(DialogLayer* layer, MainController& root)
    : Dialog(layer, "ADMINMENUE", {})
    , m_root(root)
    , m_statusCode(DeviceStatus::of(root).StatusString())
{
    Status->setText(m_statusCode);
    listen(ButStatus, &Button::clicked, this, [this] { sendStatus(); });
    listen(ButUploaderUpdate, &Button::clicked, this, [&root] { updates::downloadUploader(root); });
    connect(ButClose, &Button::clicked, this, &Dialog::close);

    using enum resets::Kind;
    for (const resets::Kind kind : {Searches, Everything, WorkData}) {
        auto* row = new ResetRow(this, kind);
        listen(row->ButReset, &Button::clicked, this, [this, row] { askToReset(*row); });
        m_resets.append(row);
    }
}

void AdminMenu::sendStatus()
{
    if (Status->text() == sent)
        return;
    Status->setText(m_root.Online ? sent : notOnline);
    if (!m_root.Online)
        return;

    // The call belongs to the root, so that closing the menu does not take the report back.
    auto* call = new RemoteCall(m_root.platform.network, &m_root);
    connect(call, &RemoteCall::answered, call, &QObject::deleteLater);
    connect(call, &RemoteCall::faulted, call, &QObject::deleteLater);
    connect(call, &RemoteCall::faulted, this, [this] { Status->setText(notOnline); });
    call->start(m_root.account.AmfURL, "app.SendStatus",
                remote::identification(m_root) << m_statusCode);
}

void AdminMenu::askToReset(const ResetRow& row)
{
    DialogLayer& nested = *m_root.AlertSystem->AlertSystem2;
    if (!resets::CheckPass(row.Pass->text(), m_root.platform.settings.AdminCode)) {
        nested.open("Passwort");
        return;
    }
    const bool allInstances = row.CB->State();
    PlainDialog& question = nested.open("Reset");
    question.body->setText(
        resets::warning(row.kind, allInstances, m_root.identity, m_root.folders()));
    question.onAnswer(this, [this, kind = row.kind, allInstances](const QString& answer) {
        if (answer == "JA")
            reset(kind, allInstances);
    });
}

void AdminMenu::reset(resets::Kind kind, bool allInstances)
{
    if (resets::run(kind, allInstances, m_root)) {
        m_root.CloseApp();
        return;
    }
    m_root.AlertSystem
        ->reportProblem("Einige Daten ließen sich nicht löschen. Die App wird jetzt beendet. Bitte "
                        "starten Sie das Tablet neu und wiederholen Sie das Zurücksetzen.")
        .onAnswer(&m_root, [&root = m_root] { root.CloseApp(); });
}
