#pragma once
// The decoding and encoding rules that every stored record shares. A record keeps the
// difference between a missing field and a default one: a field missing from the file (or
// stored as null, which the game's JSON has always read as "no value") decodes as absent and
// is left out again on encoding. Keys a record does not know are kept as they were read.
//
// Stored files are outside input: a value of the wrong type, a number that is not whole or
// too large, an array where an object belongs, throws RecordError naming the field's path
// ("GameState1.blockList[2].areaIndex: expected a whole number, got string").
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace core {

using Json = nlohmann::json;
using Number = int64_t;

class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the fields of one stored object. Every key asked for counts as known, present or
// not, so that a record's decoder names each of its keys once, in the read of its field.
class RecordReader {
public:
    // Throws RecordError when value is not an object.
    RecordReader(const Json& value, std::string where);

    std::optional<Number> number(const char* key);
    std::optional<bool> boolean(const char* key);
    std::optional<std::string> text(const char* key);
    // A text or a whole number, kept as it is (fields that older files wrote either way).
    std::optional<Json> textOrNumber(const char* key);
    // A list of any values; an empty object (an empty table of older writers) reads as [].
    std::optional<Json> list(const char* key);
    // Any value, kept as it is.
    std::optional<Json> value(const char* key);
    // A field that holds a record, a list of records or a map of records by key, each decoded
    // by the record's own fromJson under its path ("GameState1.blockList[2]"). As with list(),
    // an empty object reads as an empty list and an empty array as an empty map.
    template <typename Record>
    std::optional<Record> record(const char* key);
    template <typename Record>
    std::optional<std::vector<Record>> records(const char* key);
    template <typename Record>
    std::optional<std::map<std::string, Record>> recordMap(const char* key);
    std::string pathOf(const char* key) const { return where_ + "." + key; }

    // Every key that no read above asked for, with its value: called after the last field.
    Json unknownKeys() const;

private:
    const Json* present(const char* key);
    [[noreturn]] void wrongType(const char* key, const char* expected, const Json& value) const;

    const Json& object_;
    std::string where_;
    std::vector<std::string> known_;
};

namespace RecordJson {

// A whole number from a JSON value, or RecordError naming where.
Number toNumber(const Json& value, const std::string& where);

// The value's elements when it is a list (an empty object counts as an empty list).
const Json& asList(const Json& value, const std::string& where);

// The value's entries when it is a map (an empty array counts as an empty map).
const Json& asMap(const Json& value, const std::string& where);

const char* typeName(const Json& value);

// Starts an encoded record from its unknown keys.
inline Json begin(const Json& unknown) { return unknown.is_object() ? unknown : Json::object(); }

// The stored form of a field's value: a record's own toJson, a list or a map of records
// element by element, any other value as it is.
template <typename T>
Json encode(const T& value) {
    if constexpr (requires(const T& record) { record.toJson(); }) {
        return value.toJson();
    } else {
        return Json(value);
    }
}

template <typename T>
Json encode(const std::vector<T>& list) {
    Json out = Json::array();
    for (const auto& item : list) out.push_back(encode(item));
    return out;
}

template <typename T>
Json encode(const std::map<std::string, T>& map) {
    Json out = Json::object();
    for (const auto& [key, item] : map) out[key] = encode(item);
    return out;
}

// Writes a field that is present; an absent one stays out of the file.
template <typename T>
void put(Json& out, const char* key, const std::optional<T>& value) {
    if (value) out[key] = encode(*value);
}

}  // namespace RecordJson

template <typename Record>
std::optional<Record> RecordReader::record(const char* key) {
    const Json* stored = present(key);
    if (!stored) return std::nullopt;
    return Record::fromJson(*stored, pathOf(key));
}

template <typename Record>
std::optional<std::vector<Record>> RecordReader::records(const char* key) {
    const Json* stored = present(key);
    if (!stored) return std::nullopt;
    const std::string path = pathOf(key);
    const Json& list = RecordJson::asList(*stored, path);
    std::vector<Record> decoded;
    decoded.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        decoded.push_back(Record::fromJson(list[i], path + "[" + std::to_string(i) + "]"));
    }
    return decoded;
}

template <typename Record>
std::optional<std::map<std::string, Record>> RecordReader::recordMap(const char* key) {
    const Json* stored = present(key);
    if (!stored) return std::nullopt;
    const std::string path = pathOf(key);
    std::map<std::string, Record> decoded;
    for (const auto& [name, item] : RecordJson::asMap(*stored, path).items()) {
        decoded.emplace(name, Record::fromJson(item, path + "." + name));
    }
    return decoded;
}

}  // namespace core
