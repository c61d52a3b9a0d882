#pragma once

#include "ui/widgets/FormField.h"

class MainController;
class RemoteCall;
class ResultRecord;

/// The screen of the step "AdminSetup", on which an administrator registers the tablet with the
/// landlord's server.
class RegistrationForm : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList fields MEMBER m_fields CONSTANT)

public:
    RegistrationForm(View* parent, MainController& root);

private:
    /// The fields as they were sent; they can be edited while the answer is awaited.
    struct Entries {
        QString VermieterIdd;
        QString VermieterIddName;
        QString TabIdd;
        QString Pass;
        QString AmfURL;
        QString SinglePin;
    };

    void Menu25(const QString& word);
    void AdminSave();
    void AdminSaveDone(const ResultRecord& answer);
    void AdminSaveError(const QString& reason);
    void storeAccount(const ResultRecord& answer);

    MainController& m_root;
    RemoteCall* const m_call;
    ViewList<FormField> m_fields;
    Entries m_sent;
};
