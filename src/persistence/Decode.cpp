#include "persistence/Fields.h"
#include "persistence/Payload.h"
#include "persistence/StateCodec.h"
#include "persistence/StateIntegrity.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace vexor {

namespace {

using nlohmann::json;
using persistence::CaselessEnum;
using persistence::CaseNamesOf;
using persistence::forEachField;
using persistence::kPayloadCount;
using persistence::kPayloadKeys;
using persistence::PayloadEnum;
using persistence::SavedRecord;

// The place in the document being read: a chain of keys and indexes on the
// reader's own stack, turned into text only when a value is refused.
struct Where {
    const Where* parent = nullptr;
    std::string_view key;
    std::size_t index = 0;
    bool isIndex = false;

    Where at(std::string_view k) const { return Where{this, k, 0, false}; }
    Where at(std::size_t i) const { return Where{this, {}, i, true}; }

    std::string path() const {
        if (!parent) return "document";
        std::string prefix = parent->parent ? parent->path() : std::string();
        if (isIndex) return prefix + "[" + std::to_string(index) + "]";
        return prefix.empty() ? std::string(key) : prefix + "." + std::string(key);
    }
};

[[noreturn]] void refuse(const Where& w, std::string_view problem) {
    throw StateDecodingError(w.path() + ": " + std::string(problem));
}

void requireObject(const json& j, const Where& w) {
    if (!j.is_object()) refuse(w, "expected an object");
}

void read(const json& j, const Where& w, bool& out) {
    if (!j.is_boolean()) refuse(w, "expected true or false");
    out = j.get<bool>();
}

void read(const json& j, const Where& w, std::int64_t& out) {
    if (!j.is_number_integer()) refuse(w, "expected an integer");
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            refuse(w, "integer out of range");
        }
        out = static_cast<std::int64_t>(u);
    } else {
        out = j.get<std::int64_t>();
    }
}

void read(const json& j, const Where& w, int& out) {
    std::int64_t wide = 0;
    read(j, w, wide);
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        refuse(w, "integer out of range");
    }
    out = static_cast<int>(wide);
}

// An error is saved as the number it shows; one that no error has is
// refused by the integrity check.
void read(const json& j, const Where& w, ErrorCode& out) {
    int number = 0;
    read(j, w, number);
    out = static_cast<ErrorCode>(number);
}

void read(const json& j, const Where& w, std::uint64_t& out) {
    if (j.is_number_unsigned()) {
        out = j.get<std::uint64_t>();
        return;
    }
    if (j.is_number_integer() && j.get<std::int64_t>() == 0) { // "-0"
        out = 0;
        return;
    }
    refuse(w, "expected an unsigned integer");
}

void read(const json& j, const Where& w, std::string& out) {
    if (!j.is_string()) refuse(w, "expected a string");
    out = j.get_ref<const json::string_t&>();
}

template <CaselessEnum E>
void read(const json& j, const Where& w, E& out) {
    if (!j.is_string()) refuse(w, "expected a case name");
    const auto named = caseNamed<E>(j.get_ref<const json::string_t&>());
    if (!named) refuse(w, "unknown case name \"" + j.get_ref<const json::string_t&>() + "\"");
    out = *named;
}

// Every form is declared before the templates that nest them, since the
// templates find them by ordinary lookup.
template <SavedRecord Record>
void read(const json& j, const Where& w, Record& out);
template <PayloadEnum Enum>
void read(const json& j, const Where& w, Enum& out);

template <class T>
void read(const json& j, const Where& w, std::vector<T>& out) {
    if (!j.is_array()) refuse(w, "expected an array");
    const auto& elements = j.get_ref<const json::array_t&>();
    out.clear();
    out.reserve(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        T value{};
        read(elements[i], w.at(i), value);
        out.push_back(std::move(value));
    }
}

template <class T, std::size_t N>
void read(const json& j, const Where& w, std::array<T, N>& out) {
    if (!j.is_array()) refuse(w, "expected an array");
    const auto& elements = j.get_ref<const json::array_t&>();
    if (elements.size() != N) {
        refuse(w, "expected " + std::to_string(N) + " entries, found " + std::to_string(elements.size()));
    }
    for (std::size_t i = 0; i < N; ++i) read(elements[i], w.at(i), out[i]);
}

// A required key must be there; an optional one may be missing or null (both
// mean absent).
template <class T>
void field(const json& object, const Where& w, std::string_view key, T& out) {
    const auto found = object.find(key);
    const Where here = w.at(key);
    if (found == object.end()) refuse(here, "missing");
    read(*found, here, out);
}

template <class T>
void field(const json& object, const Where& w, std::string_view key, std::optional<T>& out) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        out.reset();
        return;
    }
    T value{};
    read(*found, w.at(key), value);
    out = std::move(value);
}

