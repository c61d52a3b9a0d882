#pragma once

#include "selection/list/ListScreen.h"

/// The protocols that were started and not finished. A long press offers to delete one.
class InWorkList : public ListScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    InWorkList(View* parent, MainController& root);

private:
    qsizetype entryCount() const override;
    std::vector<int> placesOf(const QString& searchText) const override;
    QStringList textsOf(int place) const override;

    void offerDeletion(int place);
    void deleteProtocol(int place);
};
