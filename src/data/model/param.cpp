/*
 * Passes every read, write and subscription to the parameter store of the user given. The handles
 * stay const because setting a value changes that store, not the handle. An object is stored as
 * its id and looked up again in the library on each read.
 */
#include "data/model/param.h"

#include <stdexcept>

#include "data/library/library_service.h"
#include "data/model/static_object.h"
#include "data/user/base_user.h"

namespace Game::Data::Common {

const std::string& Param::Id() const {
  // The id stays empty until `StaticObject::BindHandles` fills it, so an unbound handle throws
  // here instead of lending an empty key.
  if (_id.empty()) throw std::logic_error("This parameter's object was not made by a library.");
  return _id;
}

void Param::Subscribe(BaseUser& user, const Engine::Handler<>& callback) const {
  user.UserParams().Subscribe(*this, callback);
}

void Param::Unsubscribe(BaseUser& user, const Engine::Handler<>& callback) const {
  user.UserParams().Unsubscribe(*this, callback);
}

bool ParamBool::GetValue(const BaseUser& user) const {
  return user.UserParams().GetValue<bool>(*this);
}

void ParamBool::SetValue(BaseUser& user, bool value) const {
  user.UserParams().SetValue(*this, value);
}

int ParamInt::GetValue(const BaseUser& user) const {
  return user.UserParams().GetValue<int>(*this);
}

void ParamInt::SetValue(BaseUser& user, int value) const {
  user.UserParams().SetValue(*this, value);
}

void ParamInt::Inc(BaseUser& user, int value) const {
  // Unsigned arithmetic wraps where signed overflow would be undefined: with a 32-bit `int`,
  // 2147483647 plus 1 becomes -2147483648.
  const auto sum = static_cast<unsigned>(GetValue(user)) + static_cast<unsigned>(value);
  SetValue(user, static_cast<int>(sum));
}

void ParamInt::Dec(BaseUser& user, int value) const {
  // A negative `value` works too: 5 less -3 wraps round to 8.
  const auto difference = static_cast<unsigned>(GetValue(user)) - static_cast<unsigned>(value);
  SetValue(user, static_cast<int>(difference));
}

std::optional<std::string> ParamString::GetValue(const BaseUser& user) const {
  return user.UserParams().GetValue<std::optional<std::string>>(*this);
}

void ParamString::SetValue(BaseUser& user, const std::optional<std::string>& value) const {
  user.UserParams().SetValue(*this, value);
}

float ParamFloat::GetValue(const BaseUser& user) const {
  return user.UserParams().GetValue<float>(*this);
}

const Type* ParamObject::DefaultOutType() { return &TypeOf<StaticObject>(); }

void ParamObject::SetValue(BaseUser& user, const StaticObject* value) const {
  // Null is written as an empty `Value`, not as an empty string.
  user.UserParams().SetValue(*this, value ? Value(value->Id()) : Value());
}

Core::Serial::ISerialize* ParamObject::Find(const BaseUser& user, const Type& type) const {
  const auto id = user.UserParams().GetValue<std::optional<std::string>>(*this);
  return id ? Core::Service::Library::FindLibraryObject(type, *id) : nullptr;
}

}  // namespace Game::Data::Common
