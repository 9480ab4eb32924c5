/*
 * Draws puzzle words and decoys at random from the built-in content, leaving out those in stored
 * lists. Drawing does not add to those lists: the caller passes a solved word to
 * saveWordByCategory and a decoy to saveWrongWord, or a later draw can give it again. The lists
 * are read from the store at each draw, with no copy kept here, so resetWrongWordList frees the
 * decoys for the next one.
 */
#include "game/core/WordToGuessHelper.h"

#include "game/core/RecordJson.h"

#include <algorithm>

namespace core {

namespace {

bool contains(const std::vector<std::string>& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

const std::string& drawFrom(const std::vector<std::string>& words, RandomSource& random) {
    // randomInt is used as giving 1 to n, hence the minus 1: a draw of 5 from 5 words gives index
    // 4. The list must not be empty.
    return words[static_cast<size_t>(random.randomInt(static_cast<int>(words.size()))) - 1];
}

}  // namespace

std::string WordToGuessHelper::solvedWordsPath(const std::string& language, const std::string& categoryCode) {
    return "NewGameState/" + language + "/" + categoryCode + "/" + K_FILE_CATEGORY_RECORD;
}

std::string WordToGuessHelper::wrongWordsPath(const std::string& language) {
    return "NewGameState/" + language + "/" + K_FILE_WRONG_WORDS_RECORD;
}

std::vector<std::string> WordToGuessHelper::readWordList(const std::string& path) {
    const auto stored = store_.loadStored(path, TopLevel::List);
    if (!stored) return {};
    const Json& list = *RecordJson::asList(*stored);
    std::vector<std::string> words;
    RecordNotes mistyped;
    words.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].is_string()) {
            words.push_back(list[i].get<std::string>());
        } else {
            mistyped.push_back(path + "[" + std::to_string(i) + "]: expected a text, got " + list[i].type_name());
        }
    }
    store_.logNotes(mistyped);
    return words;
}

std::optional<std::string> WordToGuessHelper::generateValidWordToGuess(const std::string& categoryCode,
                                                                      const std::string& language) {
    const auto* words = content_.wordsOf(language, categoryCode);
    if (!words) throw std::invalid_argument("no category " + categoryCode + " in the language " + language);
    const auto solved = readWordList(solvedWordsPath(language, categoryCode));
    std::vector<std::string> candidates;
    for (const auto& word : *words) {
        if (!contains(solved, word)) candidates.push_back(word);
    }
    if (candidates.empty()) return std::nullopt;
    return drawFrom(candidates, random_);
}

std::optional<std::string> WordToGuessHelper::generateBadWord(const std::string& language) {
    // A copy, since tried codes are erased from it. Each pass returns a word or erases one code,
    // so the loop ends.
    std::vector<std::string> untried = content_.categoryCodes(language);
    const auto drawn = readWordList(wrongWordsPath(language));
    while (!untried.empty()) {
        const size_t at = static_cast<size_t>(random_.randomInt(static_cast<int>(untried.size()))) - 1;
        const auto* list = content_.wordsOf(language, untried[at]);
        // An empty list must be dropped before the draws below, as drawFrom needs at least one
        // word.
        if (!list || list->empty()) {
            untried.erase(untried.begin() + static_cast<long>(at));
            continue;
        }
        const auto& words = *list;
        if (drawn.empty()) return drawFrom(words, random_);
        // Without this test the redraw loop would not end for a category whose words are all on
        // the decoy list.
        const bool anyLeft = std::any_of(words.begin(), words.end(),
                                         [&](const std::string& word) { return !contains(drawn, word); });
        if (anyLeft) {
            // Redrawn until it is off the list, as every draw counts the same.
            for (;;) {
                const auto& word = drawFrom(words, random_);
                if (!contains(drawn, word)) return word;
            }
        }
        untried.erase(untried.begin() + static_cast<long>(at));
    }
    return std::nullopt;
}

void WordToGuessHelper::appendWord(const std::string& path, const std::string& word) {
    // The file is rewritten from what readWordList returned, so elements that were not texts are
    // gone after a successful save. Duplicates are not looked for.
    auto words = readWordList(path);
    words.push_back(word);
    store_.saveTable(Json(words), path);
}

void WordToGuessHelper::saveWordByCategory(const std::optional<std::string>& categoryCode,
                                           const std::optional<std::string>& word, const std::string& language) {
    if (!categoryCode || !word) return;
    appendWord(solvedWordsPath(language, *categoryCode), *word);
}

void WordToGuessHelper::saveWrongWord(const std::string& word, const std::string& language) {
    appendWord(wrongWordsPath(language), word);
}

void WordToGuessHelper::resetWrongWordList(const std::string& language) {
    // An empty array, not null, because saveTable leaves the file alone for a null.
    store_.saveTable(Json::array(), wrongWordsPath(language));
}

}  // namespace core
