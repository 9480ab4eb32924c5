/*
 * Judges one display name and returns its faults as sentences, an empty list meaning that it
 * passes. Invalid UTF-8 or an empty name ends the check at once; otherwise faults of length,
 * characters, case and spacing are gathered together.
 */
#include "DisplayNameRules.h"

#include "Utf8.h"

#include <unicode/uchar.h>

namespace {

std::string characterFault(char32_t c) {
  if (u_isalpha(static_cast<UChar32>(c))) return "letter " + Utf8::describe(c) + " is not allowed (A to Z, no accents)";
  return "character " + Utf8::describe(c) + " is not allowed in a display name";
}

}  // namespace

namespace DisplayNameRules {

std::vector<std::string> check(const std::string& name, const LanguageRules& rules) {
  const auto decoded = Utf8::decode(name);
  if (!decoded) return {"not valid UTF-8 (byte " + std::to_string(Utf8::firstInvalidByte(name) + 1) + ")"};
  if (decoded->empty()) return {"the display name is empty"};
  std::vector<std::string> faults;
  const int length = static_cast<int>(decoded->size());
  if (length < K_MIN_CHARACTERS || length > K_MAX_CHARACTERS) {
    faults.push_back(std::to_string(length) + " characters; a display name has 9 to 25");
  }
  std::u32string seen;
  bool lowerCase = false;
  for (char32_t c : *decoded) {
    // A refused character is remembered in seen, so one that occurs twice in the name is reported
    // once.
    if (rules.nameCharacters.find(c) != std::u32string::npos || seen.find(c) != std::u32string::npos) continue;
    // A lower-case letter only sets a flag, so "On the farm" yields one fault with the capitals to
    // write, not one per letter.
    if (u_islower(static_cast<UChar32>(c))) {
      lowerCase = true;
      continue;
    }
    seen.push_back(c);
    faults.push_back(characterFault(c));
  }
  if (lowerCase) faults.push_back("lower case: write \"" + Utf8::upper(name) + "\"");
  if (decoded->find(U"  ") != std::u32string::npos) faults.push_back("two spaces in a row");
  return faults;
}

}  // namespace DisplayNameRules
