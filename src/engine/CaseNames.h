#pragma once

#include "engine/Key.h"
#include "numbers/DecimalFloat.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace vexor {

// The case names of an enumeration without payload, in declaration order: the
// one table used for program listings' vocabulary, for the saved state and for
// the runner's tokens. Each enumeration specialises this next to its
// declaration with `static constexpr std::array<std::string_view, N> names`.
template <class E>
struct EnumNames;

template <>
struct EnumNames<Key> {
    static constexpr std::array<std::string_view, kKeyCount> names = [] {
        std::array<std::string_view, kKeyCount> result{};
        for (std::size_t i = 0; i < kKeyTable.size(); ++i) result[i] = kKeyTable[i].name;
        return result;
    }();
};

template <>
struct EnumNames<DecimalFloat::Format> {
    static constexpr std::array<std::string_view, 3> names{"fix", "sci", "eng"};
};

// The case name of e; e must be a declared case.
template <class E>
constexpr std::string_view caseName(E e) noexcept {
    return EnumNames<E>::names[static_cast<std::size_t>(e)];
}

// The case whose name is exactly `name`, or nothing.
template <class E>
constexpr std::optional<E> caseNamed(std::string_view name) noexcept {
    const auto& names = EnumNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

// The case name at a variant's index, for enumerations with payloads, whose
// names tables are plain arrays (kOpCaseNames and the like).
template <std::size_t N>
constexpr std::optional<std::size_t> caseIndex(const std::array<std::string_view, N>& names,
                                               std::string_view name) noexcept {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) return i;
    }
    return std::nullopt;
}

} // namespace vexor
