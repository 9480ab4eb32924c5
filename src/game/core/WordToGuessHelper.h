#pragma once
// Word choice: the next word of a category, drawn among the words not solved yet, and decoy
// words for the block generator, drawn from the whole language but never twice in one
// set-up. Both lists live in files, read and written whole through the table store:
//   NewGameState/<lang>/<code>/isUsedWordsList   the category's solved words, in order
//   NewGameState/<lang>/wrongWordList            the decoy words of the set-up under way
// A missing file counts as the empty list, and so does a damaged one, which is set aside; an
// element that is not a text is left out and logged. Words are kept in their stored form
// (accented capitals included).
#include "game/core/RandomSource.h"
#include "game/core/WordContent.h"
#include "game/core/loadsave.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace core {

class WordToGuessHelper {
public:
    static constexpr const char* K_FILE_CATEGORY_RECORD = "isUsedWordsList";
    static constexpr const char* K_FILE_WRONG_WORDS_RECORD = "wrongWordList";

    WordToGuessHelper(loadsave& store, const WordContent& content, RandomSource& random)
        : store_(store), content_(content), random_(random) {}

    static std::string solvedWordsPath(const std::string& language, const std::string& categoryCode);
    static std::string wrongWordsPath(const std::string& language);

    // A word of the category drawn uniformly among those not on its solved-word list; no value
    // when every word is solved. Throws std::invalid_argument for a code the language lacks.
    std::optional<std::string> generateValidWordToGuess(const std::string& categoryCode,
                                                        const std::string& language);

    // A word of a category drawn uniformly (every category the same chance), never one on the
    // decoy list. When every word of the drawn category is on the list, another category not
    // tried yet is drawn; no value once every category has been tried.
    std::optional<std::string> generateBadWord(const std::string& language);

    // Appends a solved word to the category's list; nothing when the code or the word is absent.
    void saveWordByCategory(const std::optional<std::string>& categoryCode, const std::optional<std::string>& word,
                            const std::string& language);

    // Appends a drawn decoy word to the language's decoy list.
    void saveWrongWord(const std::string& word, const std::string& language);

    // Writes the empty list as the language's decoy list, whether or not the file existed.
    void resetWrongWordList(const std::string& language);

    // The stored list of a file, empty when the file is missing.
    std::vector<std::string> readWordList(const std::string& path);

private:
    void appendWord(const std::string& path, const std::string& word);

    loadsave& store_;
    const WordContent& content_;
    RandomSource& random_;
};

}  // namespace core
