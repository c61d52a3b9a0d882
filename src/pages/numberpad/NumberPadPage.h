#pragma once

#include "pages/PageView.h"
#include "pages/rows/RadioRow.h"
#include "ui/numbers/NumberField.h"
#include "ui/photo/FotoCam.h"
#include "ui/picklist/FlowBox.h"

#include <span>

/// A free text, a photo, and numbers that are typed on the pad and kept as typed. The captions are
/// those of a meter, which is what the family is for.
class NumberPadPage : public PageView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(TextField* TXT1 MEMBER TXT1 CONSTANT)
    Q_PROPERTY(QVariantList numberFields MEMBER numberFields CONSTANT)
    Q_PROPERTY(FotoCam* Foto MEMBER Foto CONSTANT)
    Q_PROPERTY(RadioRow* RB MEMBER RB CONSTANT)
    Q_PROPERTY(FlowBox* AUSWAHL MEMBER AUSWAHL CONSTANT)
    Q_PROPERTY(TastaturNumbers* pad MEMBER m_pad CONSTANT)

public:
    struct Type {
        int typ;
        int numberFields;
        bool options; ///< The row `RB`, and a pick list for the free text.
    };
    static std::span<const Type> types();

    NumberPadPage(const PageSetup& setup, const Type& type);

    const Type& type;
    TextField* const TXT1 = add<TextField>("TXT1");
    ViewList<NumberField> numberFields;
    FotoCam* const Foto = add<FotoCam>("Foto", protocolFolder());

    // Null without options.
    RadioRow* RB = nullptr;
    FlowBox* AUSWAHL = nullptr;

private:
    TastaturNumbers* const m_pad;
};
