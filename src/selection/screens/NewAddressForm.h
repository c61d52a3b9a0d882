#pragma once

#include "ui/widgets/FormField.h"

class MainController;

/// Takes down an address of the user's own.
class NewAddressForm : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList fields MEMBER m_fields CONSTANT)

public:
    NewAddressForm(View* parent, MainController& root);

    /// Stores the address and restarts into a list that shows it, or says why not.
    void NeueAdresseSave();

private:
    MainController& m_root;
    ViewList<FormField> m_fields;
};
