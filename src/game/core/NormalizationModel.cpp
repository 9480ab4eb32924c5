/*
 * Walks the text one UTF-8 character at a time, swaps those found in the map and joins the rest
 * unchanged. The length is taken from that same folded text, so the two results cannot disagree.
 */
#include "game/core/NormalizationModel.h"

namespace core::NormalizationModel {

namespace {

// 0xC0, 0xC1 and 0xF5 to 0xFF never occur in valid UTF-8, so they count as neither lead nor
// continuation.
bool isLeadByte(unsigned char byte) { return byte <= 0x7F || (byte >= 0xC2 && byte <= 0xF4); }
bool isContinuationByte(unsigned char byte) { return byte >= 0x80 && byte <= 0xBF; }

}  // namespace

std::string getNormalizedString(std::string_view s, const CharacterMap& map) {
    std::string folded;
    folded.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        if (!isLeadByte(static_cast<unsigned char>(s[i]))) {
            ++i;
            continue;
        }
        // For É, the bytes 0xC3 0x89, end stops two bytes on and the pair is looked up as one key.
        size_t end = i + 1;
        while (end < s.size() && isContinuationByte(static_cast<unsigned char>(s[end]))) ++end;
        const std::string_view character = s.substr(i, end - i);
        const auto found = map.find(character);
        if (found != map.end()) {
            folded += found->second;
        } else {
            folded += character;
        }
        i = end;
    }
    return folded;
}

size_t getNormalizedStringLength(std::string_view s, const CharacterMap& map) {
    return getNormalizedString(s, map).size();
}

}  // namespace core::NormalizationModel
