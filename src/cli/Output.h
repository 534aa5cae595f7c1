#pragma once

#include "engine/Calculator.h"
#include "engine/LCD.h"

#include <string>
#include <string_view>
#include <vector>

namespace vexor::cli {

// The display as text: for each of the eleven cells in order, its character,
// then "," when its comma is lit, else "." when its point is lit. A new
// calculator reads " 0.0000     ".
std::string displayText(const LCD& lcd);

// The lit annunciators in the order of the display: USER f g RAD GRAD C PRGM.
std::vector<std::string_view> annunciatorWords(const LCD& lcd);

// The final output. Plain: the display text on one line and the annunciator
// words, space separated, on the next (an empty line when none is lit).
// JSON: one line {"display":TEXT,"annunciators":[WORDS],"state":STATE} with
// STATE the saved-state document of the calculator.
std::string finalOutput(const Calculator& calculator, bool asJson);

// The register facts (engine/RegisterFacts.h, matrix elements omitted).
// Plain: one line per fact, the name, a tab and the value. JSON: one line
// {"registers":{NAME:VALUE,...}} with the names in the same order.
std::string registersOutput(const Calculator& calculator, bool asJson);

// One trace line after a token. Plain: the token, a tab, the display text, a
// tab and the annunciator words. JSON: {"token":T,"display":TEXT,
// "annunciators":[WORDS]}.
std::string traceLine(std::string_view token, const Calculator& calculator, bool asJson);

} // namespace vexor::cli
