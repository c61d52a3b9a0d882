#pragma once

#include "ui/widgets/Label.h"
#include "ui/widgets/RadioGroup.h"

/// `P128Z` and its like: a question whose answers `RB1` to `RB<k>` may call for photos.
class PhotoQuestionRow : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Label* RBDesc MEMBER RBDesc CONSTANT)
    Q_PROPERTY(Label* RBSubDesc MEMBER RBSubDesc CONSTANT)
    Q_PROPERTY(QVariantList answers MEMBER answers CONSTANT)
    Q_PROPERTY(int RBGroupValue READ RBGroupValue NOTIFY changed)
    Q_PROPERTY(QString RBBilder MEMBER RBBilder NOTIFY changed)

public:
    PhotoQuestionRow(View* parent, const QString& name, int answerCount)
        : View(parent, name)
        , answers(addNumbered<RadioButton>("RB%1", answerCount))
    {
        connect(RBGroup, &RadioGroup::valueChanged, this, &PhotoQuestionRow::changed);
    }

    Label* const RBDesc = add<Label>("RBDesc");
    Label* const RBSubDesc = add<Label>("RBSubDesc");
    const ViewList<RadioButton> answers;
    RadioGroup* const RBGroup = new RadioGroup(this, answers);
    /// The digits of the answers that call for photos. Set it before an answer is chosen.
    QString RBBilder;

    int RBGroupValue() const { return RBGroup->value(); }
    bool callsForPhotos() const
    {
        return RBGroupValue() > 0 && RBBilder.contains(QString::number(RBGroupValue()));
    }

signals:
    void changed();
};
