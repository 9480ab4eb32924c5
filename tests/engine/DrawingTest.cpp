/*
 * Draws small scenes in memory through SDL and checks single pixels of the result. The fixture's
 * display is filled by at(), captured by Snapshots and read by px(), which takes content
 * coordinates; tests that need a canvas of another shape, or several frames in a row, use Canvas
 * or HeadlessScreen and read real pixels. Expected colours are worked out by hand and compared
 * with a tolerance, since edges and blending round. Several tests also leave a PNG in the shot
 * folder to look at.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/Display.h"
#include "engine/sdl/Canvas.h"
#include "engine/sdl/FontRegistry.h"
#include "engine/sdl/HeadlessScreen.h"
#include "engine/sdl/PngData.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/Snapshots.h"
#include "EngineTestSupport.h"
#include "PixelCheck.h"

using namespace engine;
using engine::sdl::SurfacePtr;
using namespace engine::testpixels;

using engine::testsupport::FunctionScene;
using engine::testsupport::shotDir;

namespace {

const std::filesystem::path kFonts = std::filesystem::path(QUORVANE_RESOURCE_DIR) / "assets/fonts";


// Reads four bytes straight from the pixel memory, so the surface must have 32 bits per pixel and
// the point must lie inside it. Rows are found by pitch, which may exceed the width in bytes.
Uint8 alphaAt(SDL_Surface* s, int x, int y) {
    SDL_LockSurface(s);
    Uint32 v = 0;
    SDL_memcpy(&v, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
    SDL_UnlockSurface(s);
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
    return a;
}

// A display 320 x 480 at scale 2 (a 640 x 960 screen) with the game's two fonts.
class DrawingTest : public ::testing::Test {
protected:
    // Runs after the members are built, so the fonts are registered in the registry the display
    // already shares. The background comes out as (26, 51, 102), the colour many tests expect
    // where nothing is drawn.
    DrawingTest() {
        fonts->registerFont("Nexa Bold", kFonts / "Manrope-Bold.ttf");
        fonts->registerFont("Nexa Light", kFonts / "Manrope-Light.ttf");
        display.setBackgroundColor(0.1f, 0.2f, 0.4f);
    }
    // Places the object in the scene layer and returns it with its own type. Later calls draw over
    // earlier ones, and the position refers to the anchor, which for a new rect is its centre.
    template <class T>
    std::shared_ptr<T> at(std::shared_ptr<T> object, double x, double y) {
        object->x = x;
        object->y = y;
        return display.stage().sceneLayer().insert(object);
    }
    // The factor 2 is the scale of the fixture's display, so this suits captures of that display
    // only. The product is cut to a whole pixel: 30.2 reads row 60.
    unsigned px(SDL_Surface* s, double contentX, double contentY) {
        return sdl::pixelRgb(s, int(contentX * 2), int(contentY * 2));
    }
    // A plain 4 x 4 picture, with "@2x" 8 x 8 of another colour, in a folder of its own.
    std::filesystem::path writePictures() {
        // The process id keeps test programs running side by side out of each other's folder. The
        // caller removes the folder.
        auto dir = std::filesystem::temp_directory_path() / ("quorvane-pics-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir / "ui");
        // Colours are in ARGB order: the plain file is opaque green and the @2x file opaque white,
        // so a drawn pixel tells which one was loaded.
        for (auto [name, size, colour] : {std::tuple{"ui/dot.png", 4, 0xFF00FF00u}, std::tuple{"ui/dot@2x.png", 8, 0xFFFFFFFFu}}) {
            SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888));
            SDL_FillRect(s.get(), nullptr, colour);
            EXPECT_TRUE(sdl::savePng(s.get(), dir / name));
        }
        return dir;
    }

    // The order of these members matters: the display is built from the fonts, and the snapshots
    // from both.
    std::shared_ptr<sdl::FontRegistry> fonts = std::make_shared<sdl::FontRegistry>(2.0);
    Display display{ContentArea{320, 480}, ImageFiles(QUORVANE_RESOURCE_DIR, 2.0), fonts};
    sdl::Snapshots shots{display, *fonts};
};

}  // namespace

TEST_F(DrawingTest, ASmallSceneDrawsShapesTextAndBlending) {
    auto red = at(display.newRect(80, 80), 60, 60);
    red->setFillColor(1, 0, 0);
    auto card = at(display.newRoundedRect(120, 60, 12), 220, 60);
    card->setFillColor(0, 0.6f, 0.3f);
    card->setStrokeColor(1, 1, 1);
    card->strokeWidth = 3;
    auto diamond = at(display.newRect(50, 50), 80, 180);
    diamond->setFillColor(1, 0.9f, 0);
    diamond->rotation = 45;
    auto line = at(display.newLine(150, 160, 300, 220), 0, 0);
    line->strokeWidth = 4;
    line->setStrokeColor(1, 1, 1);
    // The veil spans y 40 to 80 and the square 20 to 100, so (60, 60) shows the blend and (60, 90)
    // the bare red.
    auto veil = at(display.newRect(100, 40), 60, 60);  // half over the red square
    veil->setFillColor(1, 1, 1);
    veil->alpha = 0.5;
    auto title = at(display.newText({.text = "Été à la mer", .font = "Nexa Bold", .fontSize = 28}), 160, 300);
    auto body = at(display.newText({.text = "Un texte un peu long qui passe à la ligne dans sa boîte",
                                    .font = "Nexa Light", .fontSize = 16, .width = 200, .align = TextAlign::center}),
                   160, 380);
    auto hidden = at(display.newRect(40, 40), 280, 440);
    hidden->isVisible = false;

    SurfacePtr shot = shots.captureStage();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 640);
    EXPECT_EQ(shot->h, 960);
    ASSERT_TRUE(shots.saveStage(shotDir() / "small-scene.png"));

    const unsigned bg = rgb(26, 51, 102);
    EXPECT_TRUE(near(px(shot.get(), 5, 5), bg));
    EXPECT_TRUE(near(px(shot.get(), 60, 90), rgb(255, 0, 0))) << "the red square, below the veil";
    EXPECT_TRUE(near(px(shot.get(), 60, 60), rgb(255, 128, 128))) << "half white over red";
    EXPECT_TRUE(near(px(shot.get(), 220, 60), rgb(0, 153, 77))) << "the card's body";
    EXPECT_TRUE(near(px(shot.get(), 220, 30.2), rgb(255, 255, 255), 40)) << "the card's outline on its top edge";
    // One unit inside the card's box, whose corner is at (160, 30). The rounding's centre is (172,
    // 42), about 15.6 away, which is beyond the radius of 12 plus half the stroke.
    EXPECT_TRUE(near(px(shot.get(), 161, 31), bg, 40)) << "outside the rounded corner... of the top edge above it";
    EXPECT_TRUE(near(px(shot.get(), 80, 200), rgb(255, 230, 0))) << "inside the turned square, below its centre";
    // The upright square would cover this point. Turned by 45 degrees it reaches only as far as
    // the offsets across and down add up to about 35.4, and here they make 22 + 22 = 44.
    EXPECT_TRUE(near(px(shot.get(), 58, 158), bg)) << "the turned square's old corner is empty";
    EXPECT_TRUE(near(px(shot.get(), 225, 190), rgb(255, 255, 255), 20)) << "on the thick line";
    EXPECT_TRUE(near(px(shot.get(), 280, 440), bg)) << "hidden objects are not drawn";

    // Some of the title's pixels are white, and none outside its box.
    const Bounds tb = title->contentBounds();
    int bright = 0;
    // Steps of half a unit move one pixel at scale 2. The threshold of 200 is far above each
    // channel of the background, so only the letters can count.
    for (double y = tb.yMin; y < tb.yMax; y += 0.5)
        for (double x = tb.xMin; x < tb.xMax; x += 0.5) bright += channel(px(shot.get(), x, y), 8) > 200;
    EXPECT_GT(bright, 100);
    EXPECT_TRUE(near(px(shot.get(), tb.xMin - 3, tb.center().y), bg));
    EXPECT_GT(body->layout().lines.size(), 1u);
}

TEST_F(DrawingTest, TheLetterboxKeepsDrawingInsideTheContentArea) {
    // The rect spans -70 to 30 across, so it would cover the left bar too if nothing clipped it.
    auto stray = at(display.newRect(100, 100), -20, 240);  // half out of the content area
    stray->setFillColor(1, 0, 0);
    sdl::Canvas canvas(1000, 960, false);  // wider than 2:3: bars left and right
    ASSERT_TRUE(canvas);
    {
        sdl::Renderer renderer(canvas.renderer(), *fonts);
        renderer.drawDisplay(display, Letterbox::fit(display.area(), 1000, 960));
    }
    const auto box = Letterbox::fit(display.area(), 1000, 960);
    EXPECT_DOUBLE_EQ(box.offsetX, 180);
    // With scale 2 and an offset of 180, pixel 170 is content x = -5, under the rect but outside
    // the area; pixel 190 is x = 5, inside both.
    EXPECT_TRUE(near(sdl::pixelRgb(canvas.surface(), 170, 480), rgb(26, 51, 102))) << "the bar shows the background";
    EXPECT_TRUE(near(sdl::pixelRgb(canvas.surface(), 190, 480), rgb(255, 0, 0)));
    ASSERT_TRUE(sdl::savePng(canvas.surface(), shotDir() / "letterbox.png"));
}

TEST_F(DrawingTest, AContainerClipsWhatIsOutsideItsBox) {
    auto box = at(display.newContainer(100, 100), 160, 240);
    auto wide = box->insert(display.newRect(300, 50));
    wide->setFillColor(0, 1, 0);
    SurfacePtr shot = shots.captureStage();
    // The box spans 110 to 210 across and the child 10 to 310: both points lie on the child, but
    // only the first is in the box.
    EXPECT_TRUE(near(px(shot.get(), 200, 240), rgb(0, 255, 0)));
    EXPECT_TRUE(near(px(shot.get(), 250, 240), rgb(26, 51, 102)));
}

TEST_F(DrawingTest, WhatAClipLeavesOutIsSkippedButWhatReachesIntoItIsDrawn) {
    // The clip spans y 190 to 290. Each object sits wholly above it by its box; only the text,
    // whose lines run past its box, reaches into it.
    auto box = at(display.newContainer(200, 100), 160, 240);
    auto text = box->insert(display.newText({.text = "MM\nMM\nMM\nMM", .font = "Nexa Bold", .fontSize = 30,
                                             .width = 120, .height = 10}));
    text->anchorY = 0;
    text->y = -65;  // box from -65 to -55, lines down to about +60
    text->setFillColor(1, 0, 0);
    auto above = box->insert(display.newRect(40, 10));
    above->x = 80;
    above->y = -60;
    above->setFillColor(0, 1, 0);
    SurfacePtr shot = shots.captureStage();
    bool red = false;
    // The text's own box ends at y = 240 - 55 = 185, so red found from 192 on can only come from
    // lines that run past it. The search stops at the first hit.
    for (double y = 192; y < 288 && !red; y += 1) {
        for (double x = 100; x < 220 && !red; x += 1) red = near(px(shot.get(), x, y), rgb(255, 0, 0), 40);
    }
    EXPECT_TRUE(red) << "the text's later lines show inside the clip";
    EXPECT_TRUE(near(px(shot.get(), 240, 185), rgb(26, 51, 102))) << "nothing outside the clip";
}

TEST_F(DrawingTest, ASavedGroupIsCutOutOnATransparentGround) {
    auto group = at(display.newGroup(), 100, 100);
    auto a = group->insert(display.newRect(40, 20));
    a->setFillColor(1, 0, 0);
    auto b = group->insert(display.newRect(20, 20));
    b->x = 40;
    b->y = 20;
    b->setFillColor(0, 0, 1);
    const auto file = shotDir() / "saved-group.png";
    ASSERT_TRUE(display.save(*group, file) == false) << "no saver is set on a bare display";
    // Snapshots can write the group by itself, without the display having been given a saver.
    ASSERT_TRUE(shots.saveObject(*group, file));
    SurfacePtr back(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->w, 140);  // the group spans -20..50 across and -10..30 down, at scale 2
    EXPECT_EQ(back->h, 80);
    // The loaded PNG may come in another pixel layout, while alphaAt needs four bytes per pixel.
    SurfacePtr argb(SDL_ConvertSurfaceFormat(back.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    // The picture starts at the group's corner (-20, -10), so pixel (2, 78) is local (-19, 29),
    // left of the blue rect and below the red one.
    EXPECT_EQ(alphaAt(argb.get(), 2, 78), 0) << "bottom left lies outside both rectangles";
    EXPECT_EQ(alphaAt(argb.get(), 10, 10), 255);
    EXPECT_TRUE(near(sdl::pixelRgb(argb.get(), 10, 10), rgb(255, 0, 0)));
    EXPECT_TRUE(near(sdl::pixelRgb(argb.get(), 130, 70), rgb(0, 0, 255)));
}

TEST_F(DrawingTest, AGroupsPictureComesBackFromItsBytesAtTheDeclaredSize) {
    // The display encodes nothing by itself; this hands encodePng, and the save at the end, over
    // to the snapshots.
    display.setEncoder([this](const DisplayObject& object) { return shots.encodeObject(object); });
    auto group = at(display.newGroup(), 100, 100);
    auto left = group->insert(display.newRect(40, 20));
    left->setFillColor(1, 0, 0);
    auto right = group->insert(display.newRect(40, 20));
    right->x = 40;
    right->setFillColor(0, 0, 1);
    const auto png = display.encodePng(*group);
    ASSERT_TRUE(png.has_value());
    EXPECT_TRUE(sdl::decodesAsPng(*png));
    EXPECT_FALSE(display.encodePng(*display.newGroup()).has_value()) << "an empty group covers nothing";
    // Hidden so that the group itself is not in the capture, and what shows is drawn from the
    // bytes.
    group->isVisible = false;

    // Drawn again, twice as large, from the bytes alone; bytes that are no picture draw nothing.
    auto picture = at(Image::fromPng(*png, 160, 40), 160, 300);
    EXPECT_TRUE(picture->file().empty());
    // The key follows the bytes and not the declared size: the same picture at 1 x 1 shares it,
    // and half of the bytes give another.
    EXPECT_EQ(Image::fromPng(*png, 1, 1)->cacheKey(), picture->cacheKey());
    EXPECT_NE(Image::fromPng(png->substr(0, png->size() / 2), 1, 1)->cacheKey(), picture->cacheKey());
    auto garbage = at(Image::fromPng("not a picture", 40, 40), 40, 40);
    SurfacePtr shot = shots.captureStage();
    // The picture spans 80 to 240 across at twice the group's size, so the seam between red and
    // blue is at 160.
    EXPECT_TRUE(near(px(shot.get(), 100, 300), rgb(255, 0, 0)));
    EXPECT_TRUE(near(px(shot.get(), 220, 300), rgb(0, 0, 255)));
    EXPECT_TRUE(near(px(shot.get(), 40, 40), rgb(26, 51, 102))) << "the background shows through";

    const auto file = shotDir() / "encoded-group.png";
    group->isVisible = true;
    // Succeeds where the bare display above returned false, because an encoder is now set.
    ASSERT_TRUE(display.save(*group, file));
    SurfacePtr back(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->w, 160);  // 80 x 20 at scale 2
    EXPECT_EQ(back->h, 40);
}

TEST_F(DrawingTest, PicturesComeAtTheirScaleAndTakeATint) {
    const auto dir = writePictures();
    // A second display, because the fixture's one looks for pictures in the game's resources. It
    // shares the font registry.
    Display at2(ContentArea{320, 480}, ImageFiles(dir, 2.0), fonts);
    at2.setBackgroundColor(0, 0, 0);
    auto dot = at2.stage().sceneLayer().insert(at2.newImage("ui/dot.png", 20, 20));
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->file().filename(), "dot@2x.png");
    dot->x = dot->y = 50;
    auto tinted = at2.stage().sceneLayer().insert(at2.newImage("ui/dot.png", 20, 20));
    tinted->x = 100;
    tinted->y = 50;
    tinted->setFillColor(1, 0.5f, 0);
    // A missing file gives a null pointer rather than an empty image, so callers have to check
    // before they insert it.
    EXPECT_EQ(at2.newImage("ui/none.png", 1, 1), nullptr);
    sdl::Snapshots s(at2, *fonts);
    SurfacePtr shot = s.captureStage();
    EXPECT_TRUE(near(sdl::pixelRgb(shot.get(), 100, 100), rgb(255, 255, 255))) << "the white @2x file, not the green one";
    // The tint multiplies the picture's colours: white times (1, 0.5, 0) is (255, 128, 0).
    EXPECT_TRUE(near(sdl::pixelRgb(shot.get(), 200, 100), rgb(255, 128, 0)));
    std::filesystem::remove_all(dir);
}

// From the second frame on, scaled, tinted and faded pictures (an image, a text, a rounded box
// and its outline) are drawn from copies made for their size and tint, and a large translucent
// fill from a veil: they must look as they did in the first frame, drawn the plain way.
TEST_F(DrawingTest, PicturesAndFillsDrawnAgainLookAsInTheFirstFrame) {
    const auto dir = writePictures();
    Display at2(ContentArea{320, 480}, ImageFiles(dir, 2.0), fonts);
    at2.setBackgroundColor(0, 0, 0.5f);
    auto bar = at2.stage().sceneLayer().insert(at2.newImage("ui/dot.png", 150, 30));  // 8 x 8 pixels, stretched
    bar->x = bar->y = 100;
    bar->setFillColor(1, 0.5f, 0);
    bar->alpha = 0.3;
    auto veil = at2.stage().sceneLayer().insert(at2.newRect(320, 240));
    veil->x = 160;
    veil->y = 360;
    veil->setFillColor(1, 1, 1);
    veil->alpha = 0.6;
    auto card = at2.stage().sceneLayer().insert(at2.newRoundedRect(120, 60, 12));
    card->x = 240;
    card->y = 100;
    card->setFillColor(0, 0.6f, 0.3f);
    card->setStrokeColor(1, 1, 0);
    card->strokeWidth = 3;
    auto title = at2.stage().sceneLayer().insert(at2.newText({.text = "Été", .font = "Nexa Bold", .fontSize = 28}));
    title->x = 160;
    title->y = 200;
    title->setFillColor(1, 0.2f, 0.2f);
    title->alpha = 0.8;

    sdl::HeadlessScreen screen(at2, *fonts, 640, 960);
    screen.draw();
    // Copied out, so that the draws below cannot change the frame they are compared with.
    SurfacePtr first(SDL_DuplicateSurface(screen.surface()));
    ASSERT_TRUE(first);
    // Two more frames with nothing changed, so that the last one is drawn the repeated way and not
    // the first-frame way.
    screen.draw();
    screen.draw();
    SDL_Surface* later = screen.surface();
    // The tinted white is (255, 128, 0). At 0.3 over (0, 0, 128) this gives 0.3 * 255 = 77, 0.3 *
    // 128 = 38 and 0.7 * 128 = 90.
    EXPECT_TRUE(near(sdl::pixelRgb(later, 200, 200), rgb(77, 38, 90), 3)) << "orange at 0.3 over the blue";
    EXPECT_TRUE(near(sdl::pixelRgb(later, 320, 720), rgb(153, 153, 204), 3)) << "white at 0.6 over the blue";
    EXPECT_TRUE(near(sdl::pixelRgb(later, 480, 200), rgb(0, 153, 77), 3)) << "the card's body";
    int differing = 0;
    // Compares every second pixel both ways, with 3 levels allowed per channel for rounding.
    for (int y = 0; y < 960; y += 2)
        for (int x = 0; x < 640; x += 2) differing += !near(sdl::pixelRgb(later, x, y), sdl::pixelRgb(first.get(), x, y), 3);
    EXPECT_EQ(differing, 0);
    std::filesystem::remove_all(dir);
}

// A screen under a translucent backdrop over the whole screen, with a pop-up above it: frame
// after frame, while things under the backdrop, above it or the backdrop itself change, the
// screen looks as a renderer with no memory of earlier frames draws it.
TEST_F(DrawingTest, FramesUnderABackdropLookAsIfDrawnAfresh) {
    auto under = at(display.newRect(80, 80), 60, 60);
    under->setFillColor(1, 0, 0);
    auto label = at(display.newText({.text = "Été", .font = "Nexa Bold", .fontSize = 28}), 160, 140);
    // 600 high and centred at 240, it reaches past the screen's top and bottom and so covers all
    // of it.
    auto backdrop = at(display.newRect(320, 600), 160, 240);
    backdrop->setFillColor(0, 0, 0);
    backdrop->alpha = 0.7;
    auto card = at(display.newRoundedRect(160, 80, 10), 160, 300);
    card->setFillColor(1, 1, 1);

    sdl::HeadlessScreen screen(display, *fonts, 640, 960);
    // Draws one frame on the long-lived screen and the same scene on a new one, then counts the
    // sampled pixels that differ. Each call advances the long-lived screen by exactly one frame,
    // so it must be called once per step.
    const auto differing = [&] {
        sdl::HeadlessScreen fresh(display, *fonts, 640, 960);
        fresh.draw();
        screen.draw();
        int count = 0;
        for (int y = 0; y < 960; y += 3)
            for (int x = 0; x < 640; x += 3)
                count += !near(sdl::pixelRgb(screen.surface(), x, y), sdl::pixelRgb(fresh.surface(), x, y), 3);
        return count;
    };
    // Steps run in order and their changes add up. The still frames between them let the
    // long-lived screen settle, so that each change meets whatever it has kept from earlier
    // frames.
    const std::vector<std::pair<const char*, std::function<void()>>> frames = {
        {"first", [] {}},
        {"still", [] {}},
        {"still again", [] {}},
        {"the card moves above the backdrop", [&] { card->y = 320; }},
        {"the square under it moves", [&] { under->x = 100; }},
        {"still after the move", [] {}},
        {"and again", [] {}},
        {"the text under it changes", [&] { label->setText("Hiver"); }},
        {"still", [] {}},
        {"the backdrop fades", [&] { backdrop->alpha = 0.4; }},
        {"still", [] {}},
        {"still", [] {}},
        {"the backdrop goes", [&] { backdrop->isVisible = false; }},
        {"it comes back", [&] { backdrop->isVisible = true; }},
        {"still", [] {}},
        {"still", [] {}},
    };
    for (const auto& [what, change] : frames) {
        // The change comes before the drawing, so both screens see the same scene.
        change();
        EXPECT_EQ(differing(), 0) << what;
    }
}

TEST_F(DrawingTest, TextsMeasureByTheFontAndAccentsKeepTheHeight) {
    auto plain = display.newText({.text = "ETE", .font = "Nexa Bold", .fontSize = 20});
    auto accented = display.newText({.text = "ÉTÉ", .font = "Nexa Bold", .fontSize = 20});
    auto longer = display.newText({.text = "ETEETE", .font = "Nexa Bold", .fontSize = 20});
    auto bold = display.newText({.text = "mots mêlés du jour", .font = "Nexa Bold", .fontSize = 20});
    auto light = display.newText({.text = "mots mêlés du jour", .font = "Nexa Light", .fontSize = 20});
    EXPECT_GT(plain->width(), 20);
    EXPECT_LT(plain->width(), 60);
    // Twice the letters may differ slightly from twice the width, through rounding and the spacing
    // where the halves meet.
    EXPECT_NEAR(longer->width(), 2 * plain->width(), 1);
    EXPECT_DOUBLE_EQ(accented->height(), plain->height());
    EXPECT_LT(light->width(), bold->width()) << "the light face is the narrower";
    EXPECT_GT(plain->height(), 20);
    EXPECT_LT(plain->height(), 32);
    auto unknown = display.newText({.text = "ETE", .font = "No Such Font", .fontSize = 20});
    // The first font registered is "Nexa Bold", the one plain was measured with, so equal widths
    // show which font stepped in.
    EXPECT_DOUBLE_EQ(unknown->width(), plain->width()) << "an unknown font name falls back to the first font";
}

TEST_F(DrawingTest, AFontWhoseFileCannotBeReadMeasuresAndDrawsNothing) {
    // Registering does not report the missing file. The message falls within the capture started
    // below, so the file is opened only when a text is measured.
    fonts->registerFont("Gone", kFonts / "no-such-font.ttf");
    testing::internal::CaptureStderr();
    auto first = display.newText({.text = "ETE", .font = "Gone", .fontSize = 20});
    // Another size of the same font, so that keeping quiet the second time cannot come from
    // reusing the first size.
    auto second = display.newText({.text = "ETE", .font = "Gone", .fontSize = 24});
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(first->width(), 0);
    EXPECT_EQ(second->height(), 0);
    // Callers get a null picture for such a text and have to skip it.
    EXPECT_EQ(fonts->render(*first), nullptr);
    EXPECT_NE(said.find("cannot open the font"), std::string::npos) << said;
    // The first and the last occurrence are at the same place, so there is just one.
    EXPECT_EQ(said.find("cannot open the font"), said.rfind("cannot open the font")) << "said once: " << said;
    auto still = display.newText({.text = "ETE", .font = "Nexa Bold", .fontSize = 20});
    EXPECT_GT(still->width(), 20) << "the other fonts are unharmed";
}

TEST_F(DrawingTest, BoxedTextsAlignTheirLinesLeftCentreOrRight) {
    // On black, a bright pixel can only belong to the text.
    display.setBackgroundColor(0, 0, 0);
    struct Case {
        TextAlign align;
        double inkLeft, inkRight;  // where the ink may start and end, content units
    };
    // A 200-wide box centred at x = 160 spans 60..260; "MOT" is about 40 wide at size 20.
    const Case cases[] = {{TextAlign::left, 60, 110}, {TextAlign::center, 130, 190}, {TextAlign::right, 210, 260}};
    for (const auto& c : cases) {
        // Clears the text of the case before, whose ink would otherwise be measured too.
        display.stage().sceneLayer().removeAll();
        auto t = at(display.newText({.text = "MOT", .font = "Nexa Bold", .fontSize = 20, .width = 200, .align = c.align}),
                    160, 100);
        SurfacePtr shot = shots.captureStage();
        // Below zero means no ink yet. If nothing is drawn, first stays at -1 and fails the left
        // check.
        double first = -1, last = -1;
        for (double x = 0; x < 320; x += 0.5)
            for (double y = 90; y < 110; y += 0.5)
                if (channel(px(shot.get(), x, y), 8) > 128) {
                    // Columns are scanned from left to right, so the first hit is the left edge
                    // and the latest hit is the right edge.
                    if (first < 0) first = x;
                    last = x;
                }
        // One unit of slack for soft edges. Centred, a word about 40 wide runs from 140 to 180,
        // well within 130 to 190; left or right alignment would put it outside.
        EXPECT_GE(first, c.inkLeft - 1) << int(c.align);
        EXPECT_LE(last, c.inkRight + 1) << int(c.align);
        EXPECT_GT(last - first, 25) << "the word is drawn whole";
        EXPECT_DOUBLE_EQ(t->width(), 200);
    }
}
