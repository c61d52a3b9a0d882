#pragma once

#include "ui/dialogs/Dialog.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

class MainController;

/// The dialog "MAINMENU" of the selection screens: `root.AlertSystem->open<MainMenu>(root)`.
class MainMenu : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Label* StatusUpload MEMBER StatusUpload CONSTANT)
    Q_PROPERTY(Label* StatusUploadFast MEMBER StatusUploadFast CONSTANT)
    Q_PROPERTY(Label* StatusDB MEMBER StatusDB CONSTANT)
    Q_PROPERTY(Label* StatusOnline MEMBER StatusOnline CONSTANT)
    Q_PROPERTY(Label* StatusVersion MEMBER StatusVersion CONSTANT)
    Q_PROPERTY(Label* StatusUpdates MEMBER StatusUpdates CONSTANT)
    Q_PROPERTY(Button* ButUpdate MEMBER ButUpdate CONSTANT)
    Q_PROPERTY(Button* ButAdmin MEMBER ButAdmin CONSTANT)
    Q_PROPERTY(Button* ButBeenden MEMBER ButBeenden CONSTANT)
    Q_PROPERTY(Button* ButClose MEMBER ButClose CONSTANT)

public:
    MainMenu(DialogLayer* layer, MainController& root);

    Label* const StatusUpload = add<Label>("StatusUpload");
    Label* const StatusUploadFast = add<Label>("StatusUploadFast");
    Label* const StatusDB = add<Label>("StatusDB");
    Label* const StatusOnline = add<Label>("StatusOnline");
    Label* const StatusVersion = add<Label>("StatusVersion");
    Label* const StatusUpdates = add<Label>("StatusUpdates");
    Button* const ButUpdate = add<Button>("ButUpdate", "Update laden");
    Button* const ButAdmin = add<Button>("ButAdmin", "Tablet verwalten");
    Button* const ButBeenden = add<Button>("ButBeenden", "App beenden");
    Button* const ButClose = add<Button>("ButClose", "Schließen", Button::Primary);

private:
    void showStatus();
    void update();
    void askToQuit();

    MainController& m_root;
};
