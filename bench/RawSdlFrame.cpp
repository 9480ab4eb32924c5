/*
 * Flattens a display tree into a list of draw calls once, then replays that list for each frame.
 * The constructor walks the tree depth first through collect(), which hands each drawable object
 * to add() with its bounds, colour and cached texture, so the order of ops_ is the painting order.
 * draw() sends upright ops straight to plain() and places the turning group's parts from the angle
 * it is given. After construction only the turning group's x and y are still read from the scene,
 * so other later changes do not show. Ops hold bare pointers to textures that pictures_ owns.
 */
#include "RawSdlFrame.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/sdl/ShapeMasks.h"

namespace bench {

using namespace engine;

// Owns the texture, which is two pixels wider and higher than width and height: a 36 x 36 picture
// sits in a 38 x 38 texture.
struct RawSdlFrame::Picture {
    sdl::TexturePtr texture;
    int width = 0, height = 0;  // without the clear frame
};

// One draw call. Ops of the turning tile keep what it takes to work their box out each frame.
struct RawSdlFrame::Op {
    SDL_Texture* texture = nullptr;  // null: a filled box
    SDL_Color color{};
    SDL_Rect inside{};               // the picture without its clear frame
    SDL_FRect box{};                 // in pixels
    bool turns = false;
    Bounds local{};                  // own units, for the turning tile's parts
    Point offset{};                  // the part's place in the tile
    SDL_Texture* turnedTexture = nullptr;  // what a turned filled box is drawn with
    // Local units covered by one picture pixel, which is how wide the clear frame is when the part
    // is turned. Stays 0 for filled boxes, whose value draw() works out from their bounds.
    double unitsPerPixelX = 0, unitsPerPixelY = 0;
};

namespace {

// Clamps before rounding, so a channel above 1 gives 255 instead of wrapping round. An alpha of
// 0.01 gives 3 and is still drawn; below about 0.002 it becomes 0 and add() drops the object.
Uint8 byte(double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

SDL_FRect toRect(const Bounds& b) {
    return {static_cast<float>(b.xMin), static_cast<float>(b.yMin), static_cast<float>(b.width()),
            static_cast<float>(b.height())};
}

// Reached from the constructor only, so a scene that cannot be matched leaves no baseline object
// to time.
[[noreturn]] void unsupported(const char* what) { throw std::logic_error(std::string("raw SDL frame: ") + what); }

// Cache key from the size and radius in pixels: shapes of equal size share one mask texture and
// differ just by the colour set when they are drawn.
std::string mask(int w, int h, double radius) {
    return "mask|" + std::to_string(w) + "|" + std::to_string(h) + "|" + std::to_string(radius);
}

}  // namespace

RawSdlFrame::RawSdlFrame(const Display& display, sdl::FontRegistry& fonts, const Group& turning, int width,
                         int height)
    : canvas_(width, height, false), fonts_(fonts), turning_(turning), scale_(fonts.scaleFactor()) {
    // Filled boxes need this for their alpha to count, as SDL's default for fills is to overwrite.
    SDL_SetRenderDrawBlendMode(canvas_.renderer(), SDL_BLENDMODE_BLEND);
    const Color bg = display.backgroundColor;
    background_ = {byte(bg.r), byte(bg.g), byte(bg.b), 255};
    const Letterbox box = Letterbox::fit(display.area(), width, height);
    area_ = {static_cast<int>(std::floor(box.offsetX)), static_cast<int>(std::floor(box.offsetY)),
             static_cast<int>(std::ceil(display.contentWidth() * box.scale)),
             static_cast<int>(std::ceil(display.contentHeight() * box.scale))};
    // The letterbox transform is the root matrix, so the boxes worked out below it are already in
    // screen pixels.
    collect(display.stage(), box.transform(), 1, nullptr);
}

// Defined here because the header only declares Picture and Op, and destroying their containers
// needs the full types.
RawSdlFrame::~RawSdlFrame() = default;

// Calls make only when the key is new. The result stays valid as long as this object, since
// pictures_ never drops an entry.
const RawSdlFrame::Picture* RawSdlFrame::picture(const std::string& key, const std::function<sdl::SurfacePtr()>& make) {
    if (const auto it = pictures_.find(key); it != pictures_.end()) return it->second.get();
    sdl::SurfacePtr surface = make();
    if (!surface) unsupported("a picture could not be made");
    // The same clear white frame as the engine's pictures, so that edges filter alike.
    sdl::SurfacePtr framed(SDL_CreateRGBSurfaceWithFormat(0, surface->w + 2, surface->h + 2, 32, SDL_PIXELFORMAT_ARGB8888));
    // Clear white and not clear black, so that linear filtering at an edge fades the alpha without
    // darkening the colour.
    SDL_FillRect(framed.get(), nullptr, 0x00FFFFFFu);
    // Copies the alpha as it is; blending onto the clear frame would alter the half-clear edge
    // pixels.
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    SDL_Rect at{1, 1, surface->w, surface->h};
    SDL_BlitSurface(surface.get(), nullptr, framed.get(), &at);
    auto p = std::make_unique<Picture>();
    p->texture.reset(SDL_CreateTextureFromSurface(canvas_.renderer(), framed.get()));
    SDL_SetTextureBlendMode(p->texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(p->texture.get(), SDL_ScaleModeLinear);
    p->width = surface->w;
    p->height = surface->h;
    return (pictures_[key] = std::move(p)).get();
}

void RawSdlFrame::collect(const DisplayObject& object, const Affine& parent, double parentAlpha,
                          const Group* turningParent) {
    // Comes before the checks, so a hidden object and its whole subtree are skipped even if they
    // hold something unsupported.
    if (!object.isVisible || object.alpha <= 0) return;
    if (object.xScale != 1 || object.yScale != 1) unsupported("a scaled object");
    if (object.rotation != 0 && &object != &turning_) unsupported("a turned object");
    const Affine matrix = parent * object.localTransform();
    // Alpha multiplies down the tree: a group at 0.5 holding a fill of alpha 0.4 gives 0.2, which
    // byte() turns into 51.
    const double alpha = parentAlpha * std::min(1.0, object.alpha);
    const auto color = [&](Color c) { return SDL_Color{byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha)}; };
    if (dynamic_cast<const Container*>(&object)) unsupported("a clipping container");
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        // Passing the turning group down marks the ops of everything below it; other groups hand
        // on what they were given.
        const Group* turns = group == &turning_ ? group : turningParent;
        // The turning group is drawn upright here: its parts turn each frame in draw().
        const Affine at = group == &turning_ ? parent * Affine::translation(group->x, group->y) : matrix;
        for (const auto& child : group->children()) collect(*child, at, alpha, turns);
    } else if (const auto* rounded = dynamic_cast<const RoundedRect*>(&object)) {
        if (rounded->stroke.a > 0) unsupported("a stroke");
        // The mask is made at its final pixel size, so upright it is not stretched. At a scale_ of
        // 2, a 40 x 36 body with radius 3 gets an 80 x 72 mask with radius 6.
        const int w = static_cast<int>(std::lround(rounded->width * scale_));
        const int h = static_cast<int>(std::lround(rounded->height * scale_));
        const double radius = rounded->cornerRadius * scale_;
        add(object, rounded->localBounds(), color(rounded->fill),
            picture(mask(w, h, radius), [&] { return sdl::roundedRectMask(w, h, radius); }), matrix, turningParent);
    } else if (const auto* rect = dynamic_cast<const Rect*>(&object)) {
        if (rect->stroke.a > 0) unsupported("a stroke");
        add(object, rect->localBounds(), color(rect->fill), nullptr, matrix, turningParent);
        if (turningParent) {  // turned, the engine draws a box as a picture of one
            // At least one pixel each way, so a very thin box still has a mask to draw.
            const int w = std::max(1, static_cast<int>(std::lround(rect->localBounds().width() * scale_)));
            const int h = std::max(1, static_cast<int>(std::lround(rect->localBounds().height() * scale_)));
            ops_.back().turnedTexture = picture(mask(w, h, 0), [&] { return sdl::roundedRectMask(w, h, 0); })->texture.get();
        }
    } else if (const auto* line = dynamic_cast<const Line*>(&object)) {
        if (line->points.size() != 2 || line->points[0].y != line->points[1].y) unsupported("a line that is not level");
        // A level line is drawn as a filled box, half the stroke above and half below its points.
        const double half = line->strokeWidth / 2;
        const Point a = line->points[0], b = line->points[1];
        add(object, Bounds::of(a.x, a.y - half, b.x, b.y + half), color(line->stroke), nullptr, matrix, turningParent);
    } else if (const auto* image = dynamic_cast<const Image*>(&object)) {
        add(object, image->localBounds(), color(image->fill),
            picture(image->file().string(), [&] { return sdl::SurfacePtr(IMG_Load(image->file().c_str())); }), matrix,
            turningParent);
    } else if (const auto* text = dynamic_cast<const Text*>(&object)) {
        const std::string key = text->font() + "|" + std::to_string(text->fontSize()) + "|" + text->text();
        const Picture* p = picture(key, [&] { return fonts_.render(*text); });
        const Bounds b = text->localBounds();
        // The size comes from the rendered picture, not from the text's bounds, so one picture
        // pixel covers one screen pixel: 51 pixels at a scale_ of 2 make 25.5 units.
        add(object, {b.xMin, b.yMin, b.xMin + p->width / scale_, b.yMin + p->height / scale_}, color(text->fill), p,
            matrix, turningParent);
    } else {
        unsupported("an object of another kind");
    }
}

void RawSdlFrame::add(const DisplayObject& object, const Bounds& local, SDL_Color color, const Picture* picture,
                      const Affine& matrix, const Group* turningParent) {
    if (color.a == 0) return;  // the engine skips clear fills too
    Op op;
    op.texture = picture ? picture->texture.get() : nullptr;
    op.color = color;
    if (picture) {
        op.inside = {1, 1, picture->width, picture->height};
        op.unitsPerPixelX = local.width() / picture->width;
        op.unitsPerPixelY = local.height() / picture->height;
    }
    op.box = toRect(matrix.applyToBounds(local));
    op.turns = turningParent != nullptr;
    op.local = local;
    // The part's place within its own parent, which draw() takes as its place in the tile; this
    // holds for direct children of the turning group.
    op.offset = {object.x, object.y};
    ops_.push_back(op);
}

void RawSdlFrame::plain(const Op& op, const SDL_FRect& box) const {
    SDL_Renderer* r = canvas_.renderer();
    if (op.texture) {
        // Colour and alpha are state of the texture, and several ops may share one, so both are
        // set before every copy.
        SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
        SDL_SetTextureAlphaMod(op.texture, op.color.a);
        SDL_RenderCopyF(r, op.texture, &op.inside, &box);
    } else {
        SDL_SetRenderDrawColor(r, op.color.r, op.color.g, op.color.b, op.color.a);
        SDL_RenderFillRectF(r, &box);
    }
}

void RawSdlFrame::draw(double degrees) {
    SDL_Renderer* r = canvas_.renderer();
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, background_.r, background_.g, background_.b, 255);
    SDL_RenderClear(r);
    SDL_RenderSetClipRect(r, &area_);
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    // With y pointing down, a positive angle turns clockwise, as in SDL_RenderCopyExF: at 90
    // degrees an offset of (0, 19) becomes (-19, 0).
    const double cs = std::cos(radians), sn = std::sin(radians);
    // Counts on the tile's parents adding no offset of their own, as only its own x and y are
    // used.
    const Point tile{turning_.x * scale_, turning_.y * scale_};
    for (const Op& op : ops_) {
        if (!op.turns) {
            plain(op, op.box);
            continue;
        }
        // The part's origin, turned about the tile's.
        const Point origin{tile.x + (cs * op.offset.x - sn * op.offset.y) * scale_,
                           tile.y + (sn * op.offset.x + cs * op.offset.y) * scale_};
        // Upright, the parts go through the same plain calls as the rest, without the clear frame.
        if (degrees == 0) {
            plain(op, {static_cast<float>(origin.x + op.local.xMin * scale_),
                       static_cast<float>(origin.y + op.local.yMin * scale_),
                       static_cast<float>(op.local.width() * scale_), static_cast<float>(op.local.height() * scale_)});
            continue;
        }
        // SDL_RenderFillRectF cannot turn a box, so a filled one is drawn with its mask.
        SDL_Texture* texture = op.texture ? op.texture : op.turnedTexture;
        // Turned, the picture is drawn with its clear frame, one picture pixel around it.
        const double fx = op.texture ? op.unitsPerPixelX : op.local.width() / std::max(1L, std::lround(op.local.width() * scale_));
        // Rounds as collect() did for the mask, so the frame is one mask pixel wide. At a scale_
        // of 2, a 40 x 2 box has an 80 x 4 mask and grows by 0.5 units on each side to 82 x 6
        // pixels, the size of the framed texture.
        const double fy = op.texture ? op.unitsPerPixelY : op.local.height() / std::max(1L, std::lround(op.local.height() * scale_));
        const Bounds framed{op.local.xMin - fx, op.local.yMin - fy, op.local.xMax + fx, op.local.yMax + fy};
        const SDL_FRect box{static_cast<float>(origin.x + framed.xMin * scale_),
                            static_cast<float>(origin.y + framed.yMin * scale_),
                            static_cast<float>(framed.width() * scale_), static_cast<float>(framed.height() * scale_)};
        // The pivot is counted from the box's top left corner and falls on the part's origin. That
        // point has already been moved round the tile, so this turn adds just the part's own spin.
        const SDL_FPoint centre{static_cast<float>(-framed.xMin * scale_), static_cast<float>(-framed.yMin * scale_)};
        SDL_SetTextureColorMod(texture, op.color.r, op.color.g, op.color.b);
        SDL_SetTextureAlphaMod(texture, op.color.a);
        SDL_RenderCopyExF(r, texture, nullptr, &box, degrees, &centre, SDL_FLIP_NONE);
    }
    SDL_RenderSetClipRect(r, nullptr);
}

long differentPixels(SDL_Surface* a, SDL_Surface* b, int tolerance) {
    // Surfaces of different size count as wholly different, which also keeps the loop from reading
    // outside b.
    if (a->w != b->w || a->h != b->h) return static_cast<long>(a->w) * a->h;
    long count = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            const unsigned pa = sdl::pixelRgb(a, x, y), pb = sdl::pixelRgb(b, x, y);
            for (int shift : {0, 8, 16})
                if (std::abs(static_cast<int>((pa >> shift) & 255) - static_cast<int>((pb >> shift) & 255)) > tolerance) {
                    // A pixel counts once however many channels differ. With a tolerance of 2, a
                    // difference of 2 passes and 3 counts.
                    ++count;
                    break;
                }
        }
    return count;
}

}  // namespace bench
