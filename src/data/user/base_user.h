#pragma once

#include <optional>
#include <string>

#include "data/model/generated.h"
#include "data/user/user_params.h"
#include "engine/core/event.h"

namespace Game::Data::User {

/// A player: an id and the store of their parameter values. Reading a user merges what it reads
/// into the store, once every key has been read.
class BaseUser : public Generated<BaseUser> {
 public:
  static constexpr std::string_view CLASS_ID = "base_user";
  static void Describe(Fields<BaseUser>& fields);

  /// Raised when the user has been read.
  Engine::Event<BaseUser&> EventUserChanged;

  const std::optional<std::string>& Id() const { return _id; }
  /// A value as it was last read or written; the live ones are in the store.
  const Value& GetItems(const std::string& key) const { return _items.At(key); }

  virtual BaseUserParams& UserParams() { return _userParams; }
  const BaseUserParams& UserParams() const { return const_cast<BaseUser&>(*this).UserParams(); }

  void Read(ISerialReadInput& input) override;
  void Write(ISerialWriteOutput& output) override;

 private:
  std::optional<std::string> _id;
  BaseUserParams::Values _items;
  Data::User::UserParams _userParams;
};

}  // namespace Game::Data::User
