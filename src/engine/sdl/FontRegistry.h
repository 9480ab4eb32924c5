#pragma once
// The game's fonts by name ("Nexa Bold" -> a TTF file), measured and drawn with SDL_ttf at the
// screen's scale factor, so that what is measured is what is drawn. A name that was never
// registered falls back to the first font registered (once logged).
//
// Lines are laid out by the font's ascent and line height: each line's picture is placed so
// that its baseline sits where the font's metrics put it, even when an accented capital rises
// above the ascent.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/display/Text.h"
#include "engine/display/TextLayout.h"
#include "engine/sdl/SdlHandles.h"

namespace engine::sdl {

class FontRegistry : public TextMeasurer {
public:
    // scaleFactor: device pixels per content unit; texts are measured and drawn at it.
    explicit FontRegistry(double scaleFactor);
    ~FontRegistry() override;
    FontRegistry(const FontRegistry&) = delete;
    FontRegistry& operator=(const FontRegistry&) = delete;

    void registerFont(const std::string& name, std::filesystem::path file);
    bool hasFont(const std::string& name) const { return files_.count(name) > 0; }
    double scaleFactor() const { return scale_; }

    TextLayout layout(std::string_view text, const TextStyle& style, double boxWidth) override;

    // The text drawn white on transparent at the scale factor, lines aligned in its box;
    // null for an empty text or a font that cannot be opened.
    SurfacePtr render(const Text& text);

    // The pixel size that a content size is drawn at.
    int pixelSize(double contentSize) const;

private:
    TTF_Font* open(const std::string& name, int pixelSize);
    // The font file's bytes, read once: every size opens from memory, since the font library
    // reads a file in small pieces, a seek and a read each, for every size it opens.
    const std::string* fileBytes(const std::string& name, const std::filesystem::path& file);
    double measure(TTF_Font* font, std::string_view text) const;

    double scale_;
    std::map<std::string, std::filesystem::path> files_;
    std::string fallback_;
    std::map<std::string, std::string> bytes_;  // outlives the fonts opened from it
    std::map<std::pair<std::string, int>, FontPtr> open_;
    std::set<std::string> reported_;
};

}  // namespace engine::sdl
