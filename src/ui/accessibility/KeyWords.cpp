#include "ui/accessibility/KeyWords.h"

#include <array>

namespace vexor {

namespace {

// In the order of Key, checked below.
constexpr std::array<KeyWords, kKeyCount> kWords{{
    {Key::sqrt, "square root", "label A", "x squared"},
    {Key::ex, "e to the x", "label B", "natural logarithm"},
    {Key::tenx, "ten to the x", "label C", "common logarithm"},
    {Key::yx, "y to the x", "label D", "percent"},
    {Key::inv, "reciprocal", "label E", "percent change"},
    {Key::chs, "change sign", "matrix", "absolute value"},
    {Key::d7, "seven", "fix", "degrees"},
    {Key::d8, "eight", "scientific", "radians"},
    {Key::d9, "nine", "engineering", "grads"},
    {Key::divide, "divide", "solve", "x less than or equal to y"},
    {Key::sst, "single step", "label", "back step"},
    {Key::gto, "go to", "hyperbolic", "inverse hyperbolic"},
    {Key::sin, "sine", "dimension", "arc sine"},
    {Key::cos, "cosine", "indirect register", "arc cosine"},
    {Key::tan, "tangent", "index register", "arc tangent"},
    {Key::eex, "enter exponent", "result", "pi"},
    {Key::d4, "four", "x exchange", "set flag"},
    {Key::d5, "five", "decrement and skip if equal", "clear flag"},
    {Key::d6, "six", "increment and skip if greater", "flag set test"},
    {Key::multiply, "multiply", "integrate", "x equal to zero"},
    {Key::rs, "run stop", "pause", "program run mode"},
    {Key::gsb, "go to subroutine", "clear statistics", "return"},
    {Key::rollDown, "roll down", "clear program", "roll up"},
    {Key::swap, "x exchange y", "clear registers", "round"},
    {Key::bsp, "back arrow", "clear prefix", "clear x"},
    {Key::enter, "enter", "random number", "last x"},
    {Key::d1, "one", "to rectangular", "to polar"},
    {Key::d2, "two", "to hours minutes seconds", "to hours"},
    {Key::d3, "three", "to radians", "to degrees"},
    {Key::subtract, "subtract", "real exchange imaginary", "test"},
    {Key::on, "on", "", ""},
    {Key::shiftF, "gold shift", "", ""},
    {Key::shiftG, "blue shift", "", ""},
    {Key::sto, "store", "fraction part", "integer part"},
    {Key::rcl, "recall", "user mode", "memory"},
    {Key::d0, "zero", "factorial", "mean"},
    {Key::dot, "decimal point", "estimate and correlation", "standard deviation"},
    {Key::sigmaPlus, "sigma plus", "linear regression", "sigma minus"},
    {Key::add, "add", "permutations", "combinations"},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < kWords.size(); ++i) {
            if (static_cast<std::size_t>(kWords[i].key) != i) return false;
        }
        return true;
    }(),
    "the words follow the order of the keys");

} // namespace

const KeyWords& keyWords(Key key) { return kWords[static_cast<std::size_t>(key)]; }

} // namespace vexor
