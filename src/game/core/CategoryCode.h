#pragma once
// Category codes: "cat" and four decimal digits ("cat0001"). The code is the only key of a
// category: it names its records, its folder, its state file and its word list. The same
// code names unrelated categories in the two languages.
#include <string_view>

namespace core::CategoryCode {

// True for "cat" followed by exactly four decimal digits. Codes read from stored files are
// checked with it before they name a folder.
bool isValid(std::string_view code);

}  // namespace core::CategoryCode
