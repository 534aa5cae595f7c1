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

// What a successful operation does to stack lift.
enum class Lift : std::uint8_t { enabled, unchanged, disabled };

// The operand that sends a function to its matrix kernel (FunctionTable.cpp):
// none, a descriptor in X or Y (the arithmetic keys), or a descriptor in X.
enum class MatrixOperand : std::uint8_t { none, xOrY, x };

struct FnInfo {
    Fn fn;
    std::string_view name; // the persisted case name
    Shift shift;           // none, gold f or blue g
    Key key;               // the key after the shift
    Lift lift;
    MatrixOperand matrixOperand;
    std::string_view mnemonic; // in program listings: the legend in plain characters, to type and search anywhere
    KeyLabel label;            // the legend and words of its key slot
};

// One row per function, in declaration order: its name, the keys that
// produce it (also its program listing: 42 or 43, then the key code), its
// stack effect, its matrix operand, its mnemonic and its legend. The kernels
// are in FunctionTable.cpp, in the same order.
//
// The legend "I" names both the index register (as an operand) and the
// function that forms a complex number; its words name the register, the
// meaning a person keying STO or RCL hears.
inline constexpr std::array<FnInfo, kFnCount> kFnTable{{
    {Fn::sqrt, "sqrt", Shift::none, Key::sqrt, Lift::enabled, MatrixOperand::none, "SQRT", {"√{x}", "square root"}},
    {Fn::exp, "exp", Shift::none, Key::ex, Lift::enabled, MatrixOperand::none, "e^x", {"{e}<x>", "e to the x"}},
    {Fn::tenX, "tenX", Shift::none, Key::tenx, Lift::enabled, MatrixOperand::none, "10^x", {"10<x>", "ten to the x"}},
    {Fn::power, "power", Shift::none, Key::yx, Lift::enabled, MatrixOperand::none, "y^x", {"{y}<x>", "y to the x"}},
    {Fn::reciprocal,
     "reciprocal",
     Shift::none,
     Key::inv,
     Lift::enabled,
     MatrixOperand::x,
     "1/x",
     {"1/{x}", "reciprocal"}},
    {Fn::sin, "sin", Shift::none, Key::sin, Lift::enabled, MatrixOperand::none, "SIN", {"SIN", "sine"}},
    {Fn::cos, "cos", Shift::none, Key::cos, Lift::enabled, MatrixOperand::none, "COS", {"COS", "cosine"}},
    {Fn::tan, "tan", Shift::none, Key::tan, Lift::enabled, MatrixOperand::none, "TAN", {"TAN", "tangent"}},
    {Fn::add, "add", Shift::none, Key::add, Lift::enabled, MatrixOperand::xOrY, "+", {"+", "add"}},
    {Fn::subtract, "subtract", Shift::none, Key::subtract, Lift::enabled, MatrixOperand::xOrY, "-", {"−", "subtract"}},
    {Fn::multiply, "multiply", Shift::none, Key::multiply, Lift::enabled, MatrixOperand::xOrY, "*", {"×", "multiply"}},
    {Fn::divide, "divide", Shift::none, Key::divide, Lift::enabled, MatrixOperand::xOrY, "/", {"÷", "divide"}},
    {Fn::rollDown,
     "rollDown",
     Shift::none,
     Key::rollDown,
     Lift::enabled,
     MatrixOperand::none,
     "RDN",
     {"R↓", "roll down"}},
    {Fn::swap, "swap", Shift::none, Key::swap, Lift::enabled, MatrixOperand::none, "x<>y", {"{x}≷{y}", "x exchange y"}},
    {Fn::sigmaPlus,
     "sigmaPlus",
     Shift::none,
     Key::sigmaPlus,
     Lift::disabled,
     MatrixOperand::none,
     "SIGMA+",
     {"Σ+", "sigma plus"}},
    {Fn::runStop, "runStop", Shift::none, Key::rs, Lift::unchanged, MatrixOperand::none, "R/S", {"R/S", "run stop"}},
    {Fn::pse, "pse", Shift::f, Key::rs, Lift::unchanged, MatrixOperand::none, "PSE", {"PSE", "pause"}},
    {Fn::clearSigma,
     "clearSigma",
     Shift::f,
     Key::gsb,
     Lift::unchanged,
     MatrixOperand::none,
     "CLEAR SIGMA",
     {"Σ", "clear statistics"}},
    {Fn::clearReg,
     "clearReg",
     Shift::f,
     Key::swap,
     Lift::unchanged,
     MatrixOperand::none,
     "CLEAR REG",
     {"REG", "clear registers"}},
    {Fn::random,
     "random",
     Shift::f,
     Key::enter,
     Lift::enabled,
     MatrixOperand::none,
     "RAN#",
     {"RAN #", "random number"}},
    {Fn::toRectangular,
     "toRectangular",
     Shift::f,
     Key::d1,
     Lift::enabled,
     MatrixOperand::none,
     "->R",
     {"→R", "to rectangular"}},
    {Fn::toHMS,
     "toHMS",
     Shift::f,
     Key::d2,
     Lift::enabled,
     MatrixOperand::none,
     "->H.MS",
     {"→H.MS", "to hours minutes seconds"}},
    {Fn::toRadians,
     "toRadians",
     Shift::f,
     Key::d3,
     Lift::enabled,
     MatrixOperand::none,
     "->RAD",
     {"→RAD", "to radians"}},
    {Fn::reIm,
     "reIm",
     Shift::f,
     Key::subtract,
     Lift::enabled,
     MatrixOperand::none,
     "Re<>Im",
     {"Re≷Im", "real exchange imaginary"}},
    {Fn::frac, "frac", Shift::f, Key::sto, Lift::enabled, MatrixOperand::none, "FRAC", {"FRAC", "fraction part"}},
    {Fn::factorial, "factorial", Shift::f, Key::d0, Lift::enabled, MatrixOperand::none, "x!", {"{x}!", "factorial"}},
    {Fn::yHat,
     "yHat",
     Shift::f,
     Key::dot,
     Lift::enabled,
     MatrixOperand::none,
     "y^,r",
     {"{ŷ},{r}", "estimate and correlation"}},
    {Fn::linearRegression,
     "linearRegression",
     Shift::f,
     Key::sigmaPlus,
     Lift::enabled,
     MatrixOperand::none,
     "L.R.",
     {"L.R.", "linear regression"}},
    {Fn::permutations,
     "permutations",
     Shift::f,
     Key::add,
     Lift::enabled,
     MatrixOperand::x,
     "Py,x",
     {"P{y},{x}", "permutations"}},
    {Fn::complexI, "complexI", Shift::f, Key::tan, Lift::enabled, MatrixOperand::none, "I", {"|I|", "index register"}},
    {Fn::square, "square", Shift::g, Key::sqrt, Lift::enabled, MatrixOperand::none, "x^2", {"{x}²", "x squared"}},
    {Fn::ln, "ln", Shift::g, Key::ex, Lift::enabled, MatrixOperand::none, "LN", {"LN", "natural logarithm"}},
    {Fn::log, "log", Shift::g, Key::tenx, Lift::enabled, MatrixOperand::none, "LOG", {"LOG", "common logarithm"}},
    {Fn::percent, "percent", Shift::g, Key::yx, Lift::enabled, MatrixOperand::none, "%", {"%", "percent"}},
    {Fn::deltaPercent,
     "deltaPercent",
     Shift::g,
     Key::inv,
     Lift::enabled,
     MatrixOperand::none,
     "D%",
     {"Δ%", "percent change"}},
    {Fn::abs, "abs", Shift::g, Key::chs, Lift::enabled, MatrixOperand::none, "ABS", {"ABS", "absolute value"}},
    {Fn::deg, "deg", Shift::g, Key::d7, Lift::unchanged, MatrixOperand::none, "DEG", {"DEG", "degrees"}},
    {Fn::rad, "rad", Shift::g, Key::d8, Lift::unchanged, MatrixOperand::none, "RAD", {"RAD", "radians"}},
    {Fn::grad, "grad", Shift::g, Key::d9, Lift::unchanged, MatrixOperand::none, "GRD", {"GRD", "grads"}},
    {Fn::xLessEqualY,
     "xLessEqualY",
     Shift::g,
     Key::divide,
     Lift::enabled,
     MatrixOperand::none,
     "x<=y",
     {"{x}≤{y}", "x less than or equal to y"}},
    {Fn::asin, "asin", Shift::g, Key::sin, Lift::enabled, MatrixOperand::none, "SIN-1", {"SIN⁻¹", "arc sine"}},
    {Fn::acos, "acos", Shift::g, Key::cos, Lift::enabled, MatrixOperand::none, "COS-1", {"COS⁻¹", "arc cosine"}},
    {Fn::atan, "atan", Shift::g, Key::tan, Lift::enabled, MatrixOperand::none, "TAN-1", {"TAN⁻¹", "arc tangent"}},
    {Fn::pi, "pi", Shift::g, Key::eex, Lift::enabled, MatrixOperand::none, "PI", {"π", "pi"}},
    {Fn::xEqualZero,
     "xEqualZero",
     Shift::g,
     Key::multiply,
     Lift::enabled,
     MatrixOperand::none,
     "x=0",
     {"{x}=0", "x equal to zero"}},
    {Fn::rtn, "rtn", Shift::g, Key::gsb, Lift::enabled, MatrixOperand::none, "RTN", {"RTN", "return"}},
    {Fn::rollUp, "rollUp", Shift::g, Key::rollDown, Lift::enabled, MatrixOperand::none, "RUP", {"R↑", "roll up"}},
    {Fn::round, "round", Shift::g, Key::swap, Lift::enabled, MatrixOperand::none, "RND", {"RND", "round"}},
    {Fn::lastX, "lastX", Shift::g, Key::enter, Lift::enabled, MatrixOperand::none, "LSTx", {"LST{x}", "last x"}},
    {Fn::toPolar, "toPolar", Shift::g, Key::d1, Lift::enabled, MatrixOperand::none, "->P", {"→P", "to polar"}},
    {Fn::toHours, "toHours", Shift::g, Key::d2, Lift::enabled, MatrixOperand::none, "->H", {"→H", "to hours"}},
    {Fn::toDegrees,
     "toDegrees",
     Shift::g,
     Key::d3,
     Lift::enabled,
     MatrixOperand::none,
     "->DEG",
     {"→DEG", "to degrees"}},
    {Fn::int_, "int", Shift::g, Key::sto, Lift::enabled, MatrixOperand::none, "INT", {"INT", "integer part"}},
    {Fn::mean, "mean", Shift::g, Key::d0, Lift::enabled, MatrixOperand::none, "MEAN", {"{x̄}", "mean"}},
    {Fn::standardDeviation,
     "standardDeviation",
     Shift::g,
     Key::dot,
     Lift::enabled,
     MatrixOperand::none,
     "s",
     {"{s}", "standard deviation"}},
    {Fn::sigmaMinus,
     "sigmaMinus",
     Shift::g,
     Key::sigmaPlus,
     Lift::disabled,
     MatrixOperand::none,
     "SIGMA-",
     {"Σ−", "sigma minus"}},
    {Fn::combinations,
     "combinations",
     Shift::g,
     Key::add,
     Lift::enabled,
     MatrixOperand::x,
     "Cy,x",
     {"C{y},{x}", "combinations"}},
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

// What a key slot shows and says: the function's legend where the slot is a
// function, else the key's own; nothing for the gold and blue slots of ON
// and the two shift keys.
constexpr std::optional<KeyLabel> keySlotLabel(Key key, Shift shift) noexcept {
    if (const auto fn = fnForKey(shift, key)) return fnInfo(*fn).label;
    const KeyInfo& info = keyInfo(key);
    const KeyLabel& own = shift == Shift::none ? info.cap : shift == Shift::f ? info.gold : info.blue;
    if (own.legend.empty()) return std::nullopt;
    return own;
}

// Each slot has its legend in exactly one place: a function row or its key
// row. Only ON and the shift keys have no gold or blue meaning.
static_assert(
    [] {
        for (const KeyInfo& info : kKeyTable) {
            const bool shiftless = info.key == Key::on || info.key == Key::shiftF || info.key == Key::shiftG;
            const KeyLabel* own[3] = {&info.cap, &info.gold, &info.blue};
            for (int s = 0; s < 3; ++s) {
                const bool fromFunction = fnForKey(static_cast<Shift>(s), info.key).has_value();
                const bool fromKey = !own[s]->legend.empty();
                if (fromFunction && fromKey) return false;
                if (own[s]->legend.empty() != own[s]->words.empty()) return false;
                if (!fromFunction && !fromKey && (s == 0 || !shiftless)) return false;
            }
        }
        for (const FnInfo& info : kFnTable) {
            if (info.label.legend.empty() || info.label.words.empty() || info.mnemonic.empty()) return false;
        }
        return true;
    }(),
    "every key slot has one legend and its words, in a function row or in its key row");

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
