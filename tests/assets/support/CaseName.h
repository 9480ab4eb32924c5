#pragma once
// Names for the cases of a file table, so that test listings show "sound_moving_letter_wav"
// rather than raw bytes: GoogleTest takes only letters, digits and "_" in a name.
#include <cctype>
#include <string>

namespace assettest {

inline std::string caseName(std::string name) {
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

}  // namespace assettest
