#include "data/user/base_user.h"

namespace Game::Data::User {

void BaseUser::Describe(Fields<BaseUser>& fields) {
  fields.Key("id", &BaseUser::_id).Key("items", &BaseUser::_items);
}

void BaseUser::Read(ISerialReadInput& input) {
  _items.Clear();
  Generated::Read(input);
  UserParams().Update(_items);
  EventUserChanged(*this);
}

void BaseUser::Write(ISerialWriteOutput& output) {
  _items.Clear();
  for (const auto& [paramId, value] : UserParams().Params()) {
    // Nothing would be written as "null", and come back as that text.
    if (!value.IsNone()) _items.Set(paramId, value);
  }
  Generated::Write(output);
}

}  // namespace Game::Data::User
