/*
 * Exercises decodeState and decodeOp from both sides: documents that must load are compared as
 * whole Calculator or Op values, and documents that must be refused are compared by their message
 * or their DocumentDamage kind. Most tests start from text that encodeState wrote, parse it,
 * change one place and dump it again, so the outcome can be put down to that one change. Refusals
 * arrive as StateDecodingError, caught directly or turned into text by test::refusal. The last
 * test takes its input from saved files under VEXOR_SAVED_STATES_DIR instead.
 */
#include "StateSamples.h"
#include "persistence/StateCodec.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace vexor {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using test::number;
using test::refusal;

// The end of the message only: rows put the place and ": " in front, and the result must equal the
// whole refusal, full stop included.
constexpr const char* kOneKey = "Invalid number of keys found, expected one.";

// A round trip of default values cannot tell a member that was read from one left at its default,
// so other tests here repeat it with a filled sample.
TEST(DecodeState, NewCalculatorDocumentDecodesToTheDefaults) {
    EXPECT_EQ(decodeState(encodeState(Calculator{})), Calculator{});
}

TEST(DecodeState, AnyKeyOrderIsAccepted) {
    // The filled sample gives nested objects, arrays and payloads to reverse, not just the top
    // level. ordered_json is needed throughout, because plain json sorts its keys and would undo
    // the reversal.
    const Calculator original = test::everyOptionalCalculator();
    // Reverse the keys of every object in the document.
    std::function<ordered_json(const ordered_json&)> reversed = [&](const ordered_json& j) -> ordered_json {
        if (j.is_object()) {
            ordered_json out = ordered_json::object();
            std::vector<std::pair<std::string, ordered_json>> members;
            for (const auto& [k, v] : j.items()) members.emplace_back(k, reversed(v));
            // Members are collected first and then inserted back to front, with their values
            // already reversed: {"a":1,"b":{"c":2,"d":3}} becomes {"b":{"d":3,"c":2},"a":1}.
            for (auto it = members.rbegin(); it != members.rend(); ++it) out[it->first] = it->second;
            return out;
        }
        // Elements keep their order, since an array's positions carry meaning; only the objects
        // inside them are reversed.
        if (j.is_array()) {
            ordered_json out = ordered_json::array();
            for (const auto& v : j) out.push_back(reversed(v));
            return out;
        }
        return j;
    };
    const std::string document = reversed(ordered_json::parse(encodeState(original))).dump();
    // Guards the test itself: if the reversal changed nothing, the comparison below would prove no
    // more than a plain round trip.
    ASSERT_NE(document, encodeState(original));
    EXPECT_EQ(decodeState(document), original);
}

