#include "engine/sdl/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <type_traits>

#include "engine/display/DrawSignature.h"
#include "engine/sdl/ShapeMasks.h"

namespace engine::sdl {
namespace {

constexpr uint64_t kStaleFrames = 300;  // six seconds at 50 frames per second
// A translucent fill of at least this many pixels is drawn as a veil (see drawVeil).
constexpr int kVeilPixels = 128 * 128;

Uint8 byte(double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

// The whole pixels SDL's software renderer gives a box drawn at r: it cuts the fractions off,
// so a copy drawn at these pixels lands where the box itself would.
SDL_Rect pixelRect(const SDL_FRect& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

SDL_FRect toRect(const Bounds& b) {
    return {static_cast<float>(b.xMin), static_cast<float>(b.yMin), static_cast<float>(b.width()),
            static_cast<float>(b.height())};
}

SDL_Rect toClip(const Bounds& b) {
    const int x0 = static_cast<int>(std::floor(b.xMin)), y0 = static_cast<int>(std::floor(b.yMin));
    const int x1 = static_cast<int>(std::ceil(b.xMax)), y1 = static_cast<int>(std::ceil(b.yMax));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

long long thousandths(double v) { return std::llround(v * 1000); }

// A transform that is a rotation of a scaled box (no skew, no mirror), taken apart.
struct Turn {
    double scaleX, scaleY, degrees;
};
std::optional<Turn> asTurn(const Affine& m) {
    const double dot = m.a * m.c + m.b * m.d;
    const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    if (sx <= 0 || sy <= 0 || std::abs(dot) > 1e-6 * sx * sy || m.determinant() <= 0) return std::nullopt;
    return Turn{sx, sy, std::atan2(m.b, m.a) * 180.0 / 3.14159265358979323846};
}

// Display objects sit wherever the heap put them, and by the next frame the drawing has pushed
// them out of the caches: reading each from memory as the walk reaches it costs a tenth as much
// as drawing it. Asking for the next sibling while this one is drawn hides that wait.
void prefetch(const DisplayObject& object) {
    constexpr size_t kBytes = sizeof(Text);  // the largest of the objects drawn
    const char* at = reinterpret_cast<const char*>(&object);
    for (size_t offset = 0; offset < kBytes; offset += 64) __builtin_prefetch(at + offset);
}

// The corners of a box, clockwise from the top left.
Quad cornersOf(const Bounds& b) { return {{{b.xMin, b.yMin}, {b.xMax, b.yMin}, {b.xMax, b.yMax}, {b.xMin, b.yMax}}}; }

}  // namespace

Renderer::Renderer(SDL_Renderer* target, FontRegistry& fonts) : target_(target), fonts_(fonts) {
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() = default;

SDL_Color Renderer::toSdl(Color c) const { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha_)}; }

void Renderer::drawDisplay(const Display& display, const Letterbox& box) {
    const Color bg = display.backgroundColor;
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawColor(target_, byte(bg.r), byte(bg.g), byte(bg.b), 255);
    SDL_RenderClear(target_);
    const Bounds area{box.offsetX, box.offsetY, box.offsetX + display.contentWidth() * box.scale,
                      box.offsetY + display.contentHeight() * box.scale};
    clip_.reset();
    reuseBackdrop(display);
    const auto previous = pushClip(area);
    draw(display.stage(), box.transform(), 1);
    popClip(previous);
    if (skipUntil_) {  // the backdrop was not met after all: its picture cannot be trusted
        skipUntil_ = nullptr;
        lastVeil_ = nullptr;
    }
    // The topmost backdrop of this frame is the one watched from the next frame on.
    if (lastVeil_ != backdrop_.object) {
        backdrop_ = Backdrop{};
        backdrop_.object = lastVeil_;
    }
    lastVeil_ = nullptr;
}

void Renderer::reuseBackdrop(const Display& display) {
    captureBackdrop_ = false;
    if (!backdrop_.object) return;
    const auto signature = drawSignatureThrough(display, backdrop_.object);
    if (!signature) {
        backdrop_ = Backdrop{};
        return;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(target_, &w, &h);
    if (backdrop_.picture && *signature == backdrop_.signature && w == backdrop_.width && h == backdrop_.height) {
        SDL_RenderCopy(target_, backdrop_.picture.get(), nullptr, nullptr);
        skipUntil_ = backdrop_.object;
        return;
    }
    backdrop_.picture.reset();
    // Kept only once it has held for two frames running: under a moving screen, keeping a
    // picture every frame would cost more than it saves.
    captureBackdrop_ = backdrop_.seen && *signature == backdrop_.signature;
    backdrop_.signature = *signature;
    backdrop_.seen = true;
}

void Renderer::keepBackdrop() {
    captureBackdrop_ = false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(target_, &w, &h);
    SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888));
    if (!pixels || SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_RGB888, pixels->pixels, pixels->pitch) != 0)
        return;
    backdrop_.picture.reset(SDL_CreateTextureFromSurface(target_, pixels.get()));
    if (!backdrop_.picture) return;
    SDL_SetTextureBlendMode(backdrop_.picture.get(), SDL_BLENDMODE_NONE);
    backdrop_.width = w;
    backdrop_.height = h;
}

void Renderer::drawObject(const DisplayObject& object, const Affine& parentToPixels) {
    clip_.reset();
    SDL_RenderSetClipRect(target_, nullptr);
    draw(object, parentToPixels, 1);
}

void Renderer::endFrame() {
    ++frame_;
    if (frame_ % 50 != 0) return;
    const auto stale = [this](const auto& entry) { return entry.second.lastUsed + kStaleFrames < frame_; };
    std::erase_if(images_, stale);
    std::erase_if(texts_, stale);
    std::erase_if(shapes_, stale);
    std::erase_if(veils_, stale);
    std::erase_if(baked_, stale);
}

void Renderer::draw(const DisplayObject& object, const Affine& parent, double parentAlpha) {
    if (!object.isVisible || object.alpha <= 0) return;
    if (skipUntil_) {  // the backdrop's picture already holds this object
        if (&object == skipUntil_) {
            skipUntil_ = nullptr;
            lastVeil_ = backdrop_.object;
            return;
        }
        if (!dynamic_cast<const Group*>(&object)) return;
    }
    const Affine savedMatrix = matrix_;
    const double savedAlpha = alpha_;
    matrix_ = parent * object.localTransform();
    alpha_ = parentAlpha * std::min(1.0, object.alpha);
    object.accept(*this);
    matrix_ = savedMatrix;
    alpha_ = savedAlpha;
}

void Renderer::visit(const Group& group) {
    const Affine m = matrix_;
    const double a = alpha_;
    const auto& children = group.children();
    for (size_t i = 0; i < children.size(); ++i) {
        if (i + 1 < children.size()) prefetch(*children[i + 1]);
        draw(*children[i], m, a);
    }
}

std::optional<SDL_Rect> Renderer::pushClip(const Bounds& pixels) {
    const auto previous = clip_;
    SDL_Rect rect = toClip(pixels);
    if (previous) {
        SDL_Rect both;
        if (!SDL_IntersectRect(&rect, &*previous, &both)) both = {rect.x, rect.y, 0, 0};
        rect = both;
    }
    clip_ = rect;
    SDL_RenderSetClipRect(target_, &rect);
    return previous;
}

bool Renderer::clippedAway(const Bounds& local) const {
    if (!clip_ || local.isEmpty()) return false;
    const Bounds b = matrix_.applyToBounds(local);
    constexpr double margin = 1;  // a filtered edge may reach one pixel further
    return b.xMax + margin < clip_->x || b.yMax + margin < clip_->y || b.xMin - margin > clip_->x + clip_->w ||
           b.yMin - margin > clip_->y + clip_->h;
}

void Renderer::popClip(const std::optional<SDL_Rect>& previous) {
    clip_ = previous;
    SDL_RenderSetClipRect(target_, previous ? &*previous : nullptr);
}

void Renderer::visit(const Container& container) {
    const auto previous = pushClip(matrix_.applyToBounds(container.clipBox()));
    if (clip_->w > 0 && clip_->h > 0) visit(static_cast<const Group&>(container));
    popClip(previous);
}

void Renderer::fillBox(const Bounds& local, Color color) {
    const SDL_Color c = toSdl(color);
    if (c.a == 0 || local.isEmpty()) return;
    if (matrix_.isAxisAligned()) {
        const SDL_FRect r = toRect(matrix_.applyToBounds(local));
        if (c.a < 255 && r.w * r.h >= kVeilPixels && drawVeil(r, c)) return;
        SDL_SetRenderDrawColor(target_, c.r, c.g, c.b, c.a);
        // An opaque fill covers what is below it whatever the blending: copying its colour
        // gives the same pixels, without the software renderer's blend of every pixel.
        if (c.a == 255) SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(target_, &r);
        if (c.a == 255) SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
        return;
    }
    if (asTurn(matrix_)) {  // turned: a picture of the box, turned by SDL, has smooth edges
        const double s = fonts_.scaleFactor();
        const int w = std::max(1, static_cast<int>(std::lround(local.width() * s)));
        const int h = std::max(1, static_cast<int>(std::lround(local.height() * s)));
        if (const Picture* p = roundedMask(w, h, 0)) {
            drawPicture(*p, local, color);
            return;
        }
    }
    fillPolygon(cornersOf(local), color);
}

bool Renderer::drawVeil(const SDL_FRect& box, SDL_Color color) {
    const SDL_Rect at = pixelRect(box);
    if (at.w <= 0 || at.h <= 0 || at.w >= 1 << 16 || at.h >= 1 << 16) return false;
    const uint64_t key = static_cast<uint64_t>(at.w) << 48 | static_cast<uint64_t>(at.h) << 32 |
                         static_cast<uint64_t>(color.r) << 16 | static_cast<uint64_t>(color.g) << 8 | color.b;
    const Picture* p = picture(veils_, key, [&] {
        Picture made;
        SurfacePtr solid(SDL_CreateRGBSurfaceWithFormat(0, at.w, at.h, 32, SDL_PIXELFORMAT_RGB888));
        if (!solid) return made;
        SDL_FillRect(solid.get(), nullptr, SDL_MapRGB(solid->format, color.r, color.g, color.b));
        made.texture.reset(SDL_CreateTextureFromSurface(target_, solid.get()));
        if (made.texture) SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
        made.width = at.w;
        made.height = at.h;
        return made;
    });
    if (!p) return false;
    SDL_SetTextureAlphaMod(p->texture.get(), color.a);
    SDL_RenderCopy(target_, p->texture.get(), nullptr, &at);
    return true;
}

void Renderer::fillPolygon(const Quad& local, Color color) {
    const SDL_Color c = toSdl(color);
    if (c.a == 0) return;
    drawQuad(local, c, nullptr);
}

void Renderer::drawQuad(const Quad& local, SDL_Color color, SDL_Texture* texture) {
    static constexpr SDL_FPoint kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        const Point p = matrix_.apply(local[i]);
        v[i] = {{static_cast<float>(p.x), static_cast<float>(p.y)}, color, kUv[i]};
    }
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(target_, texture, v, 4, kQuad, 6);
}

