/*
 * Turns the calculator's display, annunciators and registers into the text that runCli prints,
 * either plain or as JSON on one line. The output functions read the calculator through the engine
 * without changing it and join the strings by hand, with jsonString quoting and escaping the text
 * values. Plain and JSON forms draw on the same helpers, so they show the same facts.
 */
#include "cli/Output.h"

#include "engine/Engine.h"
#include "engine/RegisterFacts.h"
#include "persistence/StateCodec.h"

#include <nlohmann/json.hpp>

namespace vexor::cli {

namespace {

// Returns the text with its quotes. The replace handler puts U+FFFD in place of invalid UTF-8,
// where the default handler would throw.
std::string jsonString(std::string_view text) {
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string wordsText(const LCD& lcd) {
    std::string out;
    for (std::string_view word : annunciatorWords(lcd)) {
        if (!out.empty()) out += ' ';
        out += word;
    }
    return out;
}

std::string wordsJson(const LCD& lcd) {
    std::string out = "[";
    for (std::string_view word : annunciatorWords(lcd)) {
        // The size is 1 while only "[" is there, so no comma leads the list; with nothing lit the
        // result is "[]".
        if (out.size() > 1) out += ',';
        out += jsonString(word);
    }
    return out + "]";
}

} // namespace

std::string displayText(const LCD& lcd) {
    std::string text;
    text.reserve(2 * lcd.cells.size());
    for (const LCD::Cell& cell : lcd.cells) {
        text += cell.character;
        if (cell.comma) text += ',';
        else if (cell.dot) text += '.';
    }
    return text;
}

std::vector<std::string_view> annunciatorWords(const LCD& lcd) {
    // The views point at string literals, so they outlive the LCD passed in.
    std::vector<std::string_view> words;
    if (lcd.user) words.push_back("USER");
    if (lcd.f) words.push_back("f");
    if (lcd.g) words.push_back("g");
    if (lcd.rad) words.push_back("RAD");
    if (lcd.grad) words.push_back("GRAD");
    if (lcd.complex) words.push_back("C");
    if (lcd.prgm) words.push_back("PRGM");
    return words;
}

std::string finalOutput(const Calculator& calculator, bool asJson) {
    const LCD shown = lcd(calculator);
    if (!asJson) return displayText(shown) + "\n" + wordsText(shown) + "\n";
    return "{\"display\":" + jsonString(displayText(shown)) + ",\"annunciators\":" + wordsJson(shown) +
           ",\"state\":" + encodeState(calculator) + "}\n";
}

std::string registersOutput(const Calculator& calculator, bool asJson) {
    const std::vector<RegisterFact> facts = registerFacts(calculator, MatrixElements::omitted);
    std::string out;
    if (!asJson) {
        for (const RegisterFact& fact : facts) out += factLine(fact) + "\n";
        return out;
    }
    // Joined by hand to keep the order of the facts: an nlohmann::json object would sort its keys,
    // turning X, Y, Z, T into T, X, Y, Z.
    for (const RegisterFact& fact : facts)
        out += (out.empty() ? "" : ",") + jsonString(fact.name) + ":" + jsonString(fact.value);
    return "{\"registers\":{" + out + "}}\n";
}

std::string traceLine(std::string_view token, const Calculator& calculator, bool asJson) {
    const LCD shown = lcd(calculator);
    if (!asJson) return std::string(token) + "\t" + displayText(shown) + "\t" + wordsText(shown) + "\n";
    return "{\"token\":" + jsonString(token) + ",\"display\":" + jsonString(displayText(shown)) +
           ",\"annunciators\":" + wordsJson(shown) + "}\n";
}

} // namespace vexor::cli
