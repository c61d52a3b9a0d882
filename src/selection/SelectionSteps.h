#pragma once

#include <QString>

class MainController;

/// The steps on which the user chooses a tenant and a template, or a protocol in work.
class SelectionSteps
{
public:
    explicit SelectionSteps(MainController& root);

    void NeuAlt();
    void Adresse();
    void NeuAdresse();
    void ProtokollAuswahl();
    void InWork();

private:
    /// What every selection step does: it holds, with "MENU" leading to the main menu and "BACK",
    /// unless `backStep` is empty, to that step.
    void awaitUser(const QString& backStep, const QString& But2 = {}, const QString& But4 = {});
    void AdresseLeerSelected();

    MainController& m_root;
};
