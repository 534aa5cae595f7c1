/*
 * Pins the exact text the command line prints for a calculator: padded display, annunciator words,
 * and the plain and JSON forms of the final output and the trace line. The first tests build an
 * LCD by hand, while the last one keys a calculator and compares whole strings, so a changed
 * space, tab or line break fails.
 */
#include "cli/Output.h"
#include "CliTestSupport.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace vexor::cli {
namespace {

TEST(Output, NewCalculatorDisplayText) {
    EXPECT_EQ(displayText(lcd(Calculator{})), " 0.0000     ");
    EXPECT_EQ(finalOutput(Calculator{}, false), " 0.0000     \n\n");
}

// Cell 2 prints as "8." and cell 3 as "8,", while cell 4 has both marks set and still prints only
// "8,".
TEST(Output, CommaWinsOverPointInACell) {
    LCD shown;
    for (auto& cell : shown.cells) cell.character = '8';
    shown.cells[0].character = '-';
    shown.cells[2].dot = true;
    shown.cells[3].comma = true;
    shown.cells[4].dot = true;
    shown.cells[4].comma = true;
    EXPECT_EQ(displayText(shown), "-88.8,8,888888");
}

TEST(Output, AnnunciatorWordsInDisplayOrder) {
    LCD all;
    all.user = all.f = all.g = all.rad = all.grad = all.complex = all.prgm = true;
    EXPECT_EQ(annunciatorWords(all), (std::vector<std::string_view>{"USER", "f", "g", "RAD", "GRAD", "C", "PRGM"}));
    LCD some;
    some.grad = some.prgm = true;
    EXPECT_EQ(annunciatorWords(some), (std::vector<std::string_view>{"GRAD", "PRGM"}));
    EXPECT_TRUE(annunciatorWords(LCD{}).empty());
}

TEST(Output, PlainAndJsonForms) {
    // The shiftF at the end is left pending, which is what lights f beside RAD.
    const Calculator c = test::afterTokens("d1 d2 enter shiftG d8 shiftF");
    EXPECT_EQ(finalOutput(c, false), " 12.0000    \nf RAD\n");
    EXPECT_EQ(traceLine("shiftF", c, false), "shiftF\t 12.0000    \tf RAD\n");
    EXPECT_EQ(traceLine("shiftF", c, true), R"({"token":"shiftF","display":" 12.0000    ","annunciators":["f","RAD"]})"
                                            "\n");
    // An ordered document keeps the keys as printed; the default json type would sort them and
    // hide a wrong order from the key check below.
    const auto document = nlohmann::ordered_json::parse(finalOutput(c, true));
    EXPECT_EQ(document["display"], " 12.0000    ");
    EXPECT_EQ(document["annunciators"], nlohmann::ordered_json::array({"f", "RAD"}));
    EXPECT_EQ(document["state"]["trigMode"], "radians");
    std::vector<std::string> keys;
    for (const auto& [key, value] : document.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"display", "annunciators", "state"}));
}

} // namespace
} // namespace vexor::cli
