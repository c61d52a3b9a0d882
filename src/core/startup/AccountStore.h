#pragma once

#include <QString>

class MainController;
class ResultRecord;
class Store;

/// Moves the account between the server's answers, the settings store and the root, and knows
/// which of its values pass through the crypto module.
class AccountStore
{
public:
    explicit AccountStore(MainController& root);

    void setSecret(const QString& key, const QString& text);
    void setPin(const QString& pin);

    /// Enciphers, once, what older versions stored plain.
    void migrate();

    bool isRegistered() const;
    /// The registration, its user, and the search texts and filter of the lists.
    void restore();
    void restoreUser();
    /// Here a switch that the server has never set counts as off.
    void restoreSwitches();

    /// Stores the user's data and password and makes them the root's.
    void takeUser(const ResultRecord& answer);
    /// The same for the package ids and the switches.
    void takeProgram(const ResultRecord& answer);

private:
    QString secret(const QString& key) const;
    void takeSwitch(const QString& key, bool& field, const QString& value, const QString& on);

    MainController& m_root;
    Store& m_store;
};
