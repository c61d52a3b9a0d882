#pragma once

#include "pages/PageView.h"
#include "pages/photo/PhotoNote.h"
#include "pages/rows/RadioRow.h"

#include <span>

/// Asks for photos: several with one remark, each with a note of its own, or one of a meter.
class PhotoPage : public PageView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList boxes MEMBER boxes CONSTANT)
    Q_PROPERTY(TextField* remark MEMBER remark CONSTANT)
    Q_PROPERTY(QVariantList notes MEMBER notes CONSTANT)
    Q_PROPERTY(QVariantList meterFields MEMBER meterFields CONSTANT)
    Q_PROPERTY(FlowBox* AUSWAHL MEMBER AUSWAHL CONSTANT)
    Q_PROPERTY(RadioRow* RB MEMBER RB CONSTANT)

public:
    struct Type {
        int typ;
        int boxes;          ///< 0 for the one box `Foto` of a meter.
        const char* remark; ///< Its member name; null for none.
        bool notes;
        int meterFields;
        bool meterKind; ///< The row `RB`, and a pick list for `TXT1`.
        bool lockable;  ///< `NOEDIT` holds for the remark, or for a meter's `TXT1`.
        bool hidable;   ///< `Disable<n>` holds for the boxes.
    };
    static std::span<const Type> types();

    PhotoPage(const PageSetup& setup, const Type& type);

    const Type& type;
    const ViewList<FotoCam> boxes;

    // Each is null or empty where the type lacks it.
    TextField* remark = nullptr;
    ViewList<PhotoNote> notes;
    ViewList<TextField> meterFields;
    FlowBox* AUSWAHL = nullptr;
    RadioRow* RB = nullptr;
};
