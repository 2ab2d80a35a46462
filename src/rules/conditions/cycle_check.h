#pragma once

#include "data/model/data_object.h"

namespace Game::Data {

/// Throws `DataError` for a condition, an operation or an entry of a choice that contains itself
/// through links, as running it would never end. Call it once the whole document has been read.
void RefuseCycle(const DataObject& rule);

}  // namespace Game::Data
