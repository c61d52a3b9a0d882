#pragma once

#include "core/accounts/AccountButton.h"

class MainController;

/// The account switch. Entry k of the account list stands for the instance k - 1.
class MultiSwitch : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList buttons MEMBER m_buttons CONSTANT)

public:
    /// Whether the list names more than one account.
    static bool isNeeded(const QString& accountList) { return accountList.contains('|'); }

    /// For the step "Start", which then holds: shows the switch. A tap moves the root to the chosen
    /// account and lets the machine run on.
    static void SetMultiSwitch(MainController& root, const QString& accountList);

    MultiSwitch(View* parent, MainController& root, const QString& accountList);

private:
    /// Both count from 1.
    QString GetLabel(int entry, int field) const;
    void ButClicked(int entry);

    MainController& m_root;
    const QStringList m_entries;
    ViewList<AccountButton> m_buttons;
};
