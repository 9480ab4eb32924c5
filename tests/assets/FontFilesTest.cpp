// The game's two fonts, as the build copies them into the resource folder. The engine serves
// "Nexa Bold" and "Nexa Light" from these files (the mapping is documented in assets/CMakeLists.txt).
#include "assets/support/CaseName.h"

#include <gtest/gtest.h>

#include <ostream>

#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path kResources = QUORVANE_RESOURCE_DIR;

struct FontCase {
    const char* gameName;
    const char* path;
    const char* style;  // the face's own style name, so that the two files cannot be swapped
};

// Test listings show the case by its file rather than as raw bytes.
void PrintTo(const FontCase& c, std::ostream* os) { *os << c.gameName; }


const FontCase kFonts[] = {
    {"Nexa Bold", "assets/fonts/Manrope-Bold.ttf", "Bold"},
    {"Nexa Light", "assets/fonts/Manrope-Light.ttf", "Light"},
};

using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

class FontFile : public testing::TestWithParam<FontCase> {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }

    FontPtr open(int size) const {
        const fs::path file = kResources / GetParam().path;
        return FontPtr(TTF_OpenFont(file.string().c_str(), size), TTF_CloseFont);
    }
};

std::string caseName(const testing::TestParamInfo<FontCase>& info) { return assettest::caseName(info.param.gameName); }

TEST_P(FontFile, IsTheRightFaceOfTheFamily) {
    FontPtr font = open(20);
    ASSERT_TRUE(font) << GetParam().path << ": " << TTF_GetError();
    EXPECT_STREQ(TTF_FontFaceFamilyName(font.get()), "Manrope");
    EXPECT_STREQ(TTF_FontFaceStyleName(font.get()), GetParam().style) << GetParam().path;
}

TEST_P(FontFile, AccentedCapitalsKeepTheLineHeight) {
    // The screens lay texts out by their measured height: a capital whose accent rose above the
    // ascent would make French texts taller than English ones and shift them.
    for (int size : {7, 13, 20, 45, 60}) {
        FontPtr font = open(size);
        ASSERT_TRUE(font) << GetParam().path << ": " << TTF_GetError();
        int plainW = 0, plainH = 0;
        ASSERT_EQ(TTF_SizeUTF8(font.get(), "EAIOUC", &plainW, &plainH), 0) << TTF_GetError();
        for (const char* accented : {"É", "È", "Ê", "À", "Â", "Î", "Ô", "Û", "Ç", "Ë", "Ï", "Ü"}) {
            int w = 0, h = 0;
            ASSERT_EQ(TTF_SizeUTF8(font.get(), accented, &w, &h), 0) << TTF_GetError();
            EXPECT_EQ(h, plainH) << accented << " at size " << size << " in " << GetParam().path;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Game, FontFile, testing::ValuesIn(kFonts), caseName);

// The font's licence asks that it travel with the font files.
TEST(FontLicence, TravelsWithTheFonts) {
    const fs::path licence = kResources / "assets" / "fonts" / "Manrope-LICENSE.txt";
    ASSERT_TRUE(fs::exists(licence)) << licence;
    EXPECT_GT(fs::file_size(licence), 1000u) << licence << " is too short to hold the licence";
}

}  // namespace
