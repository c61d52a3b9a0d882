/*
 * Declares the address list, which supplies ListScreen with its entries and adds a filter and two
 * buttons. The members are initialised in the order they stand in, and some are built from those
 * above them.
 */
#pragma once

#include "selection/list/ListScreen.h"
#include "selection/search/AddressIndex.h"
#include "ui/widgets/RadioGroup.h"

/// The tenants, narrowed by a search and by a filter. A long press offers to delete an own address.
class AddressList : public ListScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList filters MEMBER m_filters CONSTANT)
    Q_PROPERTY(QVariantList filterAreas MEMBER m_filterAreas CONSTANT)
    Q_PROPERTY(View* ButLeer MEMBER ButLeer CONSTANT)
    Q_PROPERTY(Button* LeereAdresse MEMBER LeereAdresse CONSTANT)
    Q_PROPERTY(Button* NeueAdresse MEMBER NeueAdresse CONSTANT)
    Q_PROPERTY(int RBGroup1Value READ RBGroup1Value)

public:
    AddressList(View* parent, MainController& root);

    // Holds LeereAdresse, and is visible only if the server settings have UseLeererMieter.
    View* const ButLeer = add<View>("ButLeer");
    Button* const LeereAdresse = new Button(ButLeer, "LeereAdresse");
    Button* const NeueAdresse = add<Button>("NeueAdresse");

    int RBGroup1Value() const { return m_filter->value(); }

private:
    qsizetype entryCount() const override;
    // Gives places in the root's Adressen, as textsOf() and the deletion expect them.
    std::vector<int> placesOf(const QString& searchText) const override;
    QStringList textsOf(int place) const override;

    void RBGroup1A();
    void offerDeletion(int place);
    // Called only after the user has answered the question with JA.
    void deleteOwn(int place);

    const ViewList<RadioButton> m_filters = addNumbered<RadioButton>("RB%1", 3);
    const ViewList<Button> m_filterAreas = addNumbered<Button>("RBBut%1", 3);
    // Takes both lists, so it must stay declared below them.
    RadioGroup* const m_filter = new RadioGroup(this, m_filters, m_filterAreas);
    AddressIndex m_index;
};
