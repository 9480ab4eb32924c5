/*
 * Judges file names by their text alone, without touching the disk: problem() words the reason for
 * a refusal and check() throws it.
 */
#include "engine/platform/FileName.h"

namespace engine::FileName {
namespace {

// The name as it can be printed: a NUL or another control character shown as \xNN.
std::string printable(std::string_view name) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    // Read as unsigned, since bytes from 0x80 up could otherwise be negative and pass for control
    // characters.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            // High half first: byte 0x1f gives hex[1] and hex[15].
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool hasParentStep(std::string_view name) {
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        // Only a whole piece counts: "a/.." splits into "a" and ".." and is caught, while "a..b"
        // passes.
        if (name.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::optional<std::string> problem(std::string_view name) {
    const std::string quoted = "file name \"" + printable(name) + "\" is refused: ";
    if (name.find('\0') != std::string_view::npos) return quoted + "it holds a NUL character";
    if (!name.empty() && name.front() == '/') return quoted + "it is an absolute path";
    if (hasParentStep(name)) return quoted + "it steps out of its folder with \"..\"";
    return std::nullopt;
}

void check(std::string_view name) {
    if (auto why = problem(name)) throw InvalidFileName(*why);
}

}  // namespace engine::FileName
