#include "persistence/Payload.h"
#include "persistence/StateCodec.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <variant>
#include <vector>

namespace vexor {

namespace {

using nlohmann::ordered_json;
using persistence::CaselessEnum;
using persistence::CaseNamesOf;
using persistence::kPayloadCount;
using persistence::kPayloadKeys;
using persistence::PayloadEnum;

// Keys are written in declaration order because ordered_json keeps insertion
// order; `put` appends without looking for an existing key, since every
// record writes each of its keys once.
void put(ordered_json& object, std::string_view key, ordered_json value) {
    object.get_ref<ordered_json::object_t&>().emplace_back(std::string(key), std::move(value));
}

ordered_json record() { return ordered_json::object(); }

ordered_json encode(bool value) { return value; }
ordered_json encode(int value) { return value; }
ordered_json encode(const std::string& value) { return value; }

template <CaselessEnum E>
ordered_json encode(E value) {
    return std::string(caseName(value));
}

ordered_json encode(const DecimalFloat& number) {
    ordered_json o = record();
    put(o, "negative", number.negative);
    put(o, "mantissa", number.mantissa);
    put(o, "exponent", number.exponent);
    return o;
}

ordered_json encode(const Extended& number) {
    ordered_json o = record();
    put(o, "negative", number.negative);
    put(o, "mantissa", number.mantissa);
    put(o, "exponent", number.exponent);
    return o;
}

// Every form is declared before the templates that nest them, since the
// templates find them by ordinary lookup.
template <PayloadEnum Enum>
ordered_json encode(const Enum& value);
ordered_json encode(const NumberEntry& entry);
ordered_json encode(const Calculator::Instruction& line);
ordered_json encode(const Matrix& matrix);
ordered_json encode(const SolveState& s);
ordered_json encode(const IntegrateState& s);

template <class T>
ordered_json encode(const std::vector<T>& values) {
    ordered_json array = ordered_json::array();
    auto& elements = array.get_ref<ordered_json::array_t&>();
    elements.reserve(values.size());
    for (const T& v : values) elements.push_back(encode(v));
    return array;
}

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
template <class T>
void putField(ordered_json& o, std::string_view key, const std::optional<T>& value) {
    if (value) put(o, key, encode(*value));
}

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
    static_assert(std::variant_size_v<typename Enum::Base> == CaseNamesOf<Enum>::names.size());
    ordered_json o = record();
    std::visit([&](const auto& c) { put(o, CaseNamesOf<Enum>::names[value.index()], encodePayload(c)); }, value.base());
    return o;
}

ordered_json encode(const NumberEntry& entry) {
    ordered_json o = record();
    putField(o, "mantissa", entry.mantissa);
    putField(o, "negative", entry.negative);
    putField(o, "exponent", entry.exponent);
    putField(o, "exponentNegative", entry.exponentNegative);
    return o;
}

ordered_json encode(const Calculator::Instruction& line) {
    ordered_json o = record();
    putField(o, "op", line.op);
    putField(o, "user", line.user);
    return o;
}

ordered_json encode(const Matrix& matrix) {
    ordered_json o = record();
    putField(o, "rows", matrix.rows);
    putField(o, "columns", matrix.columns);
    putField(o, "elements", matrix.elements);
    putField(o, "pivots", matrix.pivots);
    return o;
}

ordered_json encode(const SolveState& s) {
    ordered_json o = record();
    putField(o, "line", s.line);
    putField(o, "resume", s.resume);
    putField(o, "fromKeyboard", s.fromKeyboard);
    putField(o, "sample", s.sample);
    putField(o, "near", s.near);
    putField(o, "nearValue", s.nearValue);
    putField(o, "far", s.far);
    putField(o, "farValue", s.farValue);
    putField(o, "allowance", s.allowance);
    putField(o, "bracketed", s.bracketed);
    putField(o, "bent", s.bent);
    return o;
}

ordered_json encode(const IntegrateState& s) {
    ordered_json o = record();
    putField(o, "line", s.line);
    putField(o, "resume", s.resume);
    putField(o, "fromKeyboard", s.fromKeyboard);
    putField(o, "lower", s.lower);
    putField(o, "upper", s.upper);
    putField(o, "awaiting", s.awaiting);
    putField(o, "estimate", s.estimate);
    putField(o, "correction", s.correction);
    putField(o, "uncertainty", s.uncertainty);
    putField(o, "count", s.count);
    putField(o, "pair", s.pair);
    putField(o, "sum", s.sum);
    putField(o, "uncertaintySum", s.uncertaintySum);
    putField(o, "second", s.second);
    putField(o, "firstValue", s.firstValue);
    putField(o, "firstUncertainty", s.firstUncertainty);
    putField(o, "table", s.table);
    putField(o, "level", s.level);
    putField(o, "current", s.current);
    return o;
}

ordered_json encode(const Calculator& c) {
    ordered_json o = record();
    o.get_ref<ordered_json::object_t&>().reserve(42);
    putField(o, "x", c.x);
    putField(o, "y", c.y);
    putField(o, "z", c.z);
    putField(o, "t", c.t);
    putField(o, "lastX", c.lastX);
    putField(o, "xi", c.xi);
    putField(o, "yi", c.yi);
    putField(o, "zi", c.zi);
    putField(o, "ti", c.ti);
    putField(o, "lastXi", c.lastXi);
    putField(o, "registers", c.registers);
    putField(o, "indexRegister", c.indexRegister);
    putField(o, "dataRegisters", c.dataRegisters);
    putField(o, "matrices", c.matrices);
    putField(o, "resultMatrix", c.resultMatrix);
    putField(o, "flags", c.flags);
    putField(o, "trigMode", c.trigMode);
    putField(o, "format", c.format);
    putField(o, "places", c.places);
    putField(o, "userMode", c.userMode);
    put(o, "randomSeed", c.randomSeed);
    putField(o, "program", c.program);
    putField(o, "pc", c.pc);
    putField(o, "returnStack", c.returnStack);
    putField(o, "programMode", c.programMode);
    putField(o, "running", c.running);
    putField(o, "pausing", c.pausing);
    putField(o, "solve", c.solve);
    putField(o, "integrate", c.integrate);
    putField(o, "entryKeys", c.entryKeys);
    putField(o, "fAfterPrefix", c.fAfterPrefix);
    putField(o, "entering", c.entering);
    putField(o, "entry", c.entry);
    putField(o, "liftEnabled", c.liftEnabled);
    putField(o, "keepsImaginary", c.keepsImaginary);
    putField(o, "error", c.error);
    putField(o, "powerError", c.powerError);
    putField(o, "transient", c.transient);
    putField(o, "heldAction", c.heldAction);
    putField(o, "isOn", c.isOn);
    putField(o, "marksSwapped", c.marksSwapped);
    putField(o, "wakingWithOn", c.wakingWithOn);
    return o;
}

} // namespace

std::string encodeState(const Calculator& calculator) {
    return encode(calculator).dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

std::string encodeOp(const Op& op) { return encode(op).dump(); }

} // namespace vexor
