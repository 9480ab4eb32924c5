#pragma once
// Looking a text up by key in a content language. The localisation of the shell provides it;
// the core's rank titles read through it.
#include <string>

namespace core {

class TextLookup {
public:
    virtual ~TextLookup() = default;
    // The key's text in the language; throws when the key has no text there.
    virtual std::string getTextWithLanguage(const std::string& key, const std::string& language) const = 0;
};

}  // namespace core
