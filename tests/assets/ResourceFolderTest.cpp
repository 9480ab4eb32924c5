#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

// The build gathers every run-time file into one resource folder.
TEST(ResourceFolder, HoldsTheSettingsFile) {
    EXPECT_TRUE(fs::exists(fs::path(QUORVANE_RESOURCE_DIR) / "config" / "settings.json"));
}
