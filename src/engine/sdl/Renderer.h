#pragma once
// Draws the display tree through an SDL renderer: the window's, or a software renderer on a
// surface when there is no display. Rectangles and lines are geometry; images, texts and
// rounded rectangles are textures (texts and rounded bodies drawn once, then cached), tinted
// by colour and alpha modulation. Anything rotated or skewed goes through SDL_RenderGeometry;
// upright boxes take SDL's faster blits. The software renderer blends and resizes slowly, so
// what stands still is drawn from pictures made once: tinted or scaled pictures baked to their
// size and tint, large translucent fills as veils, and the screen under a still backdrop.
// Pictures no frame has used for a while are freed.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/display/Display.h"
#include "engine/sdl/FontRegistry.h"
#include "engine/sdl/SdlHandles.h"

namespace engine::sdl {

// Four corners of a shape, in drawing order around it.
using Quad = std::array<Point, 4>;

class Renderer : private DisplayVisitor {
public:
    Renderer(SDL_Renderer* target, FontRegistry& fonts);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the whole output to the background colour and draws the stage into the
    // letterboxed content area (nothing is drawn outside it).
    void drawDisplay(const Display& display, const Letterbox& box);
    // Draws one object and its children; parentToPixels maps its parent's coordinates to the
    // output's pixels. Its ancestors' alpha and visibility are not applied.
    void drawObject(const DisplayObject& object, const Affine& parentToPixels);
    // Call once per frame: ages the cached pictures and frees the stale ones.
    void endFrame();
    size_t cachedPictures() const { return images_.size() + texts_.size() + shapes_.size() + veils_.size() + baked_.size(); }

private:
    struct Picture {
        TexturePtr texture;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
        bool failed = false;
    };

    void draw(const DisplayObject& object, const Affine& parent, double parentAlpha);
    // A translucent box over the whole output (a pop-up's or the tutorial's backdrop) hides a
    // screen that mostly stands still, and blending it costs more than the rest of the frame.
    // Once what it covers and it itself have held for two frames, a picture of the output
    // right after it is kept; while they hold, a frame starts from that picture and draws only
    // what lies above the backdrop.
    void reuseBackdrop(const Display& display);
    void keepBackdrop();
    bool coversOutput(const Bounds& local) const;
    void visit(const Group& group) override;
    void visit(const Container& container) override;
    void visit(const Rect& rect) override;
    void visit(const RoundedRect& rect) override;
    void visit(const Line& line) override;
    void visit(const Image& image) override;
    void visit(const Text& text) override;

    void fillBox(const Bounds& local, Color color);
    void fillPolygon(const Quad& local, Color color);
    // A large translucent upright fill (a pop-up's backdrop, say), drawn as an opaque picture
    // of the colour copied under the fill's alpha. The software renderer blends a plain fill
    // one pixel at a time, but such a copy two at once: a full-screen backdrop costs half as
    // much (1.7 ms against 0.85 ms at 640 x 1136). False when no picture could be made.
    bool drawVeil(const SDL_FRect& box, SDL_Color color);
    // Four corners in the object's own units, through the current transform; a texture
    // spans them whole.
    void drawQuad(const Quad& local, SDL_Color color, SDL_Texture* texture);
    void drawPicture(const Picture& picture, const Bounds& local, Color tint);
    // An upright picture drawn scaled or tinted, from a copy resized to the pixels it covers
    // and tinted, made once from the picture's source (remake) when it has been drawn so in two
    // frames running: the software renderer resizes a picture in every frame it draws it
    // scaled, and blends a tinted or faded one at half the speed of a plain one (a settings
    // row's faded bar: 0.42 ms a frame scaled, 0.17 ms baked; the game's texts and rounded
    // boxes are white pictures tinted). source names the picture. False when it is drawn as
    // it is.
    bool drawBaked(const std::string& source, const Picture& picture, const Bounds& local, Color tint,
                   const std::function<SurfacePtr()>& remake);
    void strokeBox(const Bounds& outline, double width, Color color);
    // The cached picture under key, made (once) by make() when missing. Keys are the objects'
    // own (images, texts) or the shape's numbers: looking one up each frame costs no string.
    struct ShapeKey {
        bool outline;
        int width, height;
        long long radius, stroke;  // thousandths of a pixel
        bool operator==(const ShapeKey&) const = default;
    };
    struct ShapeKeyHash {
        size_t operator()(const ShapeKey& key) const;
    };
    template <class Cache, class Key, class Make>
    const Picture* picture(Cache& cache, const Key& key, Make&& make);
    Picture makePicture(SurfacePtr surface) const;
    // The filled rounded box of that many pixels; a radius of 0 is the square box that turned
    // rectangles are drawn with.
    const Picture* roundedMask(int width, int height, double radius);
    SDL_Color toSdl(Color c) const;
    // True when a box of the current object, through the current transform, lies wholly
    // outside the clip: nothing of it would show, so it is not drawn (the rows of a long
    // scrolled list, for instance).
    bool clippedAway(const Bounds& local) const;
    std::optional<SDL_Rect> pushClip(const Bounds& pixels);
    void popClip(const std::optional<SDL_Rect>& previous);

    SDL_Renderer* target_;
    FontRegistry& fonts_;
    std::unordered_map<std::string, Picture> images_, texts_;
    std::unordered_map<ShapeKey, Picture, ShapeKeyHash> shapes_;
    struct BakedKey {
        std::string source;
        int width, height;
        uint32_t tint;  // alpha, red, green, blue
        bool operator==(const BakedKey&) const = default;
    };
    struct BakedKeyHash {
        size_t operator()(const BakedKey& key) const;
    };
    std::unordered_map<BakedKey, Picture, BakedKeyHash> baked_;
    // Veils by pixel size and colour, packed into one number.
    std::unordered_map<uint64_t, Picture> veils_;
    uint64_t frame_ = 0;
    struct Backdrop {
        const Rect* object = nullptr;  // compared, never followed: the object may be gone
        uint64_t signature = 0;        // of what is drawn up to and including it
        bool seen = false;
        TexturePtr picture;
        int width = 0, height = 0;
    };
    Backdrop backdrop_;
    bool captureBackdrop_ = false;
    const Rect* lastVeil_ = nullptr;  // the topmost backdrop drawn so far in this frame
    const DisplayObject* skipUntil_ = nullptr;
    // The walk's state: the current object's transform to pixels and its accumulated alpha.
    Affine matrix_;
    double alpha_ = 1;
    std::optional<SDL_Rect> clip_;
};

}  // namespace engine::sdl
