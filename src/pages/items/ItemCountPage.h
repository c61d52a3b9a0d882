#pragma once

#include "pages/PageView.h"
#include "pages/items/ItemNumberField.h"
#include "pages/rows/RadioRow.h"
#include "ui/numbers/Stepper.h"
#include "ui/picklist/FlowBox.h"
#include "ui/widgets/Label.h"

#include <span>

class ItemList;

/// Finds an item by its typed or scanned number and counts it. Every change goes into the item
/// list at once, so there is nothing to read back.
class ItemCountPage : public PageView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(ItemNumberField* IDNR MEMBER IDNR CONSTANT)
    Q_PROPERTY(RadioRow* Z1 MEMBER Z1 CONSTANT)
    Q_PROPERTY(QVariantList facts MEMBER facts CONSTANT)
    Q_PROPERTY(Stepper* stepper MEMBER stepper CONSTANT)
    Q_PROPERTY(Label* DescStepper MEMBER DescStepper CONSTANT)
    Q_PROPERTY(QVariantList LA MEMBER LA CONSTANT)
    Q_PROPERTY(QVariantList LAO MEMBER LAO CONSTANT)
    Q_PROPERTY(QVariantList AUSWAHL MEMBER AUSWAHL CONSTANT)
    Q_PROPERTY(Button* SaveBut MEMBER SaveBut CONSTANT)
    Q_PROPERTY(QStringList captions READ captions NOTIFY captionsChanged)
    Q_PROPERTY(bool found READ isFound NOTIFY foundChanged)

public:
    /// A label that holds several captions of the item list, one in each line.
    struct Captions {
        QString member;
        QStringList keys;
    };
    struct Type {
        int typ;
        bool extended;
        QList<Captions> captions;
    };
    static std::span<const Type> types();

    ItemCountPage(const PageSetup& setup, const Type& type);

    const Type& type;
    ItemList& DB;

    ItemNumberField* const IDNR = add<ItemNumberField>("IDNR");
    RadioRow* const Z1 = add<RadioRow>("Z1", 3);
    /// The current item's title, description, index and number.
    const ViewList<Label> facts{add<Label>("LT"), add<Label>("LB"), add<Label>("LI"),
                                add<Label>("LD")};
    Stepper* const stepper = add<Stepper>("Stepper");
    Label* const DescStepper = add<Label>("DescStepper");

    // The attributes, the marks of those that may be changed, and their pick lists.
    const ViewList<TextField> LA;
    const ViewList<View> LAO;
    ViewList<FlowBox> AUSWAHL;
    Button* const SaveBut = type.extended ? add<Button>("SaveBut") : nullptr;

    /// What the caption labels show, one line for each fact, then one for each attribute.
    QStringList captions() const;
    bool isFound() const { return m_curArt.has_value(); }

signals:
    void captionsChanged();
    void foundChanged();

private:
    void Procede(const QString& number);
    void showItem(int position);
    void StepperChanged();
    void SaveButton();

    std::optional<int> m_curArt;
};
