#pragma once

#include "ui/photo/FotoCam.h"
#include "ui/picklist/FlowBox.h"
#include "ui/widgets/Label.h"

/// What is written beside photo n: a text under a caption, or a text and an amount. It has no name,
/// so its members are its parent's (`TXT2`, `Desc2`, `Betrag2TXT`).
class PhotoNote : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(FotoCam* box MEMBER box CONSTANT)
    Q_PROPERTY(TextField* TXT MEMBER TXT CONSTANT)
    Q_PROPERTY(FlowBox* AUSWAHL MEMBER AUSWAHL CONSTANT)
    Q_PROPERTY(Label* Desc MEMBER Desc CONSTANT)
    Q_PROPERTY(TextField* DescTXT MEMBER DescTXT CONSTANT)
    Q_PROPERTY(TextField* BetragTXT MEMBER BetragTXT CONSTANT)

public:
    enum class Kind { Captioned, Priced };

    /// One note for each box.
    static ViewList<PhotoNote> beside(const ViewList<FotoCam>& boxes, View* parent, Kind kind);

    const int number;
    FotoCam* const box;
    TextField* const TXT;
    FlowBox* const AUSWAHL;

    // Each is null where the kind lacks it.
    Label* Desc = nullptr;
    TextField* DescTXT = nullptr;
    TextField* BetragTXT = nullptr;

private:
    PhotoNote(View* parent, int number, FotoCam* box, Kind kind);
};
