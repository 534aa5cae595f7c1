#include "persistence/Excerpt.h"
#include "persistence/Fields.h"
#include "persistence/Payload.h"
#include "persistence/StateCodec.h"
#include "persistence/StateIntegrity.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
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
    throw StateDecodingError(DocumentDamage::wrongForm, w.path() + ": " + std::string(problem));
}

[[noreturn]] void refuseUnknown(const Where& w, const std::string& key) {
    const std::string path = w.parent ? w.path() + "." : std::string();
    throw StateDecodingError(DocumentDamage::unknownMember, path + "\"" + excerpt(key) + "\": unknown member");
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
    if (!named) refuse(w, "unknown case name \"" + excerpt(j.get_ref<const json::string_t&>()) + "\"");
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

// Refuses the first key of `object` that is not among `known`.
template <class Keys>
void refuseOtherKeys(const json& object, const Where& w, const Keys& known) {
    for (const auto& [key, value] : object.items()) {
        bool listed = false;
        for (std::string_view k : known) listed = listed || k == key;
        if (!listed) refuseUnknown(w, key);
    }
}

template <class Case>
void readPayloadFields(const json& payload, const Where& w, Case& c) {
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

// The payload's operands, and no key beyond them.
template <class Case>
void readPayload(const json& payload, const Where& w, Case& c) {
    readPayloadFields(payload, w, c);
    constexpr std::size_t count = kPayloadCount<Case>;
    std::size_t present = 0;
    for (std::size_t i = 0; i < count; ++i) present += payload.contains(kPayloadKeys[i]) ? 1 : 0;
    if (present != payload.size()) refuseOtherKeys(payload, w, std::span(kPayloadKeys.data(), count));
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
    if (!index) refuse(w, "unknown case name \"" + excerpt(only.key()) + "\"");
    const Where here = w.at(names[*index]);
    requireObject(only.value(), here);
    out = readCaseAt<Enum>(*index, only.value(), here, std::make_index_sequence<caseCount>{});
}

// A record: an object with every required row's key and no other key.
template <SavedRecord Record>
void read(const json& j, const Where& w, Record& out) {
    requireObject(j, w);
    std::size_t present = 0;
    forEachField<Record>([&](const auto& row) {
        present += j.contains(row.key) ? 1 : 0;
        field(j, w, row.key, out.*row.member);
    });
    if (present != j.size()) {
        for (const auto& item : j.items()) {
            const std::string& key = item.key();
            bool known = false;
            forEachField<Record>([&](const auto& row) { known = known || row.key == key; });
            if (!known) refuseUnknown(w, key);
        }
    }
}

// Builds the document while the parser reads it, in time linear in its size:
// refuses an object that names a key twice (the calculator writes every key
// once, and a reader that kept the last of two values could take a document
// that says two things about one field) and nesting deeper than any saved
// calculator. The parser itself keeps no stack of its own per level beyond a
// bit, and the library's DOM builders are not used: the one with a callback
// looks through the whole parent container at the end of every object.
class BoundedBuilder {
public:
    explicit BoundedBuilder(std::string_view text) : text_(text) {}

    bool null() { return put(json(nullptr)); }
    bool boolean(bool b) { return put(json(b)); }
    bool number_integer(json::number_integer_t n) { return put(json(n)); }
    bool number_unsigned(json::number_unsigned_t n) { return put(json(n)); }
    bool number_float(json::number_float_t n, const json::string_t&) { return put(json(n)); }
    bool string(json::string_t& s) { return put(json(std::move(s))); }
    bool binary(json::binary_t& b) { return put(json::binary(std::move(b))); }
    bool start_object(std::size_t) { return open(json::object()); }
    bool start_array(std::size_t) { return open(json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(json::string_t& k) {
        Open& object = open_.back();
        if (object.value->contains(k)) {
            const std::string where = path();
            error_.emplace(DocumentDamage::duplicatedKey,
                           (where.empty() ? "" : where + ".") + excerpt(k) + ": duplicated key");
            return false;
        }
        object.key = std::move(k);
        return true;
    }
    bool parse_error(std::size_t position, const std::string& /*token*/, const nlohmann::detail::exception& e) {
        // The library's text is for the log only; the refusal says in the
        // calculator's terms what is wrong, and where.
        const std::string at = std::to_string(position);
        if (done_) {
            error_.emplace(DocumentDamage::textAfterward, "not a JSON document: more text after it, at byte " + at,
                           position, e.what());
        } else if (position > text_.size()) {
            error_.emplace(DocumentDamage::endsEarly, "not a JSON document: it ends early, at byte " + at, position,
                           e.what());
        } else {
            error_.emplace(DocumentDamage::notJson, "not a JSON document: unreadable at byte " + at, position,
                           e.what());
        }
        return false;
    }

    json take() { return std::move(root_); }
    const std::optional<StateDecodingError>& error() const { return error_; }

private:
    struct Open {
        json* value;
        std::string key; // the key being read in an object
    };

    // Where a finished value goes: the document itself, the end of the open
    // array, or the open object under the key just read. Pointers to open
    // containers stay valid: only the innermost one grows.
    json* place(json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Open& parent = open_.back();
        if (parent.value->is_array()) {
            auto& elements = parent.value->get_ref<json::array_t&>();
            elements.push_back(std::move(value));
            return &elements.back();
        }
        auto& members = parent.value->get_ref<json::object_t&>();
        return &members.emplace(parent.key, std::move(value)).first->second;
    }

    bool put(json value) {
        place(std::move(value));
        done_ = open_.empty();
        return true;
    }

    bool open(json container) {
        if (open_.size() >= kMaxDocumentDepth) {
            error_.emplace(DocumentDamage::tooDeep,
                           "document: nested more than " + std::to_string(kMaxDocumentDepth) + " levels deep");
            return false;
        }
        json* at = place(std::move(container));
        open_.push_back(Open{at, {}});
        return true;
    }

    bool close() {
        open_.pop_back();
        done_ = open_.empty();
        return true;
    }

    // The place of the innermost open object as decoding errors name it
    // ("registers[3].number"), empty for the document itself.
    std::string path() const {
        std::string text;
        for (std::size_t i = 0; i + 1 < open_.size(); ++i) {
            const Open& c = open_[i];
            if (c.value->is_array()) text += "[" + std::to_string(c.value->size() - 1) + "]";
            else text += (text.empty() ? "" : ".") + c.key;
        }
        return text;
    }

    std::string_view text_;
    json root_;
    std::vector<Open> open_;
    bool done_ = false;
    std::optional<StateDecodingError> error_;
};

json parse(std::string_view document) {
    // The JSON library stops reading at a NUL byte as at the end of the text,
    // so a document followed by NULs would pass; NUL is never part of JSON
    // text, so it is refused wherever it stands. Any other byte after the
    // document but white space is refused by the parser itself.
    if (const std::size_t nul = document.find('\0'); nul != std::string_view::npos) {
        throw StateDecodingError(DocumentDamage::nulByte,
                                 "not a JSON document: a NUL byte at byte " + std::to_string(nul + 1), nul + 1);
    }
    BoundedBuilder builder(document);
    const bool parsed = json::sax_parse(document.begin(), document.end(), &builder);
    if (builder.error()) throw *builder.error();
    if (!parsed) throw StateDecodingError(DocumentDamage::notJson, "not a JSON document");
    return builder.take();
}

// Reads and removes the version member: a later version's document is
// refused before anything else in it is looked at.
void takeVersion(json& document) {
    if (!document.is_object()) return;
    const auto found = document.find(kVersionKey);
    if (found == document.end()) return;
    std::int64_t version = 0;
    read(*found, Where{}.at(kVersionKey), version);
    if (version > kDocumentVersion) {
        throw StateDecodingError(DocumentDamage::newerVersion, "version: format " + std::to_string(version) +
                                                                   ", newer than this version reads (" +
                                                                   std::to_string(kDocumentVersion) + ")");
    }
    if (version < 1) refuse(Where{}.at(kVersionKey), "out of range");
    document.erase(found);
}

} // namespace

Op decodeOp(std::string_view document) {
    const json parsed = parse(document);
    Op op;
    read(parsed, Where{}, op);
    return op;
}

Calculator decodeState(std::string_view document) {
    json parsed = parse(document);
    takeVersion(parsed);
    Calculator calculator;
    read(parsed, Where{}, calculator);
    if (const std::optional<std::string> damage = findDamage(calculator)) {
        throw StateDecodingError(DocumentDamage::impossibleState, *damage);
    }
    return calculator;
}

} // namespace vexor
