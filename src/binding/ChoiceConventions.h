#pragma once

#include "binding/Conventions.h"

class ChoiceGroup;

/// How the families made of ChoiceGroups map keys to them. Each key is a pattern for key().
namespace binding {

/// Gives the rows from number `first` on their texts and ticks. An empty text hides its row, which
/// then stays unticked.
void fillRows(const Element& PS, const QString& textKey, ChoiceGroup& group,
              const QString& tickKey = "CB%1Value", int first = 1);

/// Writes every row of a group of check boxes, hidden ones included.
void storeTicks(Element& PS, const ChoiceGroup& group, const QString& tickKey = "CB%1Value");

} // namespace binding
