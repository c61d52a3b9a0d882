#pragma once

#include "pages/PageView.h"
#include "pages/photo/FollowUpRow.h"
#include "pages/photo/PhotoNote.h"
#include "pages/photo/PhotoQuestionRow.h"

#include <span>

/// Asks one question, and shows photo boxes and the panel `Bilder` only while the answer calls for
/// them. They keep what they hold while they are hidden.
class PhotoQuestionPage : public PageView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList captions MEMBER captions CONSTANT)
    Q_PROPERTY(PhotoQuestionRow* Z1 MEMBER Z1 CONSTANT)
    Q_PROPERTY(FollowUpRow* Z2 MEMBER Z2 CONSTANT)
    Q_PROPERTY(QVariantList boxes MEMBER boxes CONSTANT)
    Q_PROPERTY(View* Bilder MEMBER Bilder CONSTANT)
    Q_PROPERTY(Label* LabelBilder MEMBER LabelBilder CONSTANT)
    Q_PROPERTY(TextField* remark MEMBER remark CONSTANT)
    Q_PROPERTY(QVariantList notes MEMBER notes CONSTANT)

public:
    struct Type {
        int typ;
        int answers;
        int boxes;
        std::optional<PhotoNote::Kind> notes; ///< Without them the panel has one remark.
        bool followUp;
    };
    static std::span<const Type> types();

    PhotoQuestionPage(const PageSetup& setup, const Type& type);

    const ViewList<Label> captions;
    PhotoQuestionRow* const Z1;
    /// Null where the type lacks it.
    FollowUpRow* const Z2;
    const ViewList<FotoCam> boxes;
    View* const Bilder = add<View>("Bilder");

    // The members of the panel. Each is null or empty where the type lacks it.
    Label* LabelBilder = nullptr;
    TextField* remark = nullptr;
    ViewList<PhotoNote> notes;

private:
    void showWhatIsCalledFor();
};
