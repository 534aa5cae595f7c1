/*
 * Damages a sound saved calculator one way at a time and checks that decoding refuses it with the
 * exact message and kind, then checks that values at the edges of their ranges are taken. Each row
 * of either table starts from a fresh copy of the same base document, so rows do not affect one
 * another, but their figures depend on that base. A row changes the JSON value first; what a value
 * cannot express is then done to the dumped text. The edge rows serve two tests: one decodes and
 * encodes them again, the other presses keys and calls findDamage after each.
 */
#include "StateSamples.h"
#include "engine/Engine.h"
#include "persistence/Restore.h"
#include "persistence/StateCodec.h"
#include "persistence/StateIntegrity.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace vexor {
namespace {

using nlohmann::json;
using test::refusal;

// Builds the bare form, as in yi, ti, matrix elements and SOLVE samples, and checks nothing, so
// rows can state impossible numbers. The rows show the normal form: ten-digit mantissas from
// 1'000'000'000 to 9'999'999'999 with exponents from -99 to 99, and zero with neither sign nor
// exponent.
json number(bool negative, std::uint64_t mantissa, std::int64_t exponent) {
    return {{"negative", negative}, {"mantissa", mantissa}, {"exponent", exponent}};
}
// Wraps a number for the places that can hold either a number or a matrix, such as x or a
// register, giving {"number":{"_0":{...}}}. The tag tells the two apart.
json numberValue(json n) { return {{"number", {{"_0", std::move(n)}}}}; }
// op is JSON text; parse() throws on a malformed literal, so a slip in a row cannot pass for the
// damage under test.
json line(const char* op) { return {{"op", json::parse(op)}, {"user", false}}; }

// A damage to the document as a value, and then, where the damage cannot be
// said as a value (bytes after it, a key twice), to its text.
struct DamageRow {
    const char* name;
    // Null where only the text is damaged. Otherwise it runs first, on the row's own copy of the
    // sound document, and may plant a marker for damageText to find.
    std::function<void(json&)> damage;
    std::string message;
    std::function<void(std::string&)> damageText = nullptr;
    // Most damages are calculators that could not exist; the others name
    // their kind.
    DocumentDamage kind = DocumentDamage::impossibleState;
};

// Replaces the one occurrence of `marker` in the text.
void replaceMarker(std::string& text, std::string_view marker, std::string_view with) {
    // The ASSERTs leave this function, not the calling test: the failure is recorded and the text
    // stays as it was. A second occurrence is refused because the path in the expected message
    // names one place.
    const std::size_t at = text.find(marker);
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(text.find(marker, at + 1), std::string::npos);
    text.replace(at, marker.size(), with);
}

// The base document: a sound calculator with every optional present, a
// program of 42 lines, pc 17, a SOLVE and an integration in progress.
json soundDocument() { return json::parse(encodeState(test::everyOptionalCalculator())); }

// If the base held a damage of its own, a row could be refused for that instead of its own change.
// The 42 lines matter as well, because the rows on line numbers are written against that length.
TEST(DamagedDocument, TheBaseDocumentIsSound) {
    const Calculator c = test::everyOptionalCalculator();
    EXPECT_EQ(findDamage(c), std::nullopt);
    EXPECT_GE(freeRegisters(c), 0);
    EXPECT_EQ(c.program.size(), 42u);
    EXPECT_EQ(decodeState(soundDocument().dump()), c);
}

// The message is compared whole, so a row fixes the path and the wording and, where one change
// breaks several rules, which of them is reported.
TEST(DamagedDocument, EachDamageIsRefused) {
    // Where bytes after the sound document begin, counting from 1.
    const std::string endColumn = std::to_string(soundDocument().dump().size() + 1);
    // A json object cannot hold a key twice, so the nested rows plant the string "twice" as a
    // value and rewrite it in the text. Replacing it by 1000000000,"mantissa":1000000000 after
    // "mantissa": yields the key two times with equal values, so a reader keeping either one would
    // notice nothing. endColumn suits rows without a value change, since their text is the sound
    // dump: its size plus 1.
    const DamageRow rows[] = {
        // Text that is more than one document.
        {"FollowedByNulBytes", nullptr, "not a JSON document: a NUL byte at byte " + endColumn,
         [](std::string& t) { t.append(4, '\0'); }, DocumentDamage::nulByte},
        {"FollowedByAnotherDocument", nullptr, "not a JSON document: more text after it, at byte " + endColumn,
         [](std::string& t) { t += "{}"; }, DocumentDamage::textAfterward},
        // A key given twice, which a reader keeping the last value would take.
        {"TopLevelKeyTwice", nullptr, "pc: duplicated key", [](std::string& t) { t.insert(1, R"("pc":3,)"); },
         DocumentDamage::duplicatedKey},
        {"NestedKeyTwice", [](json& d) { d["registers"][3]["number"]["_0"]["mantissa"] = "twice"; },
         "registers[3].number._0.mantissa: duplicated key",
         [](std::string& t) { replaceMarker(t, R"("twice")", R"(1000000000,"mantissa":1000000000)"); },
         DocumentDamage::duplicatedKey},
        {"KeyTwiceInAMatrixElement", [](json& d) { d["matrices"][0]["elements"][2]["exponent"] = "twice"; },
         "matrices[0].elements[2].exponent: duplicated key",
         [](std::string& t) { replaceMarker(t, R"("twice")", R"(0,"exponent":0)"); }, DocumentDamage::duplicatedKey},
        {"PayloadKeyTwice", [](json& d) { d["program"][3] = line(R"({"stoMatrix":{"_0":"twice"}})"); },
         "program[3].op.stoMatrix._0: duplicated key",
         [](std::string& t) { replaceMarker(t, R"("twice")", R"(1,"_0":2)"); }, DocumentDamage::duplicatedKey},
        // Lengths of the fixed arrays.
        {"RegistersShort", [](json& d) { d["registers"].erase(65); }, "registers: expected 66 entries, found 65",
         nullptr, DocumentDamage::wrongForm},
        {"RegistersLong", [](json& d) { d["registers"].push_back(d["x"]); }, "registers: expected 66 entries, found 67",
         nullptr, DocumentDamage::wrongForm},
        {"NineFlags", [](json& d) { d["flags"].erase(9); }, "flags: expected 10 entries, found 9", nullptr,
         DocumentDamage::wrongForm},
        {"FourMatrices", [](json& d) { d["matrices"].erase(4); }, "matrices: expected 5 entries, found 4", nullptr,
         DocumentDamage::wrongForm},
        {"SixRombergEntries", [](json& d) { d["integrate"]["table"].erase(0); },
         "integrate.table: expected 7 entries, found 6", nullptr, DocumentDamage::wrongForm},
        // Matrices.
        {"ElementCountNotRowsTimesColumns", [](json& d) { d["matrices"][3]["columns"] = 2; },
         "matrices[3]: malformed matrix"},
        {"ElementMissing", [](json& d) { d["matrices"][0]["elements"].erase(3); }, "matrices[0]: malformed matrix"},
        {"RowsWithoutColumns",
         [](json& d) {
             // 2 times 0 is 0, which matches the empty element list; a check of the element count
             // alone would accept this matrix.
             d["matrices"][1] = {{"rows", 2}, {"columns", 0}, {"elements", json::array()}};
         },
         "matrices[1]: malformed matrix"},
        {"SixtyFiveRows",
         [](json& d) {
             d["matrices"][1] = {{"rows", 65}, {"columns", 1}, {"elements", json::array()}};
             for (int i = 0; i < 65; ++i) d["matrices"][1]["elements"].push_back(number(false, 0, 0));
         },
         "matrices[1]: malformed matrix"},
        {"PivotsOnARowVector", [](json& d) { d["matrices"][3]["pivots"] = {0}; }, "matrices[3]: malformed matrix"},
        {"PivotOutsideTheMatrix",
         [](json& d) {
             d["matrices"][0]["pivots"] = {1, 2};
         },
         "matrices[0]: malformed matrix"},
        {"ElementNotNormal", [](json& d) { d["matrices"][0]["elements"][2]["mantissa"] = 60; },
         "matrices[0].elements[2]: number not in normal form"},
        // Matrix numbers.
        {"DescriptorOfAMatrixF",
         [](json& d) {
             // nlohmann::json turns a braced list into an object when each element is a pair that
             // begins with a string, and otherwise into an array: this is {"matrix":{"_0":5}},
             // while {1, 2} above is [1,2]. Matrices count from 0 to 4, so 5 is the first past the
             // end.
             d["x"] = {{"matrix", {{"_0", 5}}}};
         },
         "x: no such matrix"},
        {"NegativeDescriptorInARegister",
         [](json& d) {
             d["registers"][3] = {{"matrix", {{"_0", -1}}}};
         },
         "registers[3]: no such matrix"},
        {"DescriptorInI",
         [](json& d) {
             d["indexRegister"] = {{"matrix", {{"_0", 7}}}};
         },
         "indexRegister: no such matrix"},
        {"ResultMatrixF", [](json& d) { d["resultMatrix"] = 5; }, "resultMatrix: no such matrix"},
        // Counts and modes.
        {"NoDataRegisters", [](json& d) { d["dataRegisters"] = 0; }, "dataRegisters: out of range"},
        {"SixtySixDataRegisters", [](json& d) { d["dataRegisters"] = 66; }, "dataRegisters: out of range"},
        {"TenPlaces", [](json& d) { d["places"] = 10; }, "places: out of range"},
        {"NegativePlaces", [](json& d) { d["places"] = -1; }, "places: out of range"},
        {"SeedOfElevenDigits", [](json& d) { d["randomSeed"] = 10'000'000'000ULL; }, "randomSeed: out of range"},
        {"ErrorTwelve", [](json& d) { d["error"] = 12; }, "error: no such error code"},
        {"NegativeError", [](json& d) { d["error"] = -1; }, "error: no such error code"},
        {"MoreMemoryThanThePool", [](json& d) { d["dataRegisters"] = 60; },
         "memory: more registers in use than the pool holds"},
        // Numbers outside the one normal form.
        {"NineDigitMantissa", [](json& d) { d["x"] = numberValue(number(false, 999'999'999, 0)); },
         "x: number not in normal form"},
        {"ElevenDigitMantissa", [](json& d) { d["lastX"] = numberValue(number(false, 10'000'000'000ULL, 0)); },
         "lastX: number not in normal form"},
        {"ExponentHundred", [](json& d) { d["registers"][0] = numberValue(number(false, 1'000'000'000, 100)); },
         "registers[0]: number not in normal form"},
        {"ExponentMinusHundred", [](json& d) { d["yi"] = number(true, 1'000'000'000, -100); },
         "yi: number not in normal form"},
        {"NegativeZero", [](json& d) { d["ti"] = number(true, 0, 0); }, "ti: number not in normal form"},
        {"ZeroWithAnExponent", [](json& d) { d["y"] = numberValue(number(false, 0, 5)); },
         "y: number not in normal form"},
        {"HugeMantissa", [](json& d) { d["z"] = numberValue(number(false, 18'446'744'073'709'551'615ULL, 0)); },
         "z: number not in normal form"},
        {"SolveSampleNotNormal", [](json& d) { d["solve"]["far"]["exponent"] = 120; },
         "solve.far: number not in normal form"},
        {"TwelveDigitExtended", [](json& d) { d["integrate"]["sum"]["mantissa"] = 999'999'999'999ULL; },
         "integrate.sum: thirteen-digit number not in normal form"},
        {"ExtendedFromDecimal", [](json& d) { d["integrate"]["table"][2]["mantissa"] = 1'000'000'000ULL; },
         "integrate.table[2]: thirteen-digit number not in normal form"},
        {"ExtendedExponentFarOut", [](json& d) { d["integrate"]["count"]["exponent"] = 10'000; },
         "integrate.count: thirteen-digit number not in normal form"},
        // Program lines.
        {"TooManyLines",
         [](json& d) {
             // The base program is dropped first, so the length is exactly 449 whatever the base
             // holds.
             d["program"] = json::array();
             for (int i = 0; i < 449; ++i) d["program"].push_back(line(R"({"enter":{}})"));
         },
         "program: longer than program memory"},
        {"DigitTen", [](json& d) { d["program"][0] = line(R"({"digit":{"_0":10}})"); },
         "program[0].op: digit out of range"},
        {"RegisterTwenty", [](json& d) { d["program"][1] = line(R"({"sto":{"_0":{"direct":{"_0":20}}}})"); },
         "program[1].op: register out of range"},
        {"MatrixRegisterF", [](json& d) { d["program"][2] = line(R"({"isg":{"_0":{"matrix":{"_0":5}}}})"); },
         "program[2].op: register out of range"},
        {"StoMatrixF", [](json& d) { d["program"][3] = line(R"({"stoMatrix":{"_0":5}})"); },
         "program[3].op: no such matrix"},
        {"DimMatrixF", [](json& d) { d["program"][3] = line(R"({"dim":{"_0":{"matrix":{"_0":-1}}}})"); },
         "program[3].op: no such matrix"},
        {"LabelTwentyFive", [](json& d) { d["program"][4] = line(R"({"label":{"_0":25}})"); },
         "program[4].op: label out of range"},
        {"GsbNegativeLabel", [](json& d) { d["program"][4] = line(R"({"gsb":{"_0":-1}})"); },
         "program[4].op: label out of range"},
        {"FlagTen", [](json& d) { d["program"][5] = line(R"({"setFlag":{"_0":10}})"); },
         "program[5].op: flag out of range"},
        {"TenPlacesInALine", [](json& d) { d["program"][6] = line(R"({"display":{"_0":"fix","_1":10}})"); },
         "program[6].op: places out of range"},
        {"TestTen", [](json& d) { d["program"][6] = line(R"({"test":{"_0":10}})"); },
         "program[6].op: test out of range"},
        {"MatrixFunctionTen", [](json& d) { d["program"][6] = line(R"({"matrix":{"_0":10}})"); },
         "program[6].op: matrix function out of range"},
        {"GotoLineStored", [](json& d) { d["program"][7] = line(R"({"gotoLine":{"_0":3}})"); },
         "program[7].op: gotoLine is never a program line"},
        {"ProgramModeStored", [](json& d) { d["program"][7] = line(R"({"programMode":{}})"); },
         "program[7].op: programMode is never a program line"},
        // The program counter and the return stack.
        {"PcThreePastTheEnd", [](json& d) { d["pc"] = 45; }, "pc: outside the program"},
        {"NegativePc", [](json& d) { d["pc"] = -1; }, "pc: outside the program"},
        {"ReturnLineBeyondMemory", [](json& d) { d["returnStack"] = {450}; },
         "returnStack[0]: line outside the program"},
        {"ReturnLineTwoPastTheEnd",
         [](json& d) {
             d["returnStack"] = {3, 44};
         },
         "returnStack[1]: line outside the program"},
        {"ReturnLineMinusThree",
         [](json& d) {
             // -1 marks a SOLVE and -2 an integration in the stack, so -3 is the first negative
             // entry without a meaning.
             d["returnStack"] = {1, -3};
         },
         "returnStack[1]: line outside the program"},
        {"EightPendingReturns", [](json& d) { d["returnStack"] = {1, 2, 3, 4, -1, 5, 6, 7, 8}; },
         "returnStack: more than seven pending returns"},
        {"SolveMarkerWithoutSolve",
         [](json& d) {
             // The base has a SOLVE in progress, so it must go before the marker is an orphan.
             // Markers are not counted as returns: nine entries with one -1 are eight returns and
             // too many, while eight entries with one -1 are seven and taken.
             d.erase("solve");
             d["returnStack"] = {1, -1};
         },
         "returnStack[1]: SOLVE marker without a SOLVE"},
        {"IntegrationMarkerWithoutIntegration",
         [](json& d) {
             d.erase("integrate");
             d["returnStack"] = {-2};
         },
         "returnStack[0]: integration marker without an integration"},
        {"SolveLabelAtLineZero", [](json& d) { d["solve"]["line"] = 0; }, "solve.line: outside the program"},
        {"SolveLabelBeyondTheLastLine", [](json& d) { d["solve"]["line"] = 43; }, "solve.line: outside the program"},
        {"SolveResumeBeyondMemory", [](json& d) { d["solve"]["resume"] = 450; }, "solve.resume: outside the program"},
        {"SolveResumeTwoPastTheEnd", [](json& d) { d["solve"]["resume"] = 44; }, "solve.resume: outside the program"},
        {"FourParabolaSteps", [](json& d) { d["solve"]["allowance"] = 4; }, "solve.allowance: out of range"},
        {"IntegrationLabelBeyondMemory", [](json& d) { d["integrate"]["line"] = 449; },
         "integrate.line: outside the program"},
        {"IntegrationLabelBeyondTheLastLine", [](json& d) { d["integrate"]["line"] = 43; },
         "integrate.line: outside the program"},
        {"IntegrationResumeTwoPastTheEnd", [](json& d) { d["integrate"]["resume"] = 44; },
         "integrate.resume: outside the program"},
        {"SolveLabelLeftBehindByAShorterProgram",
         [](json& d) {
             // Four lines remain. pc has to move as well, since the base's 17 would lie past 4 + 2
             // = 6 and be a damage of its own; solve.line keeps its old value.
             d["program"].erase(d["program"].begin() + 4, d["program"].end());
             d["pc"] = 2;
         },
         "solve.line: outside the program"},
        {"AwaitingThree", [](json& d) { d["integrate"]["awaiting"] = 3; }, "integrate.awaiting: out of range"},
        {"LevelTen", [](json& d) { d["integrate"]["level"] = 10; }, "integrate.level: out of range"},
        // Keys, the number being keyed and the temporary display.
        {"OnInEntryKeys",
         [](json& d) {
             // shiftF is taken, so the message names entry 1, counting from 0.
             d["entryKeys"] = {"shiftF", "on"};
         },
         "entryKeys[1]: ON is never part of a key sequence"},
        {"TwoPoints", [](json& d) { d["entry"]["mantissa"] = "1.2.3"; },
         "entry.mantissa: more than ten digits or one point"},
        {"ElevenDigitsKeyed", [](json& d) { d["entry"]["mantissa"] = "12345678901"; },
         "entry.mantissa: more than ten digits or one point"},
        {"LetterKeyed", [](json& d) { d["entry"]["mantissa"] = "1e5"; }, "entry.mantissa: not digits and a point"},
        {"OneDigitExponent", [](json& d) { d["entry"]["exponent"] = "7"; }, "entry.exponent: not two digits"},
        {"SignedExponent", [](json& d) { d["entry"]["exponent"] = "-7"; }, "entry.exponent: not two digits"},
        {"ElevenCharacterText",
         [](json& d) {
             d["transient"] = {{"text", {{"_0", "12345678901"}}}};
         },
         "transient: text longer than the display"},
        {"TransientLineBeyond",
         [](json& d) {
             d["transient"] = {{"line", {{"_0", 45}}}};
         },
         "transient: line outside the program"},
        {"ElementOfMatrixF", [](json& d) { d["transient"] = {{"element", {{"_0", 5}, {"_1", 1}, {"_2", 1}}}}; },
         "transient: no such matrix element"},
        {"ElementRowZero", [](json& d) { d["transient"] = {{"element", {{"_0", 0}, {"_1", 0}, {"_2", 1}}}}; },
         "transient: no such matrix element"},
        {"DescriptorOfSixtyFiveRows",
         [](json& d) { d["transient"] = {{"descriptor", {{"_0", 0}, {"_1", 65}, {"_2", 1}, {"_3", false}}}}; },
         "transient: no such matrix"},
    };
    const json sound = soundDocument();
    for (const DamageRow& row : rows) {
        SCOPED_TRACE(row.name);
        json doc = sound;
        // Calling an empty std::function would throw std::bad_function_call, and rows that give
        // nullptr or omit the field leave one empty.
        if (row.damage) row.damage(doc);
        std::string text = doc.dump();
        if (row.damageText) row.damageText(text);
        EXPECT_EQ(refusal(text), row.message);
        // refusal() gives the message alone, so the document is decoded again for the kind. If
        // nothing is thrown here, the comparison above has already failed.
        try {
            decodeState(text);
        } catch (const StateDecodingError& e) {
            EXPECT_EQ(e.kind(), row.kind);
        }
    }
}

// White space may follow the document (a text editor adds a line end).
TEST(DamagedDocument, WhiteSpaceAfterTheDocumentIsTaken) {
    // The four characters JSON counts as white space. Other text in the same place is refused, as
    // the row FollowedByAnotherDocument shows.
    const std::string document = soundDocument().dump();
    EXPECT_EQ(refusal(document + " \n\t\r\n"), test::kDecoded);
}

// Values at the edges of their ranges are sound and come back exactly as
// written.
using EdgeRow = std::pair<const char*, std::function<void(json&)>>;

// Several of these stand one step inside a refused row: 9 places against 10, exponent 99 against
// 100, error 11 against 12. When such a limit moves, both tables have to move with it. Two tests
// use the list, so a change made here must leave a calculator that can also be run.
std::vector<EdgeRow> edgeRows() {
    return {
        {"LargestNumber", [](json& d) { d["x"] = numberValue(number(true, 9'999'999'999ULL, 99)); }},
        {"SmallestNumber", [](json& d) { d["registers"][65] = numberValue(number(false, 1'000'000'000, -99)); }},
        {"OneDataRegister", [](json& d) { d["dataRegisters"] = 1; }},
        {"SixtyFiveDataRegisters",
         [](json& d) {
             // The base is already refused for memory at 60 data registers, so 65 are taken once
             // the program, the SOLVE, the integration and the matrices have given up their space.
             d["dataRegisters"] = 65;
             d["program"] = json::array();
             d["pc"] = 0;
             d["returnStack"] = json::array();
             d.erase("solve");
             d.erase("integrate");
             d["flags"][8] = false;
             // 0 by 0 without elements is the sound empty matrix; 2 by 0 is refused.
             for (auto& m : d["matrices"]) m = {{"rows", 0}, {"columns", 0}, {"elements", json::array()}};
         }},
        {"PcTwoPastTheEnd", [](json& d) { d["pc"] = 44; }},
        {"ReturnLineOnePastTheLastLine",
         [](json& d) {
             d["returnStack"] = {43, -1, -2, 0};
         }},
        {"LabelsOnTheLastLineResumingOnePastIt",
         [](json& d) {
             d["solve"]["line"] = 42;
             d["solve"]["resume"] = 43;
             d["integrate"]["line"] = 42;
             d["integrate"]["resume"] = 43;
         }},
        {"SevenPendingReturns", [](json& d) { d["returnStack"] = {1, 2, -1, 3, 4, 5, 6, 7}; }},
        {"NinePlaces", [](json& d) { d["places"] = 9; }},
        {"ErrorEleven", [](json& d) { d["error"] = 11; }},
        {"TenDigitsKeyedWithAPoint", [](json& d) { d["entry"]["mantissa"] = "0123456789."; }},
        {"EmptyExponent", [](json& d) { d["entry"].erase("exponent"); }},
        {"TenCharacterText",
         [](json& d) {
             d["transient"] = {{"text", {{"_0", "1234567890"}}}};
         }},
        {"ExtendedExponentWideButBounded", [](json& d) { d["integrate"]["count"]["exponent"] = -9999; }},
        {"SixtyFourBySixtyFourDescriptor",
         [](json& d) {
             d["transient"] = {{"descriptor", {{"_0", 4}, {"_1", 64}, {"_2", 64}, {"_3", false}}}};
         }},
    };
}

// The comparison is made between JSON values, so key order and spacing are ignored, while a member
// left out, such as the erased entry.exponent, must stay left out.
TEST(DamagedDocument, ValuesInRangeAreTakenAsStored) {
    for (const auto& [name, change] : edgeRows()) {
        SCOPED_TRACE(name);
        json doc = soundDocument();
        change(doc);
        const std::string document = doc.dump();
        Calculator decoded;
        // refusal() is evaluated when the assertion fails, and adds the decoder's reason to the
        // report.
        ASSERT_NO_THROW(decoded = decodeState(document)) << refusal(document);
        // Taken exactly: encoding the decoded record gives the same JSON value.
        EXPECT_EQ(json::parse(encodeState(decoded)), doc);
    }
}

// A restored calculator at the edges of the ranges can be worked: switched
// on, its program listed, stepped and run, and it stays a calculator the
// integrity rules accept, so that it can be saved and restored again.
TEST(DamagedDocument, EdgeStatesRunAndStaySound) {
    // One keystroke carried through to rest, so that the check after it sees the calculator once
    // its program has stopped or been stopped.
    const auto stroke = [](Calculator& c, Key key) {
        press(c, key);
        releaseHeldKey(c);
        // A program may loop without end; 5000 steps keep the test finite.
        for (int steps = 0; c.running && steps < 5000; ++steps) step(c);
        if (c.running) press(c, Key::enter); // stops it as a key does
    };
    // One sequence for one calculator: each key acts on what the earlier ones left, so reordering
    // changes which states are reached.
    const Key keys[] = {Key::on,     Key::d1,  Key::shiftG, Key::rs,  Key::sst, Key::sst, Key::shiftG,
                        Key::sst,    Key::bsp, Key::shiftG, Key::rs,  Key::sst, Key::rs,  Key::rs,
                        Key::shiftG, Key::gsb, Key::rs,     Key::gsb, Key::sqrt};
    for (const auto& [name, change] : edgeRows()) {
        SCOPED_TRACE(name);
        json doc = soundDocument();
        change(doc);
        // Uses the restoring path of a launch instead of decodeState, and starts each row from a
        // new calculator.
        Calculator c = restoreForLaunch(doc.dump());
        for (Key key : keys) {
            SCOPED_TRACE(keyName(key));
            stroke(c, key);
            // Checked after each key and not just at the end, so the trace names the key that
            // first broke a rule. The ASSERT ends the whole test, and later rows do not run.
            ASSERT_EQ(findDamage(c), std::nullopt);
        }
    }
}

} // namespace
} // namespace vexor