void Renderer::drawPicture(const Picture& picture, const Bounds& local, Color tint) {
    const SDL_Color c = toSdl(tint);
    if (c.a == 0 || !picture.texture || local.isEmpty()) return;
    SDL_Texture* tex = picture.texture.get();
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    if (matrix_.isAxisAligned()) {
        const SDL_Rect inside{1, 1, picture.width, picture.height};  // without the clear frame
        const SDL_FRect r = toRect(matrix_.applyToBounds(local));
        SDL_RenderCopyF(target_, tex, &inside, &r);
        return;
    }
    // Turned: draw the frame too, one picture pixel wide in the object's units.
    const double fx = local.width() / picture.width, fy = local.height() / picture.height;
    const Bounds framed{local.xMin - fx, local.yMin - fy, local.xMax + fx, local.yMax + fy};
    if (const auto turn = asTurn(matrix_)) {
        // SDL turns an upright box about a centre: the object's own origin.
        const Point origin = matrix_.apply({0, 0});
        const SDL_FRect r{static_cast<float>(origin.x + framed.xMin * turn->scaleX),
                          static_cast<float>(origin.y + framed.yMin * turn->scaleY),
                          static_cast<float>(framed.width() * turn->scaleX),
                          static_cast<float>(framed.height() * turn->scaleY)};
        const SDL_FPoint centre{static_cast<float>(-framed.xMin * turn->scaleX),
                                static_cast<float>(-framed.yMin * turn->scaleY)};
        SDL_RenderCopyExF(target_, tex, nullptr, &r, turn->degrees, &centre, SDL_FLIP_NONE);
        return;
    }
    SDL_SetTextureColorMod(tex, 255, 255, 255);  // the vertices carry the tint
    SDL_SetTextureAlphaMod(tex, 255);
    drawQuad(cornersOf(framed), c, tex);
}