// A member this version does not know is refused wherever it stands, with
// its place named: taking the document would drop it at the next save.
TEST(DecodeState, UnknownMembersAreRefusedAtEveryLevel) {
    // The message gives the path of the enclosing object bare and the unknown key in quotes, with
    // no path at all for the top level. A null value does not excuse an unknown key, as the
    // "phase" row shows, and payload keys such as "_9" are held to the same rule.
    const std::pair<std::function<void(json&)>, std::string> rows[] = {
        {[](json& d) { d["comment"] = "written by hand"; }, "\"comment\": unknown member"},
        {[](json& d) { d["x"]["number"]["_0"]["digits"] = 10; }, "x.number._0.\"digits\": unknown member"},
        {[](json& d) { d["x"]["number"]["_9"] = true; }, "x.number.\"_9\": unknown member"},
        {[](json& d) { d["entry"]["cursor"] = 3; }, "entry.\"cursor\": unknown member"},
        {[](json& d) { d["matrices"][0]["name"] = "A"; }, "matrices[0].\"name\": unknown member"},
        {[](json& d) { d["solve"]["phase"] = nullptr; }, "solve.\"phase\": unknown member"},
        {[](json& d) { d["integrate"]["table"][0]["guard"] = 3; }, "integrate.table[0].\"guard\": unknown member"},
        {[](json& d) { d["program"][0]["listing"] = "7"; }, "program[0].\"listing\": unknown member"},
        {[](json& d) { d["program"][7]["op"]["sto"]["_0"]["direct"]["_5"] = 1; },
         "program[7].op.sto._0.direct.\"_5\": unknown member"},
        {[](json& d) { d["program"][0]["op"]["digit"]["_1"] = 1; }, "program[0].op.digit.\"_1\": unknown member"},
        {[](json& d) { d["transient"]["descriptor"]["_4"] = 0; }, "transient.descriptor.\"_4\": unknown member"},
    };
    const json sound = json::parse(encodeState(test::everyOptionalCalculator()));
    for (const auto& [change, message] : rows) {
        SCOPED_TRACE(message);
        // Each row changes its own copy, so one row's unknown member cannot cause the next row's
        // refusal.
        json doc = sound;
        change(doc);
        try {
            decodeState(doc.dump());
            ADD_FAILURE() << "taken";
        } catch (const StateDecodingError& e) {
            EXPECT_EQ(e.kind(), DocumentDamage::unknownMember);
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

// The version member: this version's, or none at all (a document written
// before versions were given), reads the same calculator; a later one, or a
// value that is no version, is refused before anything else is read.
TEST(DecodeState, VersionMember) {
    const Calculator original = test::everyOptionalCalculator();
    const std::string document = encodeState(original);
    // rfind with position 0 matches only at the start, so this requires version to be the first
    // member, written without spaces. The test of documents saved before versions builds its
    // expected text on the same prefix.
    ASSERT_EQ(document.rfind(R"({"version":1,)", 0), 0u);
    json unversioned = json::parse(document);
    unversioned.erase("version");
    EXPECT_EQ(decodeState(unversioned.dump()), original);
    EXPECT_EQ(decodeState(document), original);
    // A whole number above 1 counts as newer; 0, negatives, fractions, strings and null count as
    // malformed. Null is therefore not the same as leaving version out, unlike the optional
    // members in the next test.
    const std::pair<json, DocumentDamage> refused[] = {
        {2, DocumentDamage::newerVersion},    {1000000, DocumentDamage::newerVersion}, {0, DocumentDamage::wrongForm},
        {-1, DocumentDamage::wrongForm},      {"1", DocumentDamage::wrongForm},        {1.5, DocumentDamage::wrongForm},
        {nullptr, DocumentDamage::wrongForm},
    };
    for (const auto& [version, kind] : refused) {
        SCOPED_TRACE(version.dump());
        json doc = json::parse(document);
        doc["version"] = version;
        // json dumps its keys sorted, so "newMember" comes before "version" in the text. If
        // members were checked first, the kind would be unknownMember rather than newerVersion.
        if (kind == DocumentDamage::newerVersion) doc["newMember"] = 1; // read no further
        try {
            decodeState(doc.dump());
            ADD_FAILURE() << "taken";
        } catch (const StateDecodingError& e) {
            EXPECT_EQ(e.kind(), kind) << e.what();
        }
    }
}

TEST(DecodeState, NullStandsForAnAbsentOptional) {
    json doc = json::parse(encodeState(Calculator{}));
    // These members are absent in a new calculator, so null has to decode to the same state as
    // leaving them out. A required member gets no such reading: the "places" row further down is
    // refused for null.
    for (const char* key : {"solve", "integrate", "fAfterPrefix", "error", "transient", "heldAction", "wakingWithOn"}) {
        doc[key] = nullptr;
    }
    doc["entry"]["exponent"] = nullptr;
    EXPECT_EQ(decodeState(doc.dump()), Calculator{});
}

// A payload key that is left out gives nullopt, while the case name itself must still be there:
// {"gto":{}} is a valid operation without a target. The last line also gives "_1" before "_0", so
// payloads are matched by key and not by position.
TEST(DecodeState, OptionalPayloadLeftOutDecodesAsAbsent) {
    const Op sto = decodeOp(R"({"sto":{"_0":{"index":{}}}})");
    EXPECT_EQ(sto, Op(Op::Sto{Register::Index{}, std::nullopt}));
    EXPECT_EQ(decodeOp(R"({"gto":{}})"), Op(Op::Gto{std::nullopt}));
    EXPECT_EQ(decodeOp(R"({"gto":{"_0":20}})"), Op(Op::Gto{20}));
    EXPECT_EQ(decodeOp(R"({"sto":{"_1":"multiply","_0":{"direct":{"_0":13}}}})"),
              Op(Op::Sto{Register::Direct{13}, Arithmetic::multiply}));
}

// Each row replaces one value of a sound document and names the refusal.
struct FormRow {
    // Shown as the trace when the row fails; it plays no part in the check.
    const char* name;
    std::function<void(json&)> change;
    std::string message; // the whole message of the refusal
};

// The integer rows probe narrowing. 4294967296 is 2^32, whose low 32 bits are 0, so a bare cast to
// a 32-bit int would pass it off as pc 0. 18446744073709551616.0 is 2^64, one more than an
// unsigned 64-bit integer holds, and 18446744073709551615 fits unsigned but not the signed
// exponent.
TEST(DecodeState, WrongFormsAreRefusedWithThePlaceNamed) {
    // A well-formed number, so that rows using it are refused for what surrounds it and not for
    // its content.
    const json zero = json::parse(R"({"negative":false,"mantissa":0,"exponent":0})");
    const FormRow rows[] = {
        {"ValueWithTwoCases",
         [&](json& d) {
             // nlohmann turns a braced list of pairs that begin with a string into an object, so x
             // becomes {"number":{"_0":...},"matrix":{"_0":1}}: two valid cases where one is
             // allowed.
             d["x"] = {{"number", {{"_0", zero}}}, {"matrix", {{"_0", 1}}}};
         },
         std::string("x: ") + kOneKey},
        {"ValueWithNoCase", [](json& d) { d["y"] = json::object(); }, std::string("y: ") + kOneKey},
        {"OperationWithTwoCases",
         [](json& d) { d["program"] = json::parse(R"([{"op":{"dot":{},"eex":{}},"user":false}])"); },
         std::string("program[0].op: ") + kOneKey},
        {"RegisterWithNoCase",
         [](json& d) { d["program"] = json::parse(R"([{"op":{"sto":{"_0":{}}},"user":false}])"); },
         std::string("program[0].op.sto._0: ") + kOneKey},
        {"TransientWithTwoCases", [](json& d) { d["transient"] = json::parse(R"({"imaginary":{},"line":{"_0":1}})"); },
         std::string("transient: ") + kOneKey},
        {"UnknownValueCase",
         [&](json& d) {
             d["x"] = {{"numbr", {{"_0", zero}}}};
         },
         "x: unknown case name \"numbr\""},
        {"PayloadWithoutItsKey",
         [&](json& d) {
             // The number's own fields stand where "_0" should be. The missing payload key is
             // reported, not the fields as unknown members, so this row also fixes which of the
             // two checks speaks first.
             d["x"] = {{"number", zero}};
         },
         "x.number._0: missing"},
        {"CaseValueNotAnObject",
         [](json& d) {
             d["lastX"] = {{"matrix", 1}};
         },
         "lastX.matrix: expected an object"},
        {"ValueAsArray", [](json& d) { d["t"] = json::array(); }, "t: expected an object"},
        {"MissingMantissa", [](json& d) { d["registers"][5]["number"]["_0"].erase("mantissa"); },
         "registers[5].number._0.mantissa: missing"},
        {"MissingTopLevelKey", [](json& d) { d.erase("liftEnabled"); }, "liftEnabled: missing"},
        {"NullForARequiredKey", [](json& d) { d["places"] = nullptr; }, "places: expected an integer"},
        {"FractionForAnInteger", [](json& d) { d["places"] = 1.5; }, "places: expected an integer"},
        {"WholeFloatForAnInteger", [](json& d) { d["pc"] = 0.0; }, "pc: expected an integer"},
        {"StringForAnInteger", [](json& d) { d["dataRegisters"] = "19"; }, "dataRegisters: expected an integer"},
        {"IntegerBeyondInt", [](json& d) { d["pc"] = 4'294'967'296LL; }, "pc: integer out of range"},
        {"NegativeMantissa", [](json& d) { d["xi"]["mantissa"] = -1; }, "xi.mantissa: expected an unsigned integer"},
        {"MantissaBeyond64Bits", [](json& d) { d["xi"]["mantissa"] = 18446744073709551616.0; },
         "xi.mantissa: expected an unsigned integer"},
        {"ExponentBeyond64Bits", [](json& d) { d["xi"]["exponent"] = 18446744073709551615ULL; },
         "xi.exponent: integer out of range"},
        {"StringForABool", [](json& d) { d["running"] = "false"; }, "running: expected true or false"},
        {"NumberForABool", [](json& d) { d["flags"][3] = 0; }, "flags[3]: expected true or false"},
        {"UnknownTrigMode", [](json& d) { d["trigMode"] = "Degrees"; }, "trigMode: unknown case name \"Degrees\""},
        {"UnknownFormat", [](json& d) { d["format"] = "fixed"; }, "format: unknown case name \"fixed\""},
        {"UnknownKeyName",
         [](json& d) {
             // Plain strings are not pairs, so this list becomes the array ["d1","plus"]. Index 1
             // in the message shows that "d1" was accepted before it.
             d["entryKeys"] = {"d1", "plus"};
         },
         "entryKeys[1]: unknown case name \"plus\""},
        {"KeyAsNumber", [](json& d) { d["entryKeys"] = {36}; }, "entryKeys[0]: expected a case name"},
        {"UnknownHeldAction", [](json& d) { d["heldAction"] = "walk"; }, "heldAction: unknown case name \"walk\""},
        {"UnknownFunction",
         [](json& d) { d["program"] = json::parse(R"([{"op":{"fn":{"_0":"cube"}},"user":false}])"); },
         "program[0].op.fn._0: unknown case name \"cube\""},
        {"ArrayAsObject", [](json& d) { d["returnStack"] = json::object(); }, "returnStack: expected an array"},
        {"StringForAString", [](json& d) { d["entry"]["mantissa"] = 12; }, "entry.mantissa: expected a string"},
        {"NotAnObjectAtAll", [](json& d) { d = json::array(); }, "document: expected an object"},
    };
    const json sound = json::parse(encodeState(Calculator{}));
    for (const FormRow& row : rows) {
        SCOPED_TRACE(row.name);
        json doc = sound;
        row.change(doc);
        EXPECT_EQ(refusal(doc.dump()), row.message);
    }
}

TEST(DecodeState, TextThatIsNotJsonIsRefused) {
    for (const char* text : {"", "{", "calculator", "{\"x\":}", "[1,2"}) {
        SCOPED_TRACE(text);
        // Only the beginning is compared; what follows it in the message is left open.
        EXPECT_EQ(refusal(text).rfind("not a JSON document", 0), 0u);
    }
}

TEST(DecodeState, DeepNestingIsRefusedWithoutHarm) {
    const auto kindOf = [](const std::string& text) {
        try {
            decodeState(text);
        } catch (const StateDecodingError& e) {
            return e.kind();
        }
        // Reached when nothing was thrown. Returning a kind other than tooDeep makes a document
        // that was accepted fail the comparisons below.
        return DocumentDamage::wrongForm;
    };
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    EXPECT_EQ(refusal(deep), "document: nested more than " + std::to_string(kMaxDocumentDepth) + " levels deep");
    EXPECT_EQ(kindOf(deep), DocumentDamage::tooDeep);
    // Two million levels, unclosed: refused at the bound, without reading on.
    EXPECT_EQ(kindOf(std::string(2'000'000, '[')), DocumentDamage::tooDeep);
    // Written as text: serialising such a value recurses once per level.
    const std::string sound = encodeState(Calculator{});
    // Keeps the encoded text from the comma before "y" to the closing brace, so a version and a
    // deeply nested x can be joined on in front by plain concatenation.
    const std::string afterX = sound.substr(sound.find(",\"y\":"));
    EXPECT_EQ(kindOf("{\"version\":1,\"x\":" + std::string(100'000, '[') + std::string(100'000, ']') + afterX),
              DocumentDamage::tooDeep);
}

TEST(DecodeState, UnsignedExtremesAreExact) {
    // The seed field reads every 64-bit value exactly; the range rule then
    // refuses what the random generator cannot hold.
    json doc = json::parse(encodeState(Calculator{}));
    // Needs more than 32 bits, so a narrower step on the way to the field would change the value.
    doc["randomSeed"] = 9'999'999'999ULL;
    EXPECT_EQ(decodeState(doc.dump()).randomSeed, 9'999'999'999ULL);
    doc["randomSeed"] = 18'446'744'073'709'551'615ULL;
    EXPECT_EQ(refusal(doc.dump()), "randomSeed: out of range");
    // JSON allows "-0"; it has to read as the digit 0 and not be refused for its sign.
    const Op op = decodeOp(R"({"digit":{"_0":-0}})");
    EXPECT_EQ(op, Op(Op::Digit{0}));
}

// Documents saved before the format had a version (the committed seeds of
// the decoder's fuzz target, saved by vexor-cli in several states) load as
// they always did: every member taken, nothing dropped or changed, so that
// writing them again gives the same bytes after the version member.
TEST(DecodeState, DocumentsSavedBeforeVersionsLoadAsBefore) {
    for (const char* name : {"new.json", "program.json", "complex-error.json", "integrate-stopped.json",
                             "matrices.json", "solve-stopped.json", "subroutine-stopped.json"}) {
        SCOPED_TRACE(name);
        // Binary mode keeps the bytes as they are on disk, which the byte comparison at the end
        // depends on.
        std::ifstream in(std::string(VEXOR_SAVED_STATES_DIR) + "/" + name, std::ios::binary);
        ASSERT_TRUE(in) << name;
        const std::string saved{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // A file saved again with a version member would no longer test the unversioned path, so
        // it is rejected as a sample.
        ASSERT_EQ(saved.find("\"version\""), std::string::npos);
        Calculator decoded;
        ASSERT_NO_THROW(decoded = decodeState(saved)) << refusal(saved);
        // substr(1) drops the opening brace, which the version prefix supplies again: {"a":1} is
        // expected back as {"version":1,"a":1}. The comparison runs to the file's last byte, so a
        // sample must hold exactly what the encoder writes.
        EXPECT_EQ(encodeState(decoded), "{\"version\":1," + saved.substr(1));
    }
}

} // namespace
} // namespace vexor
