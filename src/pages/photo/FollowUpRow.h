#pragma once

#include "ui/widgets/CheckBox.h"
#include "ui/widgets/Label.h"

/// `P136Z`: two check boxes that may call for photos.
class FollowUpRow : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList checks MEMBER checks CONSTANT)
    Q_PROPERTY(QVariantList descriptions MEMBER descriptions CONSTANT)
    Q_PROPERTY(QVariantList secondLines MEMBER secondLines CONSTANT)
    Q_PROPERTY(QString CBBilder MEMBER CBBilder NOTIFY changed)

public:
    FollowUpRow(View* parent, const QString& name)
        : View(parent, name)
    {
        for (const CheckBox* box : checks)
            connect(box, &CheckBox::CBRELEASE, this, &FollowUpRow::changed);
    }

    const ViewList<CheckBox> checks = addNumbered<CheckBox>("CB%1", 2);
    const ViewList<Label> descriptions = addNumbered<Label>("CBDesc%1", 2);
    const ViewList<Label> secondLines = addNumbered<Label>("CBSubDesc%1", 2);
    /// The digits of the boxes that call for photos. Set it before a box is ticked.
    QString CBBilder;

    bool callsForPhotos() const
    {
        return (checks[0]->State() && CBBilder.contains('1'))
               || (checks[1]->State() && CBBilder.contains('2'));
    }

signals:
    void changed();
};
