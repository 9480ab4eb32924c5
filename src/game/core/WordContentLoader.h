#pragma once
// Reads the word content of both languages from the resource folder:
//   assets/words/final/<lang>/categories.txt   the code list, one code per line, in order
//   assets/words/final/<lang>/<code>.txt       line 1 the display name, then one word a line
// for <lang> "en" and "fr". Files are UTF-8 without a byte-order mark, LF line endings, no
// blank line (a final newline is fine). Anything malformed throws ContentError, whose message
// names the file and, where there is one, the line ("<file>:<line>: <what>").
//
// The loader checks the form only; the rules on the words themselves (letters, lengths, runs,
// duplicates) are the content check's (tools/content_check).
#include "game/core/WordContent.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace core {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace WordContentLoader {

// The folder of one language under a resource folder.
std::filesystem::path languageFolder(const std::filesystem::path& resourceRoot,
                                     const std::string& language);

// One language's three pieces from its folder (the folder itself, not the resource root).
LanguageContent loadLanguage(const std::filesystem::path& languageFolder);

// Both languages from a resource folder.
WordContent load(const std::filesystem::path& resourceRoot);

}  // namespace WordContentLoader

}  // namespace core
