/*
 * Applies an integer comparison with `value1` on the left: for 5 and 3, GT and NE hold, while LT
 * does not.
 */
#include "rules/conditions/comparator.h"

#include <stdexcept>

namespace Game::Data::Condition {

bool Comparator::CompareInt(Data::Condition::CompareInt comparator, int value1, int value2) {
  switch (comparator) {
    case CompareInt::EQ:
      return value1 == value2;
    case CompareInt::NE:
      return value1 != value2;
    case CompareInt::GT:
      return value1 > value2;
    case CompareInt::GE:
      return value1 >= value2;
    case CompareInt::LT:
      return value1 < value2;
    case CompareInt::LE:
      return value1 <= value2;
  }
  // Each enumerator returns above, so only a value cast from outside the enumeration gets here.
  throw std::out_of_range("There is no such comparison.");
}

}  // namespace Game::Data::Condition
