// Every picture the game draws, as the build leaves it in the resource folder: present at each
// scale the engine may pick, at exactly the size the screens declare times that scale, and, for
// pictures the game tints, white so that tinting gives the theme's colour.
#include "assets/support/CaseName.h"

#include <gtest/gtest.h>

#include <ostream>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kResources = QUORVANE_RESOURCE_DIR;
const fs::path kSources = fs::path(QUORVANE_SOURCE_DIR) / "assets";

enum class Colour { Tinted, Own };

struct PictureCase {
    const char* path;  // as the game names it, relative to the resource folder
    int width;         // declared size, in content units
    int height;
    Colour colour;
};

// Test listings show the case by its file rather than as raw bytes.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.path; }


// The screens that use each picture are noted for whoever changes one.
const PictureCase kPictures[] = {
    {"assets/ui/menus2/plonkett-back.png", 18, 18, Colour::Tinted},             // back buttons, language arrows
    {"assets/ui/menus2/plonkett-dot.png", 8, 8, Colour::Tinted},                // slots, block corners, home
    {"assets/ui/menus2/plonkett-blue-circle.png", 26, 26, Colour::Own},         // hint badges, hint joker
    {"assets/ui/menus2/plonkett-coin.png", 24, 24, Colour::Own},                // coin counter, win overlay
    {"assets/ui/menus2/plonkett-arrow-down.png", 18, 18, Colour::Own},          // remove joker
    {"assets/ui/menus2/plonkett-arrow-up.png", 18, 18, Colour::Own},            // show joker
    {"assets/ui/menus2/plonkett-arrow-right.png", 18, 18, Colour::Own},         // skip joker
    {"assets/ui/menus2/plonkett-circle.png", 64, 64, Colour::Own},              // raise/lower toggle
    {"assets/ui/menus2/plonkett-up.png", 36, 24, Colour::Own},                  // raise/lower toggle
    {"assets/ui/menus2/quorvane-big-clover.png", 46, 46, Colour::Own},          // clover counter
    {"assets/ui/menus2/plonkett-medal-on.png", 32, 33, Colour::Own},            // category rows, win overlay
    {"assets/ui/menus2/plonkett-medal-off.png", 32, 33, Colour::Own},           // category rows
    {"assets/ui/menus2/plonkett-button-game-star-gold.png", 27, 29, Colour::Own},  // tutorial
    {"assets/ui/menus2/quorvane-plus-theme.png", 12, 12, Colour::Own},          // category ribbon
    {"assets/ui/menus2/mask-border.png", 160, 60, Colour::Own},                 // cross-promotion banners
    {"assets/ui/menus2/icon-hand.png", 29, 29, Colour::Own},                    // home tip hand
    {"assets/ui/menus2/kavvu-achievements.png", 29, 46, Colour::Tinted},        // more-games screen
    {"assets/ui/menus2/kavvu-leaderboard.png", 41, 33, Colour::Tinted},         // more-games screen
    {"assets/ui/menus/plonkett-button-menu@2x.png", 349, 41, Colour::Own},      // settings rows
    {"assets/ui/scene_images/plonkett-background-joker.png", 45, 12, Colour::Tinted},  // joker buttons
    {"assets/ui/tutorial/icon-next.png", 37, 37, Colour::Own},
    {"assets/ui/tutorial/tutorial-perso-welcome.png", 116, 124, Colour::Own},
    {"assets/ui/tutorial/tutorial-perso-indication.png", 137, 129, Colour::Own},
};

// A file the game asks for by a name that already carries its scale ("...@2x.png") exists only
// at that scale; any other picture exists plain, "@2x" and "@4x".
struct Variant {
    fs::path file;
    int scale;
};

std::vector<Variant> variantsOf(const std::string& path) {
    std::smatch m;
    if (std::regex_search(path, m, std::regex("@([24])x\\.png$"))) return {{path, std::stoi(m[1])}};
    const std::string stem = path.substr(0, path.size() - 4);
    return {{path, 1}, {stem + "@2x.png", 2}, {stem + "@4x.png", 4}};
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr loadRgba(const fs::path& file) {
    SurfacePtr raw(IMG_Load(file.string().c_str()), SDL_FreeSurface);
    if (!raw) return SurfacePtr(nullptr, SDL_FreeSurface);
    return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
}

struct PixelCount {
    long visible = 0;   // pixels with any opacity
    long coloured = 0;  // visible pixels that are not white
};

PixelCount countPixels(const SDL_Surface& s) {
    PixelCount count;
    for (int y = 0; y < s.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch;
        for (int x = 0; x < s.w; ++x) {
            const std::uint8_t* p = row + 4 * x;
            // Edges of a white shape fade in alpha, not in colour; a nearly clear pixel carries
            // too little colour to matter once tinted.
            if (p[3] == 0) continue;
            ++count.visible;
            if (p[3] >= 8 && (p[0] < 245 || p[1] < 245 || p[2] < 245)) ++count.coloured;
        }
    }
    return count;
}

std::string caseName(const testing::TestParamInfo<PictureCase>& info) {
    return assettest::caseName(fs::path(info.param.path).stem().string());
}

class PictureFile : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureFile, ExistsAtEveryScaleWithTheDeclaredSize) {
    const PictureCase& pic = GetParam();
    for (const Variant& v : variantsOf(pic.path)) {
        const fs::path file = kResources / v.file;
        SurfacePtr image = loadRgba(file);
        ASSERT_TRUE(image) << file << ": " << IMG_GetError();
        EXPECT_EQ(image->w, pic.width * v.scale) << file;
        EXPECT_EQ(image->h, pic.height * v.scale) << file;
    }
}

TEST_P(PictureFile, ShowsSomethingAndIsWhiteWhenTinted) {
    const PictureCase& pic = GetParam();
    for (const Variant& v : variantsOf(pic.path)) {
        const fs::path file = kResources / v.file;
        SurfacePtr image = loadRgba(file);
        ASSERT_TRUE(image) << file << ": " << IMG_GetError();
        const PixelCount count = countPixels(*image);
        const long area = static_cast<long>(image->w) * image->h;
        // Even the thinnest of them (a chevron, a dot) covers a tenth of its box.
        EXPECT_GT(count.visible * 10, area) << file << " is (nearly) empty";
        if (pic.colour == Colour::Tinted) {
            EXPECT_EQ(count.coloured, 0) << file << " is tinted by the game, so it must be white";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Game, PictureFile, testing::ValuesIn(kPictures), caseName);

// A source picture that no screen names is dead weight or, worse, a misspelt name: the game
// would then miss the picture it asks for.
TEST(PictureSources, EachSourceIsAPictureTheGameNames) {
    std::set<std::string> named;
    for (const PictureCase& pic : kPictures) named.insert(pic.path);
    int sources = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kSources / "ui")) {
        if (entry.path().extension() != ".svg") continue;
        ++sources;
        fs::path png = fs::relative(entry.path(), kSources);
        png.replace_extension(".png");
        EXPECT_TRUE(named.count(("assets" / png).generic_string()))
            << entry.path() << " is not a picture the game names";
    }
    EXPECT_EQ(sources, static_cast<int>(named.size())) << "a named picture has no source";
}

}  // namespace
