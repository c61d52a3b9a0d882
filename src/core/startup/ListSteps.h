#pragma once

#include <functional>

class AddressBook;
class MainController;

/// The end of the start-up: loads the addresses and the protocols in work, and chooses the first
/// screen.
class ListSteps
{
public:
    explicit ListSteps(MainController& root)
        : m_root(root)
    {
    }

    void Adressen();
    void AdressenLoad();
    void AdressenNF();
    void AdressenDB();
    void NeuAltSuche();

private:
    void LoadAdressenFromFile();
    void LoadAdressenFromWeb();
    void load(std::function<AddressBook()> work, const std::function<void()>& failed);
    void showMessage();

    MainController& m_root;
};
