#pragma once

#include "engine/Calculator.h"
#include "engine/Op.h"
#include "engine/Operands.h"
#include "engine/Value.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace vexor::persistence {

// How many payload values a case struct of an enumeration with payloads
// carries. The case structs hold their payload values as public fields in
// payload order, so they are read and written through structured bindings;
// this table says how many to bind.
template <class Case>
inline constexpr std::size_t kPayloadCount = std::is_empty_v<Case> ? 0 : 1;

template <>
inline constexpr std::size_t kPayloadCount<Op::Sto> = 2;
template <>
inline constexpr std::size_t kPayloadCount<Op::Rcl> = 2;
template <>
inline constexpr std::size_t kPayloadCount<Op::Display> = 2;
template <>
inline constexpr std::size_t kPayloadCount<Calculator::Transient::Element> = 3;
template <>
inline constexpr std::size_t kPayloadCount<Calculator::Transient::Descriptor> = 4;

// The payload keys "_0", "_1", ...
inline constexpr std::array<std::string_view, 4> kPayloadKeys{"_0", "_1", "_2", "_3"};

// Case-name tables of the enumerations with payloads, by type.
template <class Enum>
struct CaseNamesOf;
template <>
struct CaseNamesOf<Value> {
    static constexpr const auto& names = kValueCaseNames;
};
template <>
struct CaseNamesOf<Register> {
    static constexpr const auto& names = kRegisterCaseNames;
};
template <>
struct CaseNamesOf<Dimension> {
    static constexpr const auto& names = kDimensionCaseNames;
};
template <>
struct CaseNamesOf<Op> {
    static constexpr const auto& names = kOpCaseNames;
};
template <>
struct CaseNamesOf<Calculator::Transient> {
    static constexpr const auto& names = kTransientCaseNames;
};

template <class Enum>
concept PayloadEnum = requires {
    CaseNamesOf<Enum>::names;
};

template <class Enum>
concept CaselessEnum = std::is_enum_v<Enum> && requires {
    EnumNames<Enum>::names;
};

} // namespace vexor::persistence
