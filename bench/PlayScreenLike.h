#pragma once
// The scene the drawing figures are taken on, headless at 640 x 1136: about seventy objects
// laid out like the play screen (a header of texts, a banner, six answer slots and their hints,
// four joker buttons, a tray of ten letter tiles, one of which turns as a shake does), and
// optionally a field of small letter tiles over it (three objects each) for the heavy frames.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/sdl/Canvas.h"
#include "engine/sdl/HeadlessScreen.h"
#include "engine/testing/HeadlessApp.h"

namespace bench {

using namespace engine;

class PlayScreenLike {
public:
    explicit PlayScreenLike(int fieldTiles = 0)
        : folder_(pictureFolder()),
          app_({.screenWidth = 640, .screenHeight = 1136, .resourceDir = folder_}),
          screen_(app_.engine().display(), app_.engine().fonts(), 640, 1136) {
        const auto fonts = std::filesystem::path(QUORVANE_RESOURCE_DIR) / "assets/fonts";
        app_.engine().fonts().registerFont("Bold", fonts / "Manrope-Bold.ttf");
        app_.engine().fonts().registerFont("Light", fonts / "Manrope-Light.ttf");
        build();
        buildField(fieldTiles);
    }
    ~PlayScreenLike() { std::filesystem::remove_all(folder_); }

    // One frame: the tile turns a degree, the engine runs its frame, the screen is drawn.
    void frame() {
        turn();
        runAndDraw();
    }
    void runAndDraw() {
        app_.frames(1);
        screen_.draw();
    }
    // The turning tile's next angle: -4 to 4 degrees and back round.
    double turn() {
        turning_->rotation = turning_->rotation > 3 ? -4 : turning_->rotation + 1;
        return turning_->rotation;
    }

    int objects() const { return objects_; }
    Engine& engine() { return app_.engine(); }
    const Group& turning() const { return *turning_; }
    SDL_Surface* surface() const { return screen_.surface(); }
    // QUORVANE_BENCH_SHOT=<file.png> keeps a picture of the frame measured, to look at.
    void saveIfAsked(const std::string& suffix = "") const {
        if (const char* file = std::getenv("QUORVANE_BENCH_SHOT")) {
            std::filesystem::path path = file;
            if (!suffix.empty()) path.replace_filename(path.stem().string() + "-" + suffix + path.extension().string());
            sdl::savePng(screen_.surface(), path);
        }
    }

private:
    // A folder with one round picture (plain and "@2x"), so that the figures do not hang on
    // the game's own pictures.
    static std::filesystem::path pictureFolder() {
        static int made = 0;
        const auto dir = std::filesystem::temp_directory_path() /
                         ("quorvane-bench-" + std::to_string(getpid()) + "-" + std::to_string(++made));
        std::filesystem::create_directories(dir);
        for (auto [name, size] : {std::pair{"disc.png", 36}, std::pair{"disc@2x.png", 72}}) {
            sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888));
            SDL_LockSurface(s.get());
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const double dx = x + 0.5 - size / 2.0, dy = y + 0.5 - size / 2.0;
                    const bool in = dx * dx + dy * dy < size * size / 4.0;
                    static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = in ? 0xFFFFFFFFu : 0;
                }
            SDL_UnlockSurface(s.get());
            sdl::savePng(s.get(), dir / name);
        }
        return dir;
    }

    template <class T>
    std::shared_ptr<T> add(Group& parent, std::shared_ptr<T> object, double x, double y) {
        object->x = x;
        object->y = y;
        ++objects_;
        return parent.insert(object);
    }
    std::shared_ptr<Text> text(Group& parent, const char* s, const char* font, double size, double x, double y) {
        return add(parent, app_.engine().display().newText({.text = s, .font = font, .fontSize = size}), x, y);
    }

    void build() {
        Display& d = app_.engine().display();
        d.setBackgroundColor(0.97f, 0.96f, 0.93f);
        Group& view = d.stage().sceneLayer();
        add(view, d.newRect(320, 30), 160, 15)->setFillColor(1, 1, 1);
        for (auto t : {text(view, "128", "Bold", 45, 160, 45), text(view, "MOTS", "Light", 17, 160, 78),
                       text(view, "Apprenti", "Light", 13, 160, 100), text(view, "2 450", "Light", 20, 270, 15)})
            t->setFillColor(0.2f, 0.2f, 0.25f);
        add(view, d.newRoundedRect(100, 1, 1), 160, 90)->setFillColor(0, 0, 0, 0.2f);
        add(view, d.newRect(320, 40), 160, 130)->setFillColor(0.9f, 0.5f, 0.2f);
        add(view, d.newLine(0, 110, 320, 110), 0, 0);
        add(view, d.newLine(0, 150, 320, 150), 0, 0);
        text(view, "Les fruits d'été", "Light", 17, 160, 130);
        for (int i = 0; i < 6; ++i) {
            add(view, d.newRect(20, 20), 60 + 40 * i, 220)->alpha = 0.01;
            add(view, d.newImage("disc.png", 8, 8), 60 + 40 * i, 220);
            add(view, d.newImage("disc.png", 16, 16), 60 + 40 * i, 250)->setFillColor(0.3f, 0.6f, 0.9f);
        }
        for (int i = 0; i < 4; ++i) {
            const double x = 40 + 80 * i;
            add(view, d.newImage("disc.png", 45, 12), x, 540)->setFillColor(0.2f, 0.7f, 0.4f);
            add(view, d.newRect(45, 2), x, 547)->setFillColor(0, 0, 0, 0.1f);
            add(view, d.newImage("disc.png", 20, 20), x, 530);
        }
        for (int i = 0; i < 10; ++i) {
            auto tile = add(view, d.newGroup(), 40 + 48 * (i % 6), 380 + 50 * (i / 6));
            --objects_;  // the group itself draws nothing
            auto body = add(*tile, d.newRoundedRect(40, 36, 3), 0, 0);
            body->setFillColor(0.2f + 0.05f * i, 0.5f, 0.8f);
            text(*tile, i % 2 ? "QU" : "ÉTÉ", "Bold", 17, 0, 0);
            add(*tile, d.newRect(40, 2), 0, 19)->setFillColor(0, 0, 0, 0.1f);
            if (i == 3) turning_ = tile;
        }
    }

    // Small tiles in rows over the whole screen, each a body, a letter and a lower edge.
    void buildField(int tiles) {
        Display& d = app_.engine().display();
        Group& view = d.stage().sceneLayer();
        for (int i = 0; i < tiles; ++i) {
            auto tile = add(view, d.newGroup(), 12 + 20 * (i % 16), 20 + 26 * ((i / 16) % 21));
            --objects_;
            add(*tile, d.newRoundedRect(18, 22, 3), 0, 0)->setFillColor(0.3f + 0.02f * (i % 20), 0.55f, 0.75f);
            const char letter[2] = {static_cast<char>('A' + i % 26), 0};
            text(*tile, letter, "Bold", 12, 0, 0);
            add(*tile, d.newRect(18, 2), 0, 11)->setFillColor(0, 0, 0, 0.12f);
        }
    }

    std::filesystem::path folder_;
    harness::HeadlessApp app_;
    sdl::HeadlessScreen screen_;
    std::shared_ptr<Group> turning_;
    int objects_ = 0;
};

}  // namespace bench
