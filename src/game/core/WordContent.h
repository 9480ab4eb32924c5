#pragma once
// The built-in words of both languages, loaded once per run (WordContentLoader) and
// read-only afterwards. Each language has three pieces: the ordered code list, the display
// names by code and the word lists by code. The language rule is the same for every
// reader: "en" selects English, any other value (French "fr" included) selects French.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace core {

using CategoryCodeList = std::vector<std::string>;
using CategoryReference = std::map<std::string, std::string, std::less<>>;
using CategoryTable = std::map<std::string, std::vector<std::string>, std::less<>>;

// One language's three pieces. Every code of the list has a display name and a non-empty
// word list, and appears once.
struct LanguageContent {
    CategoryCodeList codes;
    CategoryReference names;
    CategoryTable words;
};

class WordContent {
public:
    WordContent(LanguageContent english, LanguageContent french)
        : en_(std::move(english)), fr_(std::move(french)) {}

    // The language rule: true only for "en".
    static bool selectsEnglish(std::string_view language) { return language == "en"; }

    const CategoryCodeList& CategoryCodeEn() const { return en_.codes; }
    const CategoryCodeList& CategoryCodeFr() const { return fr_.codes; }
    const CategoryReference& CategoryReferenceEn() const { return en_.names; }
    const CategoryReference& CategoryReferenceFr() const { return fr_.names; }
    const CategoryTable& EnglishCategoryTable() const { return en_.words; }
    const CategoryTable& FrenchCategoryTable() const { return fr_.words; }

    // The pieces of a language by the language rule.
    const LanguageContent& forLanguage(std::string_view language) const {
        return selectsEnglish(language) ? en_ : fr_;
    }
    const CategoryCodeList& categoryCodes(std::string_view language) const {
        return forLanguage(language).codes;
    }
    const CategoryReference& categoryReference(std::string_view language) const {
        return forLanguage(language).names;
    }
    const CategoryTable& categoryTable(std::string_view language) const {
        return forLanguage(language).words;
    }

    // The word list of a code in a language; nullptr when the language has no such code.
    const std::vector<std::string>* wordsOf(std::string_view language, std::string_view code) const;

private:
    LanguageContent en_;
    LanguageContent fr_;
};

}  // namespace core
