#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Game::Core::Serial {

/// A mistake in a document, or in what the data asks of the code.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A value or object of another type than the one asked for.
class TypeError : public DataError {
 public:
  using DataError::DataError;
};

/// Text that is not the number, boolean, XML or JSON it should be.
class FormatError : public DataError {
 public:
  using DataError::DataError;
};

/// An operation that this kind of object does not have.
class NotImplementedError : public DataError {
 public:
  explicit NotImplementedError(const std::string& message = "The operation is not implemented.")
      : DataError(message) {}
};

/// An object that the data may leave out but the code cannot do without. `what` names it in the
/// error.
template <class T>
T& Required(T* object, std::string_view what) {
  if (!object) throw DataError(std::string(what) + " is missing");
  return *object;
}

}  // namespace Game::Core::Serial
