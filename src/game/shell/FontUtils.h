#pragma once
// The game's two fonts, by the names every text asks for, and the files that provide them in
// the resource folder (the display's font registry is filled from this list at start-up).
#include <array>

namespace shell {

struct FontFile {
    const char* name;  // the name texts ask for
    const char* file;  // relative to the resource folder
};

namespace FontUtils {

// Titles, buttons and numbers.
inline constexpr const char* gameFont_bold = "Nexa Bold";
// Captions and body texts.
inline constexpr const char* gameFont_light = "Nexa Light";

inline constexpr std::array<FontFile, 2> fontFiles = {{
    {gameFont_bold, "assets/fonts/Manrope-Bold.ttf"},
    {gameFont_light, "assets/fonts/Manrope-Light.ttf"},
}};

}  // namespace FontUtils
}  // namespace shell
