#pragma once
// Names each case of a parameterised suite after its `name` field, so a failure and
// `--gtest_filter` read "Buttons/MenuButtonWrap.StepsWrapAtBothEnds/MapUpWrapsToTheFirst" rather
// than ".../3". A name is letters, digits and underscores, unique within its suite.
#include <gtest/gtest.h>

#include <string>

namespace rd::test_support {

struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return std::string(info.param.name);
  }
};

}  // namespace rd::test_support
