/*
 * The constructor saves what the variable held and overwrites it, and the destructor puts that
 * back, so objects for the same name must end in the reverse order of their making.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace Testing {

/// Gives an environment variable another value while it lives.
class ScopedEnvironment {
 public:
  ScopedEnvironment(std::string name, const std::string& value) : _name(std::move(name)) {
    if (const char* previous = std::getenv(_name.c_str())) _previous = previous;
    setenv(_name.c_str(), value.c_str(), 1);
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment() {
    _previous ? setenv(_name.c_str(), _previous->c_str(), 1) : unsetenv(_name.c_str());
  }

 private:
  std::string _name;
  // Empty if the variable was unset, which is not the same as set to "": only then does the
  // destructor unset it.
  std::optional<std::string> _previous;
};

}  // namespace Testing
