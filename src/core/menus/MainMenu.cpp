#include "core/menus/MainMenu.h"

#include "core/MainController.h"
#include "core/menus/AdminMenu.h"
#include "core/menus/DeviceStatus.h"
#include "core/updates/Updates.h"

MainMenu::MainMenu(DialogLayer* layer, MainController& root)
    : Dialog(layer, "MAINMENU", {})
    , m_root(root)
{
    showStatus();
    listen(ButUpdate, &Button::clicked, this, [this] { update(); });
    listen(ButAdmin, &Button::clicked, this, [&root] { root.AlertSystem->open<AdminMenu>(root); });
    listen(ButBeenden, &Button::clicked, this, [this] { askToQuit(); });
    connect(ButClose, &Button::clicked, this, &Dialog::close);
}

void MainMenu::showStatus()
{
    const auto status = DeviceStatus::of(m_root);
    StatusUpload->setText(QString::number(status.upload));
    StatusUploadFast->setText(QString::number(status.uploadfast));
    StatusDB->setText(status.addressText());
    StatusOnline->setText(status.Online ? "ja" : "nein");
    StatusVersion->setText(status.Version);
    StatusUpdates->setText(status.updatesText());
}

void MainMenu::update()
{
    if (m_root.Online && updates::isDue(m_root))
        updates::downloadApp(m_root);
    else
        m_root.AlertSystem->AlertSystem2->open("UpdateNo");
}

void MainMenu::askToQuit()
{
    m_root.AlertSystem->AlertSystem2->open("Close").onAnswer(this, [this](const QString& answer) {
        if (answer == "JA")
            m_root.CloseApp();
    });
}
