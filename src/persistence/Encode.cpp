#include "persistence/Fields.h"
#include "persistence/Payload.h"
#include "persistence/StateCodec.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <optional>
#include <variant>
#include <vector>

namespace vexor {

namespace {

using nlohmann::ordered_json;
using persistence::CaselessEnum;
using persistence::CaseNamesOf;
using persistence::forEachField;
using persistence::kFieldCount;
using persistence::kPayloadCount;
using persistence::kPayloadKeys;
using persistence::PayloadEnum;
using persistence::SavedRecord;

// Keys are written in declaration order because ordered_json keeps insertion
// order; `put` appends without looking for an existing key, since every
// record writes each of its keys once.
void put(ordered_json& object, std::string_view key, ordered_json value) {
    // `get_ref` throws when `object` holds anything but a JSON object, so callers pass one made by
    // `record()`.
    object.get_ref<ordered_json::object_t&>().emplace_back(std::string(key), std::move(value));
}

// A default-constructed value would be null, which `put` cannot append to; starting from an object
// also makes an empty payload come out as `{}`.
ordered_json record() { return ordered_json::object(); }

template <std::integral T>
ordered_json encode(T value) {
    return value;
}
ordered_json encode(const std::string& value) { return value; }
// An error is saved as the number it shows.
ordered_json encode(ErrorCode value) { return errorNumber(value); }

template <CaselessEnum E>
ordered_json encode(E value) {
    return std::string(caseName(value));
}

// Every form is declared before the templates that nest them, since the
// templates find them by ordinary lookup.
template <PayloadEnum Enum>
ordered_json encode(const Enum& value);
template <SavedRecord Record>
ordered_json encode(const Record& record);

template <class T>
ordered_json encode(const std::vector<T>& values) {
    ordered_json array = ordered_json::array();
    auto& elements = array.get_ref<ordered_json::array_t&>();
    elements.reserve(values.size());
    for (const T& v : values) elements.push_back(encode(v));
    return array;
}

// The array has N elements whatever they hold, so an element's position in the document is its
// index in memory.
template <class T, std::size_t N>
ordered_json encode(const std::array<T, N>& values) {
    ordered_json array = ordered_json::array();
    auto& elements = array.get_ref<ordered_json::array_t&>();
    elements.reserve(N);
    for (const T& v : values) elements.push_back(encode(v));
    return array;
}

// A required key, or an optional one that is left out when absent.
template <class T>
void putField(ordered_json& o, std::string_view key, const T& value) {
    put(o, key, encode(value));
}
// Overload ranking prefers this form for an optional member, so an empty one leaves no key at all
// instead of a null. In a payload the remaining keys keep their numbers: with the first of two
// values empty, only "_1" is written.
template <class T>
void putField(ordered_json& o, std::string_view key, const std::optional<T>& value) {
    if (value) put(o, key, encode(*value));
}

// The number of names bound must equal the number of fields in the case struct, so a case that
// gains a second field does not compile until `kPayloadCount` says 2. A case without fields gives
// `{}`.
template <class Case>
ordered_json encodePayload(const Case& c) {
    ordered_json payload = record();
    constexpr std::size_t count = kPayloadCount<Case>;
    if constexpr (count == 1) {
        const auto& [a] = c;
        putField(payload, kPayloadKeys[0], a);
    } else if constexpr (count == 2) {
        const auto& [a, b] = c;
        putField(payload, kPayloadKeys[0], a);
        putField(payload, kPayloadKeys[1], b);
    } else if constexpr (count == 3) {
        const auto& [a, b, d] = c;
        putField(payload, kPayloadKeys[0], a);
        putField(payload, kPayloadKeys[1], b);
        putField(payload, kPayloadKeys[2], d);
    } else if constexpr (count == 4) {
        const auto& [a, b, d, e] = c;
        putField(payload, kPayloadKeys[0], a);
        putField(payload, kPayloadKeys[1], b);
        putField(payload, kPayloadKeys[2], d);
        putField(payload, kPayloadKeys[3], e);
    }
    return payload;
}

template <PayloadEnum Enum>
ordered_json encode(const Enum& value) {
    // The name is looked up by the variant's index, so the table must follow the order of the
    // alternatives; this checks the length only.
    static_assert(std::variant_size_v<typename Enum::Base> == CaseNamesOf<Enum>::names.size());
    ordered_json o = record();
    std::visit([&](const auto& c) { put(o, CaseNamesOf<Enum>::names[value.index()], encodePayload(c)); }, value.base());
    return o;
}

// A record: its rows in order, each key written once.
template <SavedRecord Record>
ordered_json encode(const Record& value) {
    ordered_json o = record();
    o.get_ref<ordered_json::object_t&>().reserve(kFieldCount<Record>);
    // Empty optional members add nothing, so the reserved size is an upper bound.
    forEachField<Record>([&](const auto& row) { putField(o, row.key, value.*row.member); });
    return o;
}

} // namespace

std::string encodeState(const Calculator& calculator) {
    ordered_json document = record();
    put(document, kVersionKey, kDocumentVersion);
    auto& members = document.get_ref<ordered_json::object_t&>();
    ordered_json body = encode(calculator);
    for (auto& [key, value] : body.get_ref<ordered_json::object_t&>()) {
        members.emplace_back(key, std::move(value));
    }
    return document.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

std::string encodeOp(const Op& op) { return encode(op).dump(); }

} // namespace vexor
