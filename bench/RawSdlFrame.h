#pragma once
// The baseline of the drawing figures: the same frame as the engine draws, drawn by plain SDL
// calls, as a game written straight on SDL would draw it. Every picture is made once (by the
// same code as the engine's, so that both frames are the same pixels) and every box is worked
// out once from the scene; each frame then makes only the SDL calls that put them on the
// screen, working out again only the boxes of the one tile that turns.
#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Display.h"
#include "engine/sdl/Canvas.h"
#include "engine/sdl/FontRegistry.h"

namespace bench {

class RawSdlFrame {
public:
    // Takes the scene as the display shows it now; turning is the group whose angle changes.
    // Throws std::logic_error on anything the baseline does not draw (strokes, clipping,
    // scaled or turned objects other than the turning group).
    RawSdlFrame(const engine::Display& display, engine::sdl::FontRegistry& fonts, const engine::Group& turning,
                int width, int height);
    ~RawSdlFrame();

    // Draws the frame with the turning group at that angle (degrees).
    void draw(double degrees);
    SDL_Surface* surface() const { return canvas_.surface(); }

private:
    struct Picture;
    struct Op;
    void collect(const engine::DisplayObject& object, const engine::Affine& parent, double parentAlpha,
                 const engine::Group* turningParent);
    void add(const engine::DisplayObject& object, const engine::Bounds& local, SDL_Color color,
             const Picture* picture, const engine::Affine& matrix, const engine::Group* turningParent);
    // One texture per picture, shared by every object that shows it, as the engine's are.
    const Picture* picture(const std::string& key, const std::function<engine::sdl::SurfacePtr()>& make);
    void plain(const Op& op, const SDL_FRect& box) const;

    engine::sdl::Canvas canvas_;
    engine::sdl::FontRegistry& fonts_;
    const engine::Group& turning_;
    double scale_;
    SDL_Color background_;
    SDL_Rect area_;
    std::map<std::string, std::unique_ptr<Picture>> pictures_;
    std::vector<Op> ops_;
};

// How many pixels of two same-sized surfaces differ by more than tolerance in any colour.
long differentPixels(SDL_Surface* a, SDL_Surface* b, int tolerance);

}  // namespace bench
