#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "effects/vectors.h"

namespace Imaging {

inline void PrintTo(VectorSet set, std::ostream* out) {
  switch (set) {
    case VectorSet::Plain:
      *out << "Plain";
      return;
    case VectorSet::Avx2:
      *out << "Avx2";
      return;
    case VectorSet::Avx512:
      *out << "Avx512";
      return;
  }
}

}  // namespace Imaging

namespace Testing {

/// A suite whose every test runs once for each instruction set that the filters have copies of
/// their loops for, with the filters kept to that set. A set the processor lacks is skipped.
class OnEachPath : public testing::TestWithParam<Imaging::VectorSet> {
 protected:
  void SetUp() override {
    Imaging::LimitVectors(GetParam());
    if (!Imaging::Usable(GetParam())) GTEST_SKIP() << "The processor lacks these instructions.";
  }
  void TearDown() override { Imaging::LimitVectors(Imaging::VectorSet::Avx512); }
};

inline std::string PathName(const testing::TestParamInfo<Imaging::VectorSet>& info) {
  return testing::PrintToString(info.param);
}

inline const auto EVERY_PATH = testing::Values(Imaging::VectorSet::Plain, Imaging::VectorSet::Avx2,
                                               Imaging::VectorSet::Avx512);

}  // namespace Testing
