#pragma once

#include "selection/list/ListScreen.h"

/// The landlord's templates, below the tenant whom the protocol will be for.
class TemplateList : public ListScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Label* MieterDaten MEMBER MieterDaten CONSTANT)

public:
    TemplateList(View* parent, MainController& root);

    Label* const MieterDaten = add<Label>("MieterDaten");

private:
    qsizetype entryCount() const override;
    std::vector<int> placesOf(const QString& searchText) const override;
    QStringList textsOf(int place) const override;
};
