/*
 * Turns the word record into JSON and back; keys that fromJson does not read are kept in unknown
 * and handed on by toJson.
 */
#include "game/core/WordToGuess.h"

namespace core {

WordToGuess spawnDefaultWordToGuess() {
    WordToGuess word;
    word.word = "Absolutely";
    // A number, which is why fromJson reads category with textOrNumber.
    word.category = 1;
    return word;
}

Json WordToGuess::toJson() const {
    Json out = RecordJson::begin(unknown);
    RecordJson::put(out, "word", word);
    RecordJson::put(out, "category", category);
    return out;
}

WordToGuess WordToGuess::fromJson(const Json& value, const std::string& where, RecordNotes* notes) {
    RecordReader in(value, where, notes);
    WordToGuess result;
    result.word = in.text("word");
    result.category = in.textOrNumber("category");
    result.unknown = in.unknownKeys();
    return result;
}

}  // namespace core
