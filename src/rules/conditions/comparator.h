#pragma once

#include <array>

namespace Game::Data::Condition {

/// How two values of any type are compared.
enum class Compare { EQ, NE };
constexpr auto EnumIds(Compare) { return std::array{"eq", "ne"}; }

/// How two integers are compared.
enum class CompareInt { EQ, NE, GT, GE, LT, LE };
constexpr auto EnumIds(CompareInt) { return std::array{"eq", "ne", "gt", "ge", "lt", "le"}; }

/// Applies a comparison; `value1` is its left operand.
struct Comparator {
  template <class T>
  static bool Compare(Data::Condition::Compare comparator, const T& value1, const T& value2) {
    return (value1 == value2) == (comparator == Compare::EQ);
  }

  static bool CompareInt(Data::Condition::CompareInt comparator, int value1, int value2);
};

}  // namespace Game::Data::Condition
