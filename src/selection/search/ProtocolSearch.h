#pragma once

#include "core/data/Rows.h"

#include <QList>

/// The searches of the two short lists. Each returns the places of the rows found, in order.
namespace protocolSearch {

/// One term, in the title; a dot is a character like any other.
std::vector<int> templates(const QList<TemplateRow>& rows, const QString& text);

/// Up to three terms between dots, each in another one of title, surname and street.
std::vector<int> inWork(const QList<InWorkRow>& rows, const QString& text);

} // namespace protocolSearch
