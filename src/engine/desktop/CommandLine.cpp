/*
 * Turns the program's arguments into a set of options or one error message. parse() walks the
 * arguments from left to right, takes each value from behind "=" or from the next argument, and
 * hands name and value to apply(), which checks the value and stores it. The first problem ends
 * the walk, so a result carries either options or an error. An option given twice keeps its last
 * value.
 */
#include "engine/desktop/CommandLine.h"

#include <cctype>
#include <charconv>

namespace engine::CommandLine {
namespace {

constexpr int kLargestSide = 16384;

// from_chars stops at the first character that is not part of the number, so the end check turns
// "640px" down. An empty text, or a number too big for int, comes back as an error code.
std::optional<int> side(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > kLargestSide) return std::nullopt;
    return value;
}

// Splits at the first x: "640x1136" gives 640 and 1136. In "1x2x3" the second part is "2x3", which
// side() refuses, and "640x" fails on its empty height.
std::optional<PixelSize> parseSize(const std::string& text) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return std::nullopt;
    auto w = side(std::string_view(text).substr(0, x));
    auto h = side(std::string_view(text).substr(x + 1));
    if (!w || !h) return std::nullopt;
    return PixelSize{*w, *h};
}

std::optional<std::string> parseLanguage(const std::string& text) {
    if (text.size() < 2 || text.size() > 3) return std::nullopt;
    std::string code;
    for (char c : text) {
        // isalpha and tolower are undefined for negative values, which a plain char can hold,
        // hence the casts.
        if (!std::isalpha(static_cast<unsigned char>(c))) return std::nullopt;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code;
}

CommandLineResult failure(std::string error) { return {std::nullopt, std::move(error)}; }

// Applies one option and its value; an error message when the value is not acceptable.
std::string apply(CommandLineOptions& options, const std::string& name, const std::string& value) {
    if (name == "--data-dir") {
        if (value.empty()) return "--data-dir needs a folder";
        options.dataDir = value;
    } else if (name == "--device") {
        auto profile = DeviceProfiles::find(value);
        if (!profile) return "unknown device \"" + value + "\" (known: " + DeviceProfiles::names() + ")";
        options.device = *profile;
    } else if (name == "--size") {
        auto size = parseSize(value);
        if (!size) return "--size takes WIDTHxHEIGHT in pixels, each 1 to 16384, e.g. 640x1136 (got \"" + value + "\")";
        options.size = size;
    } else if (name == "--lang") {
        auto code = parseLanguage(value);
        if (!code) return "--lang takes a language code of 2 or 3 letters, e.g. fr (got \"" + value + "\")";
        options.language = code;
    }
    return {};
}

// Must list the same names as apply(): a name known here but not there would be accepted and its
// value dropped without an error.
bool takesValue(const std::string& name) {
    return name == "--data-dir" || name == "--device" || name == "--size" || name == "--lang";
}

}  // namespace

CommandLineResult parse(const std::vector<std::string>& args) {
    CommandLineOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // The split is at the first "=", so a value may hold more of them: "--data-dir=/a=b" gives
        // "/a=b".
        if (const size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        if (name == "--help" || name == "-h") {
            if (value) return failure("--help takes no value");
            options.help = true;
            continue;
        }
        if (!takesValue(name)) return failure("unknown argument \"" + args[i] + "\" (see --help)");
        if (!value) {
            if (i + 1 >= args.size()) return failure(name + " needs a value");
            // The next argument is taken whatever it looks like: in "--lang --size" the language
            // is "--size", which parseLanguage() refuses for its length.
            value = args[++i];
        }
        if (auto error = apply(options, name, *value); !error.empty()) return failure(error);
    }
    return {options, {}};
}

CommandLineResult parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parse(args);
}

std::string usage(const std::string& program) {
    return "usage: " + program +
           " [options]\n"
           "  --data-dir DIR   keep the game's files under DIR (default: the XDG data and cache homes)\n"
           "  --device NAME    the device to stand in for: " + DeviceProfiles::names() +
           "\n"
           "  --size WxH       the screen size in pixels, e.g. 640x1136\n"
           "  --lang CODE      the preferred language instead of the desktop's, e.g. fr\n"
           "  --help           this text\n";
}

}  // namespace engine::CommandLine
