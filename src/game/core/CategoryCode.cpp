/*
 * Tests the fixed seven-character form of a category code, stopping at the first mismatch.
 */
#include "game/core/CategoryCode.h"

namespace core::CategoryCode {

bool isValid(std::string_view code) {
    if (code.size() != 7 || code.substr(0, 3) != "cat") return false;
    for (char c : code.substr(3)) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace core::CategoryCode
