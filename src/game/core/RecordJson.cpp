/*
 * Reads stored JSON into typed optional values and tolerates damage field by field. A RecordReader
 * is built on one object, and each typed read goes through present, which remembers the key, then
 * checks the type. An absent or null key gives no value silently; a wrong type gives no value and
 * a note with its path. Only a record that is not an object at all throws. Once the known keys
 * have been read, unknownKeys returns the rest, so that they can be kept.
 */
#include "game/core/RecordJson.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace core {

namespace RecordJson {

const char* typeName(const Json& value) { return value.type_name(); }

std::optional<Number> toNumber(const Json& value, std::string* problem) {
    const auto refuse = [problem](std::string why) -> std::optional<Number> {
        if (problem) *problem = std::move(why);
        return std::nullopt;
    };
    // The library's is_number_integer is also true for unsigned values, so these are excluded here
    // and get the range check below.
    if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<int64_t>();
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<uint64_t>();
        // Larger values would turn negative in the cast to the signed Number.
        if (unsignedValue <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            return static_cast<Number>(unsignedValue);
        }
        return refuse("number out of range");
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // Whole numbers that older writers stored as 12.0 are accepted; beyond 2^53 a double
        // no longer holds every whole number, so it is refused as out of range.
        if (!std::isfinite(d) || std::fabs(d) > 9007199254740992.0) return refuse("number out of range");
        // 12.0 passes and becomes 12; 12.5 is refused.
        if (std::trunc(d) != d) return refuse("expected a whole number, got a fraction");
        return static_cast<Number>(d);
    }
    return refuse(std::string("expected a whole number, got ") + typeName(value));
}

const Json* asList(const Json& value) {
    static const Json empty = Json::array();
    if (value.is_array()) return &value;
    // An empty object is taken as an empty list, but one with keys is not. The static value gives
    // the returned pointer something lasting to point to.
    if (value.is_object() && value.empty()) return &empty;
    return nullptr;
}

const Json* asMap(const Json& value) {
    static const Json empty = Json::object();
    if (value.is_object()) return &value;
    // The mirror case of asList: only an empty array can stand for a map.
    if (value.is_array() && value.empty()) return &empty;
    return nullptr;
}

}  // namespace RecordJson

RecordReader::RecordReader(const Json& value, std::string where, RecordNotes* notes)
    : object_(value), where_(std::move(where)), notes_(notes) {
    if (!value.is_object()) {
        throw RecordError(where_ + ": expected an object, got " + RecordJson::typeName(value));
    }
}

const Json* RecordReader::present(const char* key) {
    // Remembered before the lookup, so a key whose value is null or of the wrong type is still
    // known and does not return through unknownKeys.
    known_.emplace_back(key);
    const auto found = object_.find(key);
    if (found == object_.end() || found->is_null()) return nullptr;
    return &*found;
}

void RecordReader::note(const std::string& path, const std::string& problem) const {
    // Without a notes list the problem is dropped and the caller sees just the missing value.
    if (notes_) notes_->push_back(path + ": " + problem);
}

const Json* RecordReader::asRecord(const Json& value, const std::string& path) const {
    if (value.is_object()) return &value;
    note(path, std::string("expected an object, got ") + RecordJson::typeName(value));
    return nullptr;
}

std::optional<Number> RecordReader::number(const char* key) {
    const Json* value = present(key);
    if (!value) return std::nullopt;
    std::string problem;
    // toNumber fills problem only when it refuses, so the note below has the exact reason.
    auto number = RecordJson::toNumber(*value, &problem);
    if (!number) note(pathOf(key), problem);
    return number;
}

std::optional<bool> RecordReader::boolean(const char* key) {
    const Json* value = present(key);
    if (!value) return std::nullopt;
    if (!value->is_boolean()) {
        note(pathOf(key), std::string("expected a boolean, got ") + RecordJson::typeName(*value));
        return std::nullopt;
    }
    return value->get<bool>();
}

std::optional<std::string> RecordReader::text(const char* key) {
    const Json* value = present(key);
    if (!value) return std::nullopt;
    if (!value->is_string()) {
        note(pathOf(key), std::string("expected a text, got ") + RecordJson::typeName(*value));
        return std::nullopt;
    }
    return value->get<std::string>();
}

std::optional<Json> RecordReader::textOrNumber(const char* key) {
    const Json* value = present(key);
    if (!value) return std::nullopt;
    if (value->is_string()) return *value;
    // This message stands for values that are neither text nor number; for a refused number
    // toNumber replaces it with a narrower one, such as a fraction.
    std::string problem = std::string("expected a text or a whole number, got ") + RecordJson::typeName(*value);
    if (value->is_number()) {
        // Stored as a whole number again, so 3.0 comes back as 3.
        if (auto number = RecordJson::toNumber(*value, &problem)) return Json(*number);
    }
    note(pathOf(key), problem);
    return std::nullopt;
}

std::optional<Json> RecordReader::list(const char* key) {
    const Json* value = present(key);
    if (!value) return std::nullopt;
    // Returns what asList points to, so an empty object in the file is passed on as an empty
    // array.
    if (const Json* list = RecordJson::asList(*value)) return *list;
    note(pathOf(key), std::string("expected a list, got ") + RecordJson::typeName(*value));
    return std::nullopt;
}

// Takes any type as it stands, so this read never makes a note.
std::optional<Json> RecordReader::value(const char* key) {
    const Json* stored = present(key);
    if (!stored) return std::nullopt;
    return *stored;
}

Json RecordReader::unknownKeys() const {
    Json unknown = Json::object();
    for (const auto& [key, value] : object_.items()) {
        // Depends on the reads made so far: called before them, it would return the whole object.
        // Null values under unknown keys are kept too.
        if (std::find(known_.begin(), known_.end(), key) == known_.end()) unknown[key] = value;
    }
    return unknown;
}

}  // namespace core
