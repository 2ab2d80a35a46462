#pragma once

#include "rules/operations/flow_operations.h"

namespace Game::Core::Util {

/// Looks for an operation by its kind.
struct UserOperationUtil {
  /// The operation itself if it is a `T`, or else the first `T` directly in it if it is a list.
  template <class T>
  static T* GetOperation(Data::Actions::UserOperation* operation) {
    if (auto* found = dynamic_cast<T*>(operation)) return found;
    if (const auto* list = dynamic_cast<Data::Actions::UserOperationList*>(operation)) {
      for (Data::Actions::UserOperation* item : list->Operations()) {
        if (auto* found = dynamic_cast<T*>(item)) return found;
      }
    }
    return nullptr;
  }
};

}  // namespace Game::Core::Util