template <class Case>
void readPayload(const json& payload, const Where& w, Case& c) {
    constexpr std::size_t count = kPayloadCount<Case>;
    if constexpr (count == 1) {
        auto& [a] = c;
        field(payload, w, kPayloadKeys[0], a);
    } else if constexpr (count == 2) {
        auto& [a, b] = c;
        field(payload, w, kPayloadKeys[0], a);
        field(payload, w, kPayloadKeys[1], b);
    } else if constexpr (count == 3) {
        auto& [a, b, d] = c;
        field(payload, w, kPayloadKeys[0], a);
        field(payload, w, kPayloadKeys[1], b);
        field(payload, w, kPayloadKeys[2], d);
    } else if constexpr (count == 4) {
        auto& [a, b, d, e] = c;
        field(payload, w, kPayloadKeys[0], a);
        field(payload, w, kPayloadKeys[1], b);
        field(payload, w, kPayloadKeys[2], d);
        field(payload, w, kPayloadKeys[3], e);
    }
}

template <class Enum, std::size_t I>
Enum readCase(const json& payload, const Where& w) {
    std::variant_alternative_t<I, typename Enum::Base> c{};
    readPayload(payload, w, c);
    return Enum(std::move(c));
}

template <class Enum, std::size_t... I>
Enum readCaseAt(std::size_t index, const json& payload, const Where& w, std::index_sequence<I...>) {
    using Reader = Enum (*)(const json&, const Where&);
    static constexpr Reader readers[] = {&readCase<Enum, I>...};
    return readers[index](payload, w);
}

// An enumeration with payloads: exactly one key, a known case name, and an
// object of payload values under it.
template <PayloadEnum Enum>
void read(const json& j, const Where& w, Enum& out) {
    constexpr auto& names = CaseNamesOf<Enum>::names;
    constexpr std::size_t caseCount = std::variant_size_v<typename Enum::Base>;
    static_assert(caseCount == names.size());
    if (!j.is_object()) refuse(w, "expected an object");
    if (j.size() != 1) refuse(w, "Invalid number of keys found, expected one.");
    const auto only = j.begin();
    const auto index = caseIndex(names, only.key());
    if (!index) refuse(w, "unknown case name \"" + only.key() + "\"");
    const Where here = w.at(names[*index]);
    requireObject(only.value(), here);
    out = readCaseAt<Enum>(*index, only.value(), here, std::make_index_sequence<caseCount>{});
}

// A record: an object with every required row's key; unknown keys are
// passed over.
template <SavedRecord Record>
void read(const json& j, const Where& w, Record& out) {
    requireObject(j, w);
    forEachField<Record>([&](const auto& row) { field(j, w, row.key, out.*row.member); });
}

// Refuses an object that names a key twice while the document is parsed:
// the calculator writes every key once, and a reader that kept the last of
// two values (as the JSON library would) could take a document that says
// two things about one field. Keeps one set of seen keys per open object and
// the path to it for the message.
class DuplicateKeyCheck {
public:
    bool operator()(int /*depth*/, json::parse_event_t event, json& parsed) {
        switch (event) {
        case json::parse_event_t::object_start:
        case json::parse_event_t::array_start:
            open_.push_back(Container{event == json::parse_event_t::array_start, 0, {}, {}});
            break;
        case json::parse_event_t::key: {
            Container& object = open_.back();
            std::string key = parsed.get<std::string>();
            if (!object.keys.insert(key).second) {
                const std::string where = path();
                throw StateDecodingError((where.empty() ? key : where + "." + key) + ": duplicated key");
            }
            object.key = std::move(key);
            break;
        }
        case json::parse_event_t::object_end:
        case json::parse_event_t::array_end:
            open_.pop_back();
            endOfValue();
            break;
        case json::parse_event_t::value: endOfValue(); break;
        }
        return true;
    }

private:
    struct Container {
        bool isArray;
        std::size_t count; // values read so far in an array
        std::string key;   // the key being read in an object
        std::set<std::string, std::less<>> keys;
    };

    void endOfValue() {
        if (!open_.empty() && open_.back().isArray) ++open_.back().count;
    }

    // The place of the innermost open object as decoding errors name it
    // ("registers[3].number"), empty for the document itself.
    std::string path() const {
        std::string text;
        for (std::size_t i = 0; i + 1 < open_.size(); ++i) {
            const Container& c = open_[i];
            if (c.isArray) text += "[" + std::to_string(c.count) + "]";
            else text += (text.empty() ? "" : ".") + c.key;
        }
        return text;
    }

    std::vector<Container> open_;
};

json parse(std::string_view document) {
    // The JSON library stops reading at a NUL byte as at the end of the text,
    // so a document followed by NULs would pass; NUL is never part of JSON
    // text, so it is refused wherever it stands. Any other byte after the
    // document but white space is refused by the parser itself.
    if (const std::size_t nul = document.find('\0'); nul != std::string_view::npos) {
        throw StateDecodingError("not a JSON document: a NUL byte at offset " + std::to_string(nul));
    }
    try {
        return json::parse(document.begin(), document.end(), DuplicateKeyCheck{});
    } catch (const json::exception& e) {
        throw StateDecodingError(std::string("not a JSON document: ") + e.what());
    }
}

} // namespace

Op decodeOp(std::string_view document) {
    const json parsed = parse(document);
    Op op;
    read(parsed, Where{}, op);
    return op;
}

Calculator decodeState(std::string_view document) {
    const json parsed = parse(document);
    Calculator calculator;
    read(parsed, Where{}, calculator);
    if (const std::optional<std::string> damage = findDamage(calculator)) {
        throw StateDecodingError(*damage);
    }
    return calculator;
}

} // namespace vexor
