#include "StateSamples.h"
#include "persistence/StateCodec.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <set>
#include <string>

namespace vexor {
namespace {

using nlohmann::json;
using test::refusal;

// An object with one key that is not a payload key is an enumeration with
// payloads ({"number":{...}}); its key is a case name, not a field.
bool isCaseObject(const json& j) { return j.is_object() && j.size() == 1 && j.begin().key().front() != '_'; }

std::string child(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }

// Visits every value of the document with its path, as the decoder names it.
void walk(const json& j, const std::string& path,
          const std::function<void(const json::json_pointer&, const std::string&)>& visit,
          const json::json_pointer& pointer = json::json_pointer()) {
    visit(pointer, path);
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) walk(value, child(path, key), visit, pointer / key);
    } else if (j.is_array()) {
        for (std::size_t i = 0; i < j.size(); ++i) {
            walk(j[i], path + "[" + std::to_string(i) + "]", visit, pointer / i);
        }
    }
}

// Removing each key of the document in turn: a required key is refused with
// its path named, an optional one decodes as absent.
TEST(DecodeSteps, EveryKeyRemovedInTurn) {
    const json sound = json::parse(encodeState(test::everyOptionalCalculator()));
    std::set<std::string> optionalKeys;
    std::set<std::string> visited;
    walk(sound, "", [&](const json::json_pointer& pointer, const std::string& path) {
        if (pointer.empty()) return;
        const json& parent = sound.at(pointer.parent_pointer());
        if (!parent.is_object()) return;
        const std::string key = pointer.back();
        json doc = sound;
        doc.at(pointer.parent_pointer()).erase(key);
        visited.insert(path);
        SCOPED_TRACE(path);
        const std::string message = refusal(doc.dump());
        const std::string parentPath = path.size() > key.size() ? path.substr(0, path.size() - key.size() - 1) : "";
        if (isCaseObject(parent)) {
            EXPECT_EQ(message,
                      (parentPath.empty() ? "document" : parentPath) + ": Invalid number of keys found, expected one.");
        } else if (message == test::kDecoded && path == "version") {
            // A document written before versions were given reads as it did.
            optionalKeys.insert(key);
            EXPECT_EQ(decodeState(doc.dump()), test::everyOptionalCalculator());
        } else if (message == test::kDecoded) {
            optionalKeys.insert(key);
            EXPECT_EQ(json::parse(encodeState(decodeState(doc.dump()))), doc);
        } else {
            EXPECT_EQ(message, path + ": missing");
        }
    });
    // The walk reaches the deepest records.
    for (const char* deep : {"integrate.table[6].exponent", "program[7].op.sto._0.direct._0", "program[7].op.sto._1",
                             "matrices[0].pivots", "transient.descriptor._3", "entry.exponent"}) {
        EXPECT_TRUE(visited.count(deep)) << deep;
    }
    // "_0" and "_1": the optional operands of gto, stoElement, display, sto ...
    const std::set<std::string> expected{"solve",     "integrate",  "fAfterPrefix", "error",
                                         "transient", "heldAction", "wakingWithOn", "exponent",
                                         "pivots",    "_0",         "_1",           "version"};
    EXPECT_EQ(optionalKeys, expected);
}

// Replacing each value in turn by one of another JSON type is refused, and
// the refusal names that value's place.
TEST(DecodeSteps, EveryValueOfTheWrongTypeInTurn) {
    const json sound = json::parse(encodeState(test::everyOptionalCalculator()));
    std::set<std::string> visited;
    walk(sound, "", [&](const json::json_pointer& pointer, const std::string& path) {
        if (pointer.empty()) return;
        const json& original = sound.at(pointer);
        json other;
        if (original.is_string()) other = 7;
        else if (original.is_number()) other = "7";
        else if (original.is_boolean()) other = 1;
        else if (original.is_object()) other = json::array();
        else other = json::object();
        json doc = sound;
        doc.at(pointer) = other;
        visited.insert(path);
        SCOPED_TRACE(path);
        EXPECT_EQ(refusal(doc.dump()).rfind(path + ": ", 0), 0u) << refusal(doc.dump());
    });
    for (const char* deep : {"integrate.table[6]", "registers[65].number._0.mantissa",
                             "program[41].op.inverseHyperbolic._0", "flags[9]", "returnStack[2]", "entryKeys[1]"}) {
        EXPECT_TRUE(visited.count(deep)) << deep;
    }
}

} // namespace
} // namespace vexor
