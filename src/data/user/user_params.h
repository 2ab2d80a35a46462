#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "data/model/param.h"
#include "engine/core/event.h"

namespace Game::Data::User {

/// A user's values by parameter id. They keep the type they were stored with, and are converted
/// each time they are read; after a profile is loaded they are all text.
class BaseUserParams {
 public:
  using Values = OrderedMap<std::string, Value>;

  BaseUserParams() = default;
  BaseUserParams(const BaseUserParams&) = delete;
  BaseUserParams& operator=(const BaseUserParams&) = delete;
  virtual ~BaseUserParams() = default;

  const Values& Params() const { return _params; }

  /// The stored value, or null. Every read goes through this, so it is all an overlay overrides.
  virtual const Value* Find(const std::string& paramId) const { return _params.Find(paramId); }

  /// `T` is `bool`, `int`, `float` or `std::optional<std::string>`. An absent id gives `T{}`.
  template <class T>
  T GetValue(const std::string& paramId) const {
    const Value* value = Find(paramId);
    return value ? Core::Serial::ConvertValue<T>(*value) : T{};
  }
  template <class T>
  T GetValue(const Param& param) const {
    return GetValue<T>(param.Id());
  }

  /// Nobody is notified until the next `Update`.
  void SetValue(const std::string& paramId, Value value) { Store(paramId, std::move(value)); }
  void SetValue(const Param& param, Value value) { Store(param.Id(), std::move(value)); }

  /// Sets all these values, then notifies the subscribers of everything set since the last update.
  void Update(const Values& items);
  void Update(const BaseUserParams& other);

  /// Removes the values; subscribers stay.
  void Clear() { _params.Clear(); }

  // The base store has no subscribers, and throws.
  virtual void Subscribe(const Param& param, const Engine::Handler<>& callback);
  virtual void Unsubscribe(const Param& param, const Engine::Handler<>& callback);

 protected:
  virtual void Store(const std::string& paramId, Value value);
  virtual void Notify() {}

 private:
  Values _params;
};

/// The store of a real user. It tells subscribers of each id that was set, once an update, whether
/// or not the value differs. A subscriber that throws is logged, and the others still hear.
class UserParams : public BaseUserParams {
 public:
  void Subscribe(const Param& param, const Engine::Handler<>& callback) override;
  void Unsubscribe(const Param& param, const Engine::Handler<>& callback) override;

 protected:
  void Store(const std::string& paramId, Value value) override;
  void Notify() override;

 private:
  void Track(const std::string& paramId);
  std::vector<std::string> TakeTracked();

  /// The ids set since the last notification, in the order of their first write.
  std::vector<std::string> _paramIdsTrack;
  std::unordered_set<std::string> _tracked;
  std::unordered_map<std::string, Engine::Event<>> _events;
};

}  // namespace Game::Data::User
