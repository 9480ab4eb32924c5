/*
 * Each capture makes a canvas of the needed pixel size, draws into it with a renderer of its own
 * and hands the surface to the caller. The save and encode methods build on the captures and pass
 * their failure on. Since the renderer is new every time, no cached picture carries over from one
 * capture to the next.
 */
#include "engine/sdl/Snapshots.h"

#include <cmath>

#include "engine/sdl/Canvas.h"
#include "engine/sdl/Renderer.h"

namespace engine::sdl {

SurfacePtr Snapshots::captureStage() const {
    const double s = display_.scaleFactor();
    const int w = static_cast<int>(std::lround(display_.contentWidth() * s));
    const int h = static_cast<int>(std::lround(display_.contentHeight() * s));
    Canvas canvas(w, h, false);
    if (!canvas) return nullptr;
    {
        // The inner block ends the renderer, and with it the textures it cached, before the canvas
        // gives up its surface.
        Renderer renderer(canvas.renderer(), fonts_);
        renderer.drawDisplay(display_, Letterbox::fit(display_.area(), w, h));
    }
    return canvas.release();
}

SurfacePtr Snapshots::captureObject(const DisplayObject& object) const {
    const Bounds bounds = object.contentBounds();
    if (bounds.isEmpty()) return nullptr;
    const double s = display_.scaleFactor();
    // Rounding up keeps a last, partly covered pixel: 50.25 units at scale 2 are 100.5 pixels and
    // get 101.
    const int w = static_cast<int>(std::ceil(bounds.width() * s));
    const int h = static_cast<int>(std::ceil(bounds.height() * s));
    Canvas canvas(w, h, true);
    if (!canvas) return nullptr;
    {
        Renderer renderer(canvas.renderer(), fonts_);
        const Affine parentToContent = object.parent() ? object.parent()->contentTransform() : Affine{};
        // Applied from right to left: parent to content coordinates, then the bounds' corner to
        // the origin, then scaling. With xMin = 100 and a scale of 2, content x = 110 lands on
        // pixel 20.
        const Affine toPixels = Affine::scaling(s, s) * Affine::translation(-bounds.xMin, -bounds.yMin) * parentToContent;
        renderer.drawObject(object, toPixels);
    }
    return canvas.release();
}

bool Snapshots::saveStage(const std::filesystem::path& file) const {
    SurfacePtr s = captureStage();
    // A null capture gives false before any file is written.
    return s && savePng(s.get(), file);
}

bool Snapshots::saveObject(const DisplayObject& object, const std::filesystem::path& file) const {
    SurfacePtr s = captureObject(object);
    return s && savePng(s.get(), file);
}

std::optional<std::string> Snapshots::encodeObject(const DisplayObject& object) const {
    SurfacePtr s = captureObject(object);
    if (!s) return std::nullopt;
    return encodePng(s.get());
}

}  // namespace engine::sdl
