#include "game/core/RecordJson.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace core {

namespace RecordJson {

const char* typeName(const Json& value) { return value.type_name(); }

Number toNumber(const Json& value, const std::string& where) {
    if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<int64_t>();
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<uint64_t>();
        if (unsignedValue <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            return static_cast<Number>(unsignedValue);
        }
        throw RecordError(where + ": number out of range");
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // Whole numbers that older writers stored as 12.0 are accepted; beyond 2^53 a double
        // no longer holds every whole number, so it is refused as out of range.
        if (!std::isfinite(d) || std::fabs(d) > 9007199254740992.0) {
            throw RecordError(where + ": number out of range");
        }
        if (std::trunc(d) != d) throw RecordError(where + ": expected a whole number, got a fraction");
        return static_cast<Number>(d);
    }
    throw RecordError(where + ": expected a whole number, got " + typeName(value));
}

const Json& asList(const Json& value, const std::string& where) {
    static const Json empty = Json::array();
    if (value.is_array()) return value;
    if (value.is_object() && value.empty()) return empty;
    throw RecordError(where + ": expected a list, got " + typeName(value));
}

const Json& asMap(const Json& value, const std::string& where) {
    static const Json empty = Json::object();
    if (value.is_object()) return value;
    if (value.is_array() && value.empty()) return empty;
    throw RecordError(where + ": expected a map, got " + typeName(value));
}

}  // namespace RecordJson

RecordReader::RecordReader(const Json& value, std::string where) : object_(value), where_(std::move(where)) {
    if (!value.is_object()) {
        throw RecordError(where_ + ": expected an object, got " + RecordJson::typeName(value));
    }
}

const Json* RecordReader::present(const char* key) {
    known_.emplace_back(key);
    const auto found = object_.find(key);
    if (found == object_.end() || found->is_null()) return nullptr;
    return &*found;
}

void RecordReader::wrongType(const char* key, const char* expected, const Json& value) const {
    throw RecordError(pathOf(key) + ": expected " + expected + ", got " + RecordJson::typeName(value));
}

std::optional<Number> RecordReader::number(const char* key) {
    const Json* value = present(key);
    if (!value) return std::nullopt;
    return RecordJson::toNumber(*value, pathOf(key));
}

std::optional<bool> RecordReader::boolean(const char* key) {
    const Json* value = present(key);
    if (!value) return std::nullopt;
    if (!value->is_boolean()) wrongType(key, "a boolean", *value);
    return value->get<bool>();
}

std::optional<std::string> RecordReader::text(const char* key) {
    const Json* value = present(key);
    if (!value) return std::nullopt;
    if (!value->is_string()) wrongType(key, "a text", *value);
    return value->get<std::string>();
}

std::optional<Json> RecordReader::textOrNumber(const char* key) {
    const Json* value = present(key);
    if (!value) return std::nullopt;
    if (value->is_string()) return *value;
    if (!value->is_number()) wrongType(key, "a text or a whole number", *value);
    return Json(RecordJson::toNumber(*value, pathOf(key)));
}

std::optional<Json> RecordReader::list(const char* key) {
    const Json* value = present(key);
    if (!value) return std::nullopt;
    return RecordJson::asList(*value, pathOf(key));
}

std::optional<Json> RecordReader::value(const char* key) {
    const Json* stored = present(key);
    if (!stored) return std::nullopt;
    return *stored;
}

Json RecordReader::unknownKeys() const {
    Json unknown = Json::object();
    for (const auto& [key, value] : object_.items()) {
        if (std::find(known_.begin(), known_.end(), key) == known_.end()) unknown[key] = value;
    }
    return unknown;
}

}  // namespace core
