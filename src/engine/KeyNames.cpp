// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/KeyNames.h"

#include <array>
#include <string_view>

namespace vexor {

namespace {

// The printed legends of each key as plain text: on the key, in gold above
// it (after f) and in blue below it (after g).
struct KeyWords {
    std::string_view label;
    std::string_view f;
    std::string_view g;
};

constexpr std::array<KeyWords, kKeyCount> kWords{{
    {"√x", "A", "x²"},       {"eˣ", "B", "LN"},          {"10ˣ", "C", "LOG"},    {"yˣ", "D", "%"},
    {"1/x", "E", "Δ%"},      {"CHS", "MATRIX", "ABS"},   {"7", "FIX", "DEG"},    {"8", "SCI", "RAD"},
    {"9", "ENG", "GRD"},     {"÷", "SOLVE", "x≤y"},      {"SST", "LBL", "BST"},  {"GTO", "HYP", "HYP⁻¹"},
    {"SIN", "DIM", "SIN⁻¹"}, {"COS", "(i)", "COS⁻¹"},    {"TAN", "I", "TAN⁻¹"},  {"EEX", "RESULT", "π"},
    {"4", "x≷", "SF"},       {"5", "DSE", "CF"},         {"6", "ISG", "F?"},     {"×", "∫xy", "x=0"},
    {"R/S", "PSE", "P/R"},   {"GSB", "Σ", "RTN"},        {"R↓", "PRGM", "R↑"},   {"x≷y", "REG", "RND"},
    {"←", "PREFIX", "CLx"},  {"ENTER", "RAN #", "LSTx"}, {"1", "→R", "→P"},      {"2", "→H.MS", "→H"},
    {"3", "→RAD", "→DEG"},   {"−", "Re≷Im", "TEST"},     {"ON", "ON", "ON"},     {"f", "f", "f"},
    {"g", "g", "g"},         {"STO", "FRAC", "INT"},     {"RCL", "USER", "MEM"}, {"0", "x!", "x̄"},
    {".", "ŷ,r", "s"},       {"Σ+", "L.R.", "Σ−"},       {"+", "Py,x", "Cy,x"},
}};

const KeyWords& wordsOf(Key key) { return kWords[static_cast<std::size_t>(key)]; }

// The keys whose gold legend is a register or matrix name.
bool namesARegister(Key key) {
    switch (key) {
    case Key::sqrt:
    case Key::ex:
    case Key::tenx:
    case Key::yx:
    case Key::inv:
    case Key::cos:
    case Key::tan: return true;
    default: return false;
    }
}

} // namespace

std::string instructionText(std::span<const Key> keys) {
    std::string text;
    const auto word = [&text](std::string_view w) {
        if (!text.empty()) text += ' ';
        text += w;
    };
    Key shift = Key::on; // none
    bool operand = false;
    bool hyperbolic = false; // after HYP or HYP⁻¹ the trigonometric keys keep their names
    for (const Key key : keys) {
        const bool isShift = key == Key::shiftF || key == Key::shiftG;
        if (isShift && shift == Key::on) {
            word(wordsOf(key).label);
            shift = key;
            continue;
        }
        const KeyWords& words = wordsOf(key);
        if (shift == Key::shiftF) word(words.f);
        else if (shift == Key::shiftG) word(words.g);
        else if (operand && !hyperbolic && namesARegister(key)) word(words.f);
        else word(words.label);
        if (shift != Key::on && key == Key::gto) hyperbolic = true;
        shift = Key::on;
        operand = true;
    }
    return text;
}

} // namespace vexor
