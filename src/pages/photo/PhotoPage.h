#pragma once

#include "pages/PageView.h"
#include "pages/photo/PhotoNote.h"
#include "pages/rows/RadioRow.h"

#include <span>

/// Asks for photos: several with one remark, each with a note of its own, or one beside a few text
/// fields, captioned as those of a meter.
class PhotoPage : public PageView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList boxes MEMBER boxes CONSTANT)
    Q_PROPERTY(TextField* remark MEMBER remark CONSTANT)
    Q_PROPERTY(QVariantList notes MEMBER notes CONSTANT)
    Q_PROPERTY(QVariantList textFields MEMBER textFields CONSTANT)
    Q_PROPERTY(FlowBox* AUSWAHL MEMBER AUSWAHL CONSTANT)
    Q_PROPERTY(RadioRow* RB MEMBER RB CONSTANT)

public:
    struct Type {
        int typ;
        int boxes;          ///< 0 for the one box `Foto` beside the text fields.
        const char* remark; ///< Its member name; null for none.
        bool notes;
        int textFields;
        bool options;  ///< The row `RB`, and a pick list for `TXT1`.
        bool lockable; ///< `NOEDIT` holds for the remark, or for `TXT1` of the text fields.
        bool hidable;  ///< `Disable<n>` holds for the boxes.
    };
    static std::span<const Type> types();

    PhotoPage(const PageSetup& setup, const Type& type);

    const Type& type;
    const ViewList<FotoCam> boxes;

    // Each is null or empty where the type lacks it.
    TextField* remark = nullptr;
    ViewList<PhotoNote> notes;
    ViewList<TextField> textFields;
    FlowBox* AUSWAHL = nullptr;
    RadioRow* RB = nullptr;
};
