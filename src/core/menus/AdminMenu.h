#pragma once

#include "core/menus/ResetRow.h"
#include "ui/dialogs/Dialog.h"
#include "ui/widgets/Label.h"

class MainController;

/// The dialog "ADMINMENUE": the status report, the uploader's update and the three resets.
class AdminMenu : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Label* Status MEMBER Status CONSTANT)
    Q_PROPERTY(Button* ButStatus MEMBER ButStatus CONSTANT)
    Q_PROPERTY(QVariantList resets MEMBER m_resets CONSTANT)
    Q_PROPERTY(Button* ButUploaderUpdate MEMBER ButUploaderUpdate CONSTANT)
    Q_PROPERTY(Button* ButClose MEMBER ButClose CONSTANT)

public:
    AdminMenu(DialogLayer* layer, MainController& root);

    Label* const Status = add<Label>("Status");
    Button* const ButStatus = add<Button>("ButStatus", "Status senden");
    Button* const ButUploaderUpdate = add<Button>("ButUploaderUpdate", "Uploader-Update laden");
    Button* const ButClose = add<Button>("ButClose", "Schließen", Button::Primary);

private:
    void sendStatus();
    void askToReset(const ResetRow& row);
    void reset(resets::Kind kind, bool allInstances);

    MainController& m_root;
    const QString m_statusCode;
    ViewList<ResetRow> m_resets;
};
