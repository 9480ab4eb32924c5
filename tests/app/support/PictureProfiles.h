#pragma once
// The four device profiles that screens are pictured at, for parameterised screenshot tests,
// and the test name of each ("iphone_sd", ...).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace apptest {

inline auto pictureProfiles() { return ::testing::Values("iphone-sd", "iphone-hd", "iphone-tall", "ipad"); }

inline std::string profileTestName(const ::testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

}  // namespace apptest
