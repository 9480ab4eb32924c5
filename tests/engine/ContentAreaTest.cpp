/*
 * Checks the arithmetic that places content on a screen and the choice of picture files, with no
 * window and nothing drawn. Screen sizes go through ContentArea::forScreen, and Letterbox::fit
 * then scales and centres such an area and maps points both ways. The ImageFiles tests run on a
 * folder of dummy files that the fixture makes before each test and removes after it.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <fstream>

#include "engine/display/ContentArea.h"
#include "engine/display/ImageFiles.h"

using namespace engine;

struct AreaCase {
    int pixelWidth, pixelHeight;
    int width, height;
};

// GoogleTest finds this by argument type, so it must stay in AreaCase's namespace; without it a
// failing case prints as raw bytes.
void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.pixelWidth << "x" << c.pixelHeight; }

class ContentAreaForScreen : public ::testing::TestWithParam<AreaCase> {};

TEST_P(ContentAreaForScreen, FollowsTheScreenRatio) {
    const auto& c = GetParam();
    const auto area = ContentArea::forScreen(c.pixelWidth, c.pixelHeight);
    EXPECT_EQ(area.width, c.width) << c.pixelWidth << "x" << c.pixelHeight;
    EXPECT_EQ(area.height, c.height) << c.pixelWidth << "x" << c.pixelHeight;
}

// From a ratio of 1.5 up the width stays 320: 900 x 1600 gives 320 * 1600 / 900 = 568.9, so 569.
// Squarer screens keep the height at 480: 768 x 1024 gives 480 * 768 / 1024 = 360.
INSTANTIATE_TEST_SUITE_P(Cases, ContentAreaForScreen,
                         ::testing::Values(AreaCase{900, 1600, 320, 569},  // 16:9
                                           AreaCase{768, 1024, 360, 480},  // 4:3
                                           AreaCase{320, 480, 320, 480},   // exactly 1.5
                                           AreaCase{640, 960, 320, 480},
                                           AreaCase{500, 1000, 320, 640},  // 2
                                           AreaCase{640, 1136, 320, 568},  // must not round 568 up
                                           AreaCase{1536, 2048, 360, 480},
                                           AreaCase{1000, 1000, 480, 480},
                                           AreaCase{1170, 2532, 320, 693}));

TEST(Letterbox, CentresTheContentAndMapsBothWays) {
    const ContentArea area{320, 480};
    // The smaller of 1000 / 320 and 960 / 480 wins, so the scale is 2; the content is 640 pixels
    // wide and the 360 left over are split into two bars of 180.
    const auto wide = Letterbox::fit(area, 1000, 960);  // bars left and right
    EXPECT_DOUBLE_EQ(wide.scale, 2);
    EXPECT_DOUBLE_EQ(wide.offsetX, 180);
    EXPECT_DOUBLE_EQ(wide.offsetY, 0);
    const auto tall = Letterbox::fit(area, 320, 600);  // bars above and below
    EXPECT_DOUBLE_EQ(tall.scale, 1);
    EXPECT_DOUBLE_EQ(tall.offsetY, 60);
    // (500 - 180) / 2 = 160 and 480 / 2 = 240; toPixels must undo exactly this.
    const Point p = wide.toContent({500, 480});
    EXPECT_DOUBLE_EQ(p.x, 160);
    EXPECT_DOUBLE_EQ(p.y, 240);
    const Point back = wide.toPixels(p);
    EXPECT_DOUBLE_EQ(back.x, 500);
    EXPECT_DOUBLE_EQ(back.y, 480);
}

class ImageFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("quorvane-images-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "ui");
        // One name has all three sizes, one lacks @4x and one has no suffixed file, so each step
        // of the fallback can be reached.
        for (const char* f : {"ui/all.png", "ui/all@2x.png", "ui/all@4x.png", "ui/two.png", "ui/two@2x.png",
                              "ui/plain.png"})
            std::ofstream(root / f) << "x";
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    std::string pick(double scale, const char* path) {
        // The path is made relative to root so that the table below can name files without the
        // temporary folder.
        auto found = ImageFiles(root, scale).resolve(path);
        return found ? std::filesystem::relative(*found, root).string() : "none";
    }
    std::filesystem::path root;
};

TEST_F(ImageFilesTest, PicksTheSuffixByScaleAndFallsBackToSmallerFiles) {
    struct Case {
        double scale;
        const char* path;
        const char* expected;
    };
    // The steps are at 1.5 and 3. At scale 4, two.png has no @4x file and falls back to @2x.
    const Case cases[] = {
        {1, "ui/all.png", "ui/all.png"},      {1.49, "ui/all.png", "ui/all.png"},
        {1.5, "ui/all.png", "ui/all@2x.png"}, {2.99, "ui/all.png", "ui/all@2x.png"},
        {3, "ui/all.png", "ui/all@4x.png"},   {4, "ui/two.png", "ui/two@2x.png"},
        {3, "ui/plain.png", "ui/plain.png"},  {2, "ui/missing.png", "none"},
    };
    for (const auto& c : cases) EXPECT_EQ(pick(c.scale, c.path), c.expected) << c.path << " at " << c.scale;
}

TEST_F(ImageFilesTest, TakesAbsolutePathsAsTheyAre) {
    EXPECT_EQ(ImageFiles(root, 2).resolve((root / "ui/two.png").string()), root / "ui/two.png");
    EXPECT_FALSE(ImageFiles(root, 2).resolve((root / "ui/nothing.png").string()));
    // The dot in the folder a.b starts no extension, so the suffix goes at the end.
    EXPECT_EQ(ImageFiles::withSuffix("a.b/c", "@2x"), "a.b/c@2x");
    EXPECT_EQ(ImageFiles::withSuffix("a/c.png", "@4x"), "a/c@4x.png");
}
