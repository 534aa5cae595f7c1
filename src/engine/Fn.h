/*
 * Ties each operand-free function to its persisted name and to the shift and key that produce it.
 * kFnTable is the single source: the reverse key lookup and the name list are both built from it
 * at compile time. The enumerator's value doubles as the row index, so the enum and the table must
 * keep the same order, which a static assertion enforces.
 */
#pragma once

#include "engine/CaseNames.h"
#include "engine/Key.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vexor {

// The 57 functions that take no operand: one key, or one key after f or g.
enum class Fn : std::uint8_t {
    // Values run from 0 without gaps and serve as array indices, so a function inserted in the
    // middle shifts every later one and needs its table rows at the same place.
    sqrt,
    exp,
    tenX,
    power,
    reciprocal,
    sin,
    cos,
    tan,
    add,
    subtract,
    multiply,
    divide,
    rollDown,
    swap,
    sigmaPlus,
    runStop,
    pse,
    clearSigma,
    clearReg,
    random,
    toRectangular,
    toHMS,
    toRadians,
    reIm,
    frac,
    factorial,
    yHat,
    linearRegression,
    permutations,
    complexI,
    square,
    ln,
    log,
    percent,
    deltaPercent,
    abs,
    deg,
    rad,
    grad,
    xLessEqualY,
    asin,
    acos,
    atan,
    pi,
    xEqualZero,
    rtn,
    rollUp,
    round,
    lastX,
    toPolar,
    toHours,
    toDegrees,
    int_,
    mean,
    standardDeviation,
    sigmaMinus,
    combinations,
};

// Must grow together with the enum, since it sizes the tables. If it grows and a row is left out,
// the last row is value-initialized with fn 0, which the order assertion below rejects.
inline constexpr int kFnCount = 57;

// The shift key that comes before a function's key, if any.
enum class Shift : std::uint8_t { none, f, g };

// The pair of shift and key must be unique among the rows: the reverse lookup has one slot for
// each pair, so a second row with the same pair would overwrite the first.
struct FnInfo {
    Fn fn;
    std::string_view name; // the persisted case name
    Shift shift;           // none, gold f or blue g
    Key key;               // the key after the shift
};

// One row per function, in declaration order: its name and the keys that
// produce it, which are also its program listing (42 or 43, then the key code).
inline constexpr std::array<FnInfo, kFnCount> kFnTable{{
    {Fn::sqrt, "sqrt", Shift::none, Key::sqrt},
    {Fn::exp, "exp", Shift::none, Key::ex},
    {Fn::tenX, "tenX", Shift::none, Key::tenx},
    {Fn::power, "power", Shift::none, Key::yx},
    {Fn::reciprocal, "reciprocal", Shift::none, Key::inv},
    {Fn::sin, "sin", Shift::none, Key::sin},
    {Fn::cos, "cos", Shift::none, Key::cos},
    {Fn::tan, "tan", Shift::none, Key::tan},
    {Fn::add, "add", Shift::none, Key::add},
    {Fn::subtract, "subtract", Shift::none, Key::subtract},
    {Fn::multiply, "multiply", Shift::none, Key::multiply},
    {Fn::divide, "divide", Shift::none, Key::divide},
    {Fn::rollDown, "rollDown", Shift::none, Key::rollDown},
    {Fn::swap, "swap", Shift::none, Key::swap},
    {Fn::sigmaPlus, "sigmaPlus", Shift::none, Key::sigmaPlus},
    {Fn::runStop, "runStop", Shift::none, Key::rs},
    {Fn::pse, "pse", Shift::f, Key::rs},
    {Fn::clearSigma, "clearSigma", Shift::f, Key::gsb},
    {Fn::clearReg, "clearReg", Shift::f, Key::swap},
    {Fn::random, "random", Shift::f, Key::enter},
    {Fn::toRectangular, "toRectangular", Shift::f, Key::d1},
    {Fn::toHMS, "toHMS", Shift::f, Key::d2},
    {Fn::toRadians, "toRadians", Shift::f, Key::d3},
    {Fn::reIm, "reIm", Shift::f, Key::subtract},
    {Fn::frac, "frac", Shift::f, Key::sto},
    {Fn::factorial, "factorial", Shift::f, Key::d0},
    {Fn::yHat, "yHat", Shift::f, Key::dot},
    {Fn::linearRegression, "linearRegression", Shift::f, Key::sigmaPlus},
    {Fn::permutations, "permutations", Shift::f, Key::add},
    {Fn::complexI, "complexI", Shift::f, Key::tan},
    {Fn::square, "square", Shift::g, Key::sqrt},
    {Fn::ln, "ln", Shift::g, Key::ex},
    {Fn::log, "log", Shift::g, Key::tenx},
    {Fn::percent, "percent", Shift::g, Key::yx},
    {Fn::deltaPercent, "deltaPercent", Shift::g, Key::inv},
    {Fn::abs, "abs", Shift::g, Key::chs},
    {Fn::deg, "deg", Shift::g, Key::d7},
    {Fn::rad, "rad", Shift::g, Key::d8},
    {Fn::grad, "grad", Shift::g, Key::d9},
    {Fn::xLessEqualY, "xLessEqualY", Shift::g, Key::divide},
    {Fn::asin, "asin", Shift::g, Key::sin},
    {Fn::acos, "acos", Shift::g, Key::cos},
    {Fn::atan, "atan", Shift::g, Key::tan},
    {Fn::pi, "pi", Shift::g, Key::eex},
    {Fn::xEqualZero, "xEqualZero", Shift::g, Key::multiply},
    {Fn::rtn, "rtn", Shift::g, Key::gsb},
    {Fn::rollUp, "rollUp", Shift::g, Key::rollDown},
    {Fn::round, "round", Shift::g, Key::swap},
    {Fn::lastX, "lastX", Shift::g, Key::enter},
    {Fn::toPolar, "toPolar", Shift::g, Key::d1},
    {Fn::toHours, "toHours", Shift::g, Key::d2},
    {Fn::toDegrees, "toDegrees", Shift::g, Key::d3},
    {Fn::int_, "int", Shift::g, Key::sto},
    {Fn::mean, "mean", Shift::g, Key::d0},
    {Fn::standardDeviation, "standardDeviation", Shift::g, Key::dot},
    {Fn::sigmaMinus, "sigmaMinus", Shift::g, Key::sigmaPlus},
    {Fn::combinations, "combinations", Shift::g, Key::add},
}};

