/*
 * Turns font names and content sizes into open SDL_ttf fonts, and uses them to wrap, measure and
 * draw text. Layout and render both go through pixelSize and open, so they share one cached font
 * per name and pixel size. The widths and heights layout finds are divided by the scale factor
 * back into content units, while render works in pixels. With nothing registered, open returns
 * null and render gives no picture.
 */
#include "engine/sdl/FontRegistry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace engine::sdl {

// A factor that is zero, negative or NaN becomes 1, since measure and layout divide by it.
FontRegistry::FontRegistry(double scaleFactor) : scale_(scaleFactor > 0 ? scaleFactor : 1) {
    if (TTF_Init() != 0) std::fprintf(stderr, "quorvane: cannot start the font library: %s\n", TTF_GetError());
}

FontRegistry::~FontRegistry() {
    open_.clear();  // close every font before the library goes
    TTF_Quit();
}

void FontRegistry::registerFont(const std::string& name, std::filesystem::path file) {
    if (files_.empty()) fallback_ = name;
    files_[name] = std::move(file);
}

// At a scale of 1.5, a size of 15 gives 22.5 and rounds to 23; tiny sizes are raised to 1.
int FontRegistry::pixelSize(double contentSize) const {
    return std::max(1, static_cast<int>(std::lround(contentSize * scale_)));
}

TTF_Font* FontRegistry::open(const std::string& name, int size) {
    std::string chosen = name;
    if (!files_.count(chosen)) {
        if (reported_.insert("name:" + name).second)
            std::fprintf(stderr, "quorvane: no font is registered as '%s'; using '%s'\n", name.c_str(),
                         fallback_.c_str());
        chosen = fallback_;
    }
    auto fileIt = files_.find(chosen);
    // Null here means nothing is registered at all, since fallback_ otherwise names an entry of
    // files_.
    if (fileIt == files_.end()) return nullptr;
    // Keyed by the resolved name, so unregistered names share the fallback's open fonts.
    const auto key = std::make_pair(chosen, size);
    if (auto it = open_.find(key); it != open_.end()) return it->second.get();
    const std::string* bytes = fileBytes(chosen, fileIt->second);
    // SDL reads the bytes in place, so they must stay put while the font is open; the 1 makes
    // SDL_ttf close the stream itself.
    FontPtr font(bytes ? TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, size)
                       : nullptr);
    if (!font) {
        if (reported_.insert("file:" + chosen).second)
            std::fprintf(stderr, "quorvane: cannot open the font %s: %s\n", fileIt->second.string().c_str(),
                         TTF_GetError());
        return nullptr;
    }
    TTF_Font* raw = font.get();
    open_.emplace(key, std::move(font));
    return raw;
}

const std::string* FontRegistry::fileBytes(const std::string& name, const std::filesystem::path& file) {
    if (auto it = bytes_.find(name); it != bytes_.end()) return &it->second;
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) return nullptr;
    // Map nodes do not move, so this pointer stays valid as other files are added.
    return &bytes_.emplace(name, std::move(bytes)).first->second;
}

double FontRegistry::measure(TTF_Font* font, std::string_view text) const {
    if (text.empty()) return 0;
    int w = 0, h = 0;
    // A string_view need not end in a null character, which SDL_ttf relies on.
    const std::string s(text);
    if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w / scale_;
}

TextLayout FontRegistry::layout(std::string_view text, const TextStyle& style, double boxWidth) {
    TextLayout out;
    TTF_Font* font = open(style.font, pixelSize(style.size));
    if (!font) return out;
    out.lines = wrapText(text, boxWidth, [&](std::string_view s) { return measure(font, s); });
    for (const auto& line : out.lines) out.width = std::max(out.width, line.width);
    out.fontHeight = TTF_FontHeight(font) / scale_;
    out.lineHeight = TTF_FontLineSkip(font) / scale_;
    // The last line adds no gap: three lines with a line height of 12 and a font height of 10 give
    // 2 * 12 + 10 = 34.
    out.height = out.lines.empty() ? 0 : static_cast<double>(out.lines.size() - 1) * out.lineHeight + out.fontHeight;
    return out;
}

SurfacePtr FontRegistry::render(const Text& text) {
    const TextLayout& layout = text.layout();
    TTF_Font* font = open(text.font(), pixelSize(text.fontSize()));
    if (!font || layout.lines.empty()) return nullptr;
    const int width = static_cast<int>(std::ceil(text.width() * scale_));
    const int height = static_cast<int>(std::ceil(std::max(text.height(), layout.height) * scale_));
    if (width <= 0 || height <= 0) return nullptr;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) return nullptr;
    SDL_FillRect(out.get(), nullptr, 0x00FFFFFFu);  // clear white: edges filter to white, not grey
    const int fontHeight = TTF_FontHeight(font);
    const int lineSkip = TTF_FontLineSkip(font);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const auto& line = layout.lines[i];
        if (line.text.empty()) continue;
        SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, line.text.c_str(), SDL_Color{255, 255, 255, 255}));
        if (!glyphs) continue;
        int x = 0;
        if (text.align() == TextAlign::center) x = (width - glyphs->w) / 2;
        if (text.align() == TextAlign::right) x = width - glyphs->w;
        // A line picture taller than the font's height has glyphs rising above the ascent:
        // keep the baseline where the font puts it and let them rise.
        const int rise = std::max(0, glyphs->h - fontHeight);
        // With a line skip of 32, a font height of 30 and glyphs 34 high, the second line goes at
        // 32 - 4 = 28.
        SDL_Rect at{x, static_cast<int>(i) * lineSkip - rise, glyphs->w, glyphs->h};
        SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(glyphs.get(), nullptr, out.get(), &at);
    }
    return out;
}

}  // namespace engine::sdl