void Renderer::strokeBox(const Bounds& b, double width, Color color) {
    if (width <= 0) return;
    const double h = width / 2;
    fillBox({b.xMin - h, b.yMin - h, b.xMax + h, b.yMin + h}, color);  // top
    fillBox({b.xMin - h, b.yMax - h, b.xMax + h, b.yMax + h}, color);  // bottom
    fillBox({b.xMin - h, b.yMin + h, b.xMin + h, b.yMax - h}, color);  // left
    fillBox({b.xMax - h, b.yMin + h, b.xMax + h, b.yMax - h}, color);  // right
}

Renderer::Picture Renderer::makePicture(SurfacePtr surface) const {
    Picture p;
    if (!surface) return p;
    // One clear pixel around the picture, so that a turned or scaled picture's edges blend
    // into what is behind it instead of ending in a hard step. Clear white, not clear black:
    // filtering mixes the frame's colour into the edge, and the game's pictures, masks and
    // texts are white pictures tinted.
    SurfacePtr framed(SDL_CreateRGBSurfaceWithFormat(0, surface->w + 2, surface->h + 2, 32, SDL_PIXELFORMAT_ARGB8888));
    if (framed) {
        SDL_FillRect(framed.get(), nullptr, 0x00FFFFFFu);
        SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
        SDL_Rect at{1, 1, surface->w, surface->h};
        SDL_BlitSurface(surface.get(), nullptr, framed.get(), &at);
        p.texture.reset(SDL_CreateTextureFromSurface(target_, framed.get()));
    }
    p.width = surface->w;
    p.height = surface->h;
    if (p.texture) {
        SDL_SetTextureBlendMode(p.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(p.texture.get(), SDL_ScaleModeLinear);
    }
    return p;
}

template <class Cache, class Key, class Make>
const Renderer::Picture* Renderer::picture(Cache& cache, const Key& key, Make&& make) {
    auto it = cache.find(key);
    if (it == cache.end()) {  // a failure is kept too: no retry every frame
        if constexpr (std::is_same_v<std::invoke_result_t<Make>, Picture>)
            it = cache.emplace(key, make()).first;
        else
            it = cache.emplace(key, makePicture(make())).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
}

size_t Renderer::ShapeKeyHash::operator()(const ShapeKey& k) const {
    size_t h = std::hash<long long>{}(k.radius);
    for (long long v : {static_cast<long long>(k.outline), static_cast<long long>(k.width),
                        static_cast<long long>(k.height), k.stroke})
        h = h * 1000003u ^ std::hash<long long>{}(v);
    return h;
}

const Renderer::Picture* Renderer::roundedMask(int width, int height, double radius) {
    return picture(shapes_, ShapeKey{false, width, height, thousandths(radius), 0},
                   [&] { return roundedRectMask(width, height, radius); });
}

void Renderer::visit(const Rect& rect) {
    const Bounds box = rect.localBounds();
    fillBox(box, rect.fill);
    if (rect.stroke.a > 0) strokeBox(box, rect.strokeWidth, rect.stroke);
    if (coversOutput(box) && toSdl(rect.fill).a < 255) {
        lastVeil_ = &rect;
        if (&rect == backdrop_.object && captureBackdrop_) keepBackdrop();
    }
}

bool Renderer::coversOutput(const Bounds& local) const {
    if (!matrix_.isAxisAligned()) return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(target_, &w, &h);
    const Bounds b = matrix_.applyToBounds(local);
    return b.xMin <= 0 && b.yMin <= 0 && b.xMax >= w && b.yMax >= h;
}

void Renderer::visit(const RoundedRect& rect) {
    const double s = fonts_.scaleFactor();
    const int w = static_cast<int>(std::lround(rect.width * s));
    const int h = static_cast<int>(std::lround(rect.height * s));
    const double r = rect.cornerRadius * s;
    const Bounds box = rect.localBounds();
    if (rect.fill.a > 0)
        if (const Picture* p = roundedMask(w, h, r)) {
            const std::string source = "rounded:" + std::to_string(w) + "x" + std::to_string(h) + ":" +
                                       std::to_string(thousandths(r));
            if (!drawBaked(source, *p, box, rect.fill, [&] { return roundedRectMask(w, h, r); }))
                drawPicture(*p, box, rect.fill);
        }
    if (rect.stroke.a > 0 && rect.strokeWidth > 0) {
        const double sw = rect.strokeWidth * s;
        const ShapeKey key{true, w, h, thousandths(r), thousandths(sw)};
        if (const Picture* p = picture(shapes_, key, [&] { return roundedRectOutlineMask(w, h, r, sw); })) {
            // The outline's picture is rounded up to whole pixels around the box.
            const double grow = rect.strokeWidth / 2;
            const Bounds outer{box.xMin - grow, box.yMin - grow, box.xMin - grow + p->width / s,
                               box.yMin - grow + p->height / s};
            const std::string source = "outline:" + std::to_string(w) + "x" + std::to_string(h) + ":" +
                                       std::to_string(key.radius) + ":" + std::to_string(key.stroke);
            if (!drawBaked(source, *p, outer, rect.stroke, [&] { return roundedRectOutlineMask(w, h, r, sw); }))
                drawPicture(*p, outer, rect.stroke);
        }
    }
}

void Renderer::visit(const Line& line) {
    if (line.points.size() < 2 || line.strokeWidth <= 0) return;
    const double h = line.strokeWidth / 2;
    for (size_t i = 0; i + 1 < line.points.size(); ++i) {
        const Point a = line.points[i], b = line.points[i + 1];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        if (len <= 0) continue;
        if (a.y == b.y || a.x == b.x) {  // upright: a plain box
            const Bounds box = a.y == b.y ? Bounds::of(a.x, a.y - h, b.x, b.y + h) : Bounds::of(a.x - h, a.y, b.x + h, b.y);
            fillBox(box, line.stroke);
            continue;
        }
        const double nx = -(b.y - a.y) / len * h, ny = (b.x - a.x) / len * h;
        const Quad quad{{{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}};
        fillPolygon(quad, line.stroke);
    }
}

namespace {

SurfacePtr loadImage(const Image& image) {
    if (const auto& png = image.png()) {
        SurfacePtr s(IMG_Load_RW(SDL_RWFromConstMem(png->data(), static_cast<int>(png->size())), 1));
        if (!s) std::fprintf(stderr, "quorvane: cannot decode a picture: %s\n", IMG_GetError());
        return s;
    }
    SurfacePtr s(IMG_Load(image.file().string().c_str()));
    if (!s) std::fprintf(stderr, "quorvane: cannot read the picture %s: %s\n", image.file().string().c_str(), IMG_GetError());
    return s;
}

// The picture smoothly resized to width x height pixels and tinted.
SurfacePtr bakedCopy(SurfacePtr source, int width, int height, SDL_Color tint) {
    if (!source) return nullptr;
    SurfacePtr argb(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!argb || !out || SDL_SoftStretchLinear(argb.get(), nullptr, out.get(), nullptr) != 0) return nullptr;
    const auto times = [](uint32_t channel, uint32_t by) { return (channel * by + 127) / 255; };
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            row[x] = times(p >> 24, tint.a) << 24 | times(p >> 16 & 0xFF, tint.r) << 16 |
                     times(p >> 8 & 0xFF, tint.g) << 8 | times(p & 0xFF, tint.b);
        }
    }
    return out;
}

}  // namespace

size_t Renderer::BakedKeyHash::operator()(const BakedKey& k) const {
    return std::hash<std::string>{}(k.source) ^
           ((static_cast<size_t>(k.width) * 1000003u + static_cast<size_t>(k.height)) * 1000003u + k.tint);
}

void Renderer::visit(const Image& image) {
    if (clippedAway(image.localBounds())) return;
    const Picture* p = picture(images_, image.cacheKey(), [&] { return loadImage(image); });
    if (p && !drawBaked(image.cacheKey(), *p, image.localBounds(), image.fill, [&] { return loadImage(image); }))
        drawPicture(*p, image.localBounds(), image.fill);
}

bool Renderer::drawBaked(const std::string& source, const Picture& picture, const Bounds& local, Color tint,
                         const std::function<SurfacePtr()>& remake) {
    if (!matrix_.isAxisAligned()) return false;
    const SDL_FRect r = toRect(matrix_.applyToBounds(local));
    const SDL_Rect at = pixelRect(r);
    const SDL_Color c = toSdl(tint);
    const bool plain = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
    if (at.w <= 0 || at.h <= 0 || (plain && at.w == picture.width && at.h == picture.height)) return false;
    if (c.a == 0) return true;
    // A size or tint seen in one frame only (a picture growing or fading) is drawn as it is:
    // only one that holds from one frame to the next is worth a picture of its own.
    const uint32_t packed = static_cast<uint32_t>(c.a) << 24 | c.r << 16 | c.g << 8 | c.b;
    auto [it, first] = baked_.try_emplace(BakedKey{source, at.w, at.h, packed});
    Picture& baked = it->second;
    const bool seenBefore = !first && baked.lastUsed < frame_;
    baked.lastUsed = frame_;
    if (!baked.texture && seenBefore && !baked.failed) {
        baked = makePicture(bakedCopy(remake(), at.w, at.h, c));
        baked.lastUsed = frame_;
        baked.failed = !baked.texture;
    }
    if (!baked.texture) return false;
    const SDL_Rect inside{1, 1, baked.width, baked.height};  // without the clear frame
    SDL_RenderCopy(target_, baked.texture.get(), &inside, &at);
    return true;
}

void Renderer::visit(const Text& text) {
    if (text.text().empty()) return;
    // The picture of a text starts at its box's top left and is as high as its lines when they
    // run past the box; a unit more either way covers the rounding to whole pixels.
    const Bounds shown = text.localBounds();
    if (clippedAway({shown.xMin, shown.yMin, shown.xMin + text.width() + 1,
                     shown.yMin + std::max(text.height(), text.layout().height) + 1})) {
        return;
    }
    const Picture* p = picture(texts_, text.cacheKey(), [&] { return fonts_.render(text); });
    if (!p) return;
    const double s = fonts_.scaleFactor();
    const Bounds box = text.localBounds();
    const Bounds at{box.xMin, box.yMin, box.xMin + p->width / s, box.yMin + p->height / s};
    if (!drawBaked(text.cacheKey(), *p, at, text.fill, [&] { return fonts_.render(text); }))
        drawPicture(*p, at, text.fill);
}

}  // namespace engine::sdl