// fnInfo and the name list index by position without looking at the fn field. Swapping the rows of
// sin (5) and cos (6) would give each the other's name and keys; here row 5 would hold 6 and stop
// the build.
static_assert(
    [] {
        for (std::size_t i = 0; i < kFnTable.size(); ++i) {
            if (static_cast<std::size_t>(kFnTable[i].fn) != i) return false;
        }
        return true;
    }(),
    "the function table follows the declaration order");

// Takes constant time and checks no range, so fn must be one of the declared enumerators.
constexpr const FnInfo& fnInfo(Fn fn) noexcept { return kFnTable[static_cast<std::size_t>(fn)]; }

// The function a key gives after the given shift, reading the table backwards
// (16 unshifted, 14 gold and 27 blue entries); nothing for keys that have no
// plain function there.
inline constexpr std::array<std::array<std::int8_t, kKeyCount>, 3> kFnByKey = [] {
    // The first index is the Shift value (none 0, f 1, g 2) and the second the Key value, so
    // reordering Shift needs no change here as long as it keeps three values from 0 to 2.
    std::array<std::array<std::int8_t, kKeyCount>, 3> result{};
    // Zero cannot mark an empty slot because it is the value of Fn::sqrt, hence -1. The largest
    // function value, 56, fits a signed byte.
    for (auto& row : result) row.fill(-1);
    for (const FnInfo& info : kFnTable) {
        // For the R/S key, row 0 receives 15 (runStop) and row 1 receives 16 (pse).
        result[static_cast<std::size_t>(info.shift)][static_cast<std::size_t>(info.key)] =
            static_cast<std::int8_t>(info.fn);
    }
    return result;
}();

// An empty result means that the shift and key name no plain function, which is not an error in
// itself. Both arguments must be real enumerators, as they index the table unchecked.
constexpr std::optional<Fn> fnForKey(Shift shift, Key key) noexcept {
    const std::int8_t fn = kFnByKey[static_cast<std::size_t>(shift)][static_cast<std::size_t>(key)];
    if (fn < 0) return std::nullopt;
    // After g, the square root key finds 30 and so yields Fn::square.
    return static_cast<Fn>(fn);
}

template <>
struct EnumNames<Fn> {
    // Copied from the table so that each name is spelled once. The text can differ from the
    // enumerator: int_ carries an underscore because int is a C++ keyword, yet its name is "int".
    static constexpr std::array<std::string_view, kFnCount> names = [] {
        std::array<std::string_view, kFnCount> result{};
        for (std::size_t i = 0; i < kFnTable.size(); ++i) result[i] = kFnTable[i].name;
        return result;
    }();
};

} // namespace vexor
