#pragma once
// The decoding and encoding rules that every stored record shares. A record keeps the
// difference between a missing field and a default one: a field missing from the file (or
// stored as null, which the game's JSON has always read as "no value") decodes as absent and
// is left out again on encoding. Keys a record does not know are kept as they were read.
//
// Stored files are outside input. A field whose value has an unexpected type (a text for a
// number, a number that is not whole or too large, a list where a record belongs) reads as
// absent, so that one odd field never costs the rest of a player's progress; each such field
// is noted with its path ("GameState1.blockList[2].areaIndex: expected a whole number, got
// string") for the reader of the file to log. An element of a list or a map of records that is
// no record is left out the same way. Only a record whose top level is not an object is
// refused, with RecordError.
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

// The fields a decoder read as absent because of their type, one line each with its path.
using RecordNotes = std::vector<std::string>;

// Reads the fields of one stored object. Every key asked for counts as known, present or
// not, so that a record's decoder names each of its keys once, in the read of its field.
// Fields of an unexpected type read as absent and are noted in notes (when given).
class RecordReader {
public:
    // Throws RecordError when value is not an object.
    RecordReader(const Json& value, std::string where, RecordNotes* notes = nullptr);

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
    // an empty object reads as an empty list and an empty array as an empty map. An element
    // that is not an object is left out (and noted).
    template <typename Record>
    std::optional<Record> record(const char* key);
    template <typename Record>
    std::optional<std::vector<Record>> records(const char* key);
    template <typename Record>
    std::optional<std::map<std::string, Record>> recordMap(const char* key);
    std::string pathOf(const char* key) const { return where_ + "." + key; }

    // Every key that no read above asked for, with its value: called after the last field.
    Json unknownKeys() const;

    RecordNotes* notes() const { return notes_; }

private:
    const Json* present(const char* key);
    // Notes the value at path as one of an unexpected type; the field then reads as absent.
    void note(const std::string& path, const std::string& problem) const;
    // The value as a record's object, or null (noted) when it is something else.
    const Json* asRecord(const Json& value, const std::string& path) const;

    const Json& object_;
    std::string where_;
    RecordNotes* notes_;
    std::vector<std::string> known_;
};

namespace RecordJson {

// A whole number from a JSON value; no value (and the reason in *problem) for anything else.
std::optional<Number> toNumber(const Json& value, std::string* problem = nullptr);

// The value's elements when it is a list (an empty object counts as an empty list), else null.
const Json* asList(const Json& value);

// The value's entries when it is a map (an empty array counts as an empty map), else null.
const Json* asMap(const Json& value);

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
    const Json* object = asRecord(*stored, pathOf(key));
    if (!object) return std::nullopt;
    return Record::fromJson(*object, pathOf(key), notes_);
}

template <typename Record>
std::optional<std::vector<Record>> RecordReader::records(const char* key) {
    const Json* stored = present(key);
    if (!stored) return std::nullopt;
    const std::string path = pathOf(key);
    const Json* list = RecordJson::asList(*stored);
    if (!list) {
        note(path, std::string("expected a list, got ") + RecordJson::typeName(*stored));
        return std::nullopt;
    }
    std::vector<Record> decoded;
    decoded.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string itemPath = path + "[" + std::to_string(i) + "]";
        if (const Json* object = asRecord((*list)[i], itemPath)) {
            decoded.push_back(Record::fromJson(*object, itemPath, notes_));
        }
    }
    return decoded;
}

template <typename Record>
std::optional<std::map<std::string, Record>> RecordReader::recordMap(const char* key) {
    const Json* stored = present(key);
    if (!stored) return std::nullopt;
    const std::string path = pathOf(key);
    const Json* map = RecordJson::asMap(*stored);
    if (!map) {
        note(path, std::string("expected a map, got ") + RecordJson::typeName(*stored));
        return std::nullopt;
    }
    std::map<std::string, Record> decoded;
    for (const auto& [name, item] : map->items()) {
        const std::string itemPath = path + "." + name;
        if (const Json* object = asRecord(item, itemPath)) {
            decoded.emplace(name, Record::fromJson(*object, itemPath, notes_));
        }
    }
    return decoded;
}

}  // namespace core
