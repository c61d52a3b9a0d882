/*
 * Turns an account list into one button per entry and, on a tap, points the root at the chosen
 * account. SetMultiSwitch stops the busy indicator, because the application now waits for the
 * user; ButClicked runs it again, lets the steps go on and hides the screen.
 */
#include "core/accounts/MultiSwitch.h"

#include "core/MainController.h"

namespace {
constexpr int mostAccounts = 10;
}

void MultiSwitch::SetMultiSwitch(MainController& root, const QString& accountList)
{
    root.Loading->Stop();
    root.setStatus("MULTI.SWITCH");
    root.showScreen<MultiSwitch>(accountList);
}

MultiSwitch::MultiSwitch(View* parent, MainController& root, const QString& accountList)
    : View(parent, "MultiSwitch")
    , m_root(root)
    , m_entries(accountList.split('|').mid(0, mostAccounts))
{
    for (int entry = 1; entry <= m_entries.size(); ++entry) {
        const auto lines = addNumbered<Label>(QString("M%1_").arg(entry) + "%1", 2);
        lines[0]->setText(GetLabel(entry, 1));
        lines[1]->setText(GetLabel(entry, 2));
        m_buttons.append(add<AccountButton>(QString("MS%1").arg(entry), lines[0], lines[1]));
        connect(m_buttons.last(), &Button::clicked, this, [this, entry] { ButClicked(entry); });
    }
}

QString MultiSwitch::GetLabel(int entry, int field) const
{
    // For the entry "A;B" field 2 is "B". A missing field gives an empty text, but the entry
    // itself must exist.
    return m_entries[entry - 1].split(';').value(field - 1);
}

void MultiSwitch::ButClicked(int entry)
{
    m_root.identity.Instance = Identity::instanceName(entry - 1);
    m_root.identity.MultiSwitchUser = " (" + GetLabel(entry, 1) + ')';
    m_root.Loading->Run();
    m_root.steps.runOn();
    setVisible(false);
}
