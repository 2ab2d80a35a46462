#pragma once

#include "data/model/generated.h"

namespace Game::Data::Actions {

class UserActionContext;

/// The state change of an action. It reads and writes only the context's overlay user; the action
/// commits afterwards, unless the operation throws.
class UserOperation : public Generated<UserOperation> {
 public:
  static constexpr std::string_view CLASS_ID = "user_operation";

  /// A kind without an effect throws `NotImplementedError`.
  virtual void Apply(UserActionContext& context) const;

  /// Refuses an operation that contains itself through links.
  void ReadPost() override;
};

}  // namespace Game::Data::Actions
