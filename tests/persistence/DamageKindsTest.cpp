// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of damage a document can have: the kind and the place the
// refusal gives, and the sentence a person reads, in the calculator's own
// words rather than the JSON library's.

#include "StateSamples.h"
#include "persistence/StateCodec.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace vexor {
namespace {

using nlohmann::json;

// Encodes anew on each call. The rows rely on getting the same text every time: one call supplies
// the document to damage, another the text in which the expected byte is looked up.
std::string sound() { return encodeState(test::everyOptionalCalculator()); }

// The sound document with `with` put in place of the first `marker`.
std::string replaced(std::string_view marker, std::string_view with) {
    std::string text = sound();
    const std::size_t at = text.find(marker);
    // An EXPECT, since ASSERT cannot be used in a function that returns a value. If the marker is
    // absent, replace() then throws std::out_of_range for npos, so the row cannot pass on an
    // undamaged document.
    EXPECT_NE(at, std::string::npos) << marker;
    return text.replace(at, marker.size(), with);
}

// The document and the byte are functions so that they are worked out when the row runs, not when
// the list of parameters is built.
struct KindRow {
    const char* name;
    std::function<std::string()> document;
    DocumentDamage kind;
    std::function<std::size_t()> byte; // 0 where the damage has no place in the text
    std::string reason;                // "{byte}" stands for the byte
};

class DamageKinds : public ::testing::TestWithParam<KindRow> {};

TEST_P(DamageKinds, AreToldApartAndSaidPlainly) {
    const KindRow& row = GetParam();
    try {
        decodeState(row.document());
        // Reached when decoding succeeds. An exception of another type is not caught here and
        // fails the test through GoogleTest.
        FAIL() << "taken";
    } catch (const StateDecodingError& e) {
        EXPECT_EQ(e.kind(), row.kind) << e.what();
        const std::size_t byte = row.byte();
        EXPECT_EQ(e.byte(), byte) << e.what();
        std::string expected = row.reason;
        if (const std::size_t at = expected.find("{byte}"); at != std::string::npos) {
            expected.replace(at, 6, std::to_string(byte));
        }
        const std::string reason = plainReason(e);
        EXPECT_EQ(reason, expected);
        // Nothing of the library's own words reaches a person.
        EXPECT_EQ(reason.find("json.exception"), std::string::npos);
        EXPECT_EQ(reason.find("parse error"), std::string::npos);
    }
}

std::function<std::size_t()> at(std::size_t byte) {
    return [byte] { return byte; };
}

// The object is the first level and the arrays supply the rest: deep(3) is {"x":[[]]}. levels must
// be at least 1, since levels - 1 is unsigned.
std::string deep(std::size_t levels) {
    return "{\"x\":" + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
}

// Bytes count from 1 while find() counts from 0. Keeping 3000 bytes puts the end at 3001. With
// ,"y": found at index p, the = that replaces its colon is at index p + 4, byte p + 5. The newline
// before a second document takes byte size + 1, so the extra text begins at size + 2. In
// ImpossibleCalculator a 1 goes in front of the stored figure, so that 4, say, would become 14.
INSTANTIATE_TEST_SUITE_P(
    Document, DamageKinds,
    ::testing::Values(
        KindRow{"EndsEarly", [] { return sound().substr(0, 3000); }, DocumentDamage::endsEarly, at(3001),
                "it ends early, at byte 3001"},
        KindRow{"EmptyFile", [] { return std::string(); }, DocumentDamage::endsEarly, at(1),
                "it ends early, at byte 1"},
        KindRow{"NotJsonAtAll", [] { return std::string("calculator = 2"); }, DocumentDamage::notJson, at(1),
                "it is damaged or another kind of file: unreadable at byte 1"},
        KindRow{"BrokenInside", [] { return replaced(",\"y\":", ",\"y\"="); }, DocumentDamage::notJson,
                [] { return sound().find(",\"y\":") + 5; },
                "it is damaged or another kind of file: unreadable at byte {byte}"},
        KindRow{"InvalidUtf8InAString",
                [] {
                    // The literal is split because \xFF would otherwise take the following a and d
                    // as further hex digits. 0xFF cannot occur in UTF-8; it stands at index 2 of
                    // the quoted word, hence the byte at + 3.
                    return replaced("\"grads\"", "\"g\xFF"
                                                 "ads\"");
                },
                DocumentDamage::notJson, [] { return sound().find("\"grads\"") + 3; },
                "it is damaged or another kind of file: unreadable at byte {byte}"},
        KindRow{"NulByte", [] { return sound().insert(10, 1, '\0'); }, DocumentDamage::nulByte, at(11),
                "it holds a zero byte, at byte 11"},
        KindRow{"SomethingAfter", [] { return sound() + "\n{}"; }, DocumentDamage::textAfterward,
                [] { return sound().size() + 2; }, "something else follows the calculator, at byte {byte}"},
        KindRow{"KeyTwice", [] { return replaced("{", R"({"pc":3,)"); }, DocumentDamage::duplicatedKey, at(0),
                "it says one thing twice (pc: duplicated key)"},
        KindRow{"NestedDeeperThanTheBound", [] { return deep(kMaxDocumentDepth + 1); }, DocumentDamage::tooDeep, at(0),
                "it is nested deeper than any calculator file"},
        KindRow{"NewerVersion", [] { return replaced(R"("version":1)", R"("version":2)"); },
                DocumentDamage::newerVersion, at(0),
                "it was saved by a newer version of Vexor, in a format this version cannot read (version: format 2, "
                "newer than this version reads (1))"},
        KindRow{"UnknownMember", [] { return replaced(R"("x":)", R"("comment":"hi","x":)"); },
                DocumentDamage::unknownMember, at(0),
                "it holds something this version of Vexor does not know, which would be lost (\"comment\": unknown "
                "member)"},
        KindRow{"UnknownMemberWithEscapes", [] { return replaced(R"("x":)", R"("\u001b]0;title\u0007":1,"x":)"); },
                DocumentDamage::unknownMember, at(0),
                "it holds something this version of Vexor does not know, which would be lost "
                "(\"\\x1B]0;title\\x07\": unknown member)"},
        KindRow{"MissingMember",
                [] {
                    // Removed from the parsed value, which leaves well-formed JSON, so the refusal
                    // concerns the absent member and not the syntax.
                    json d = json::parse(sound());
                    d.erase("y");
                    return d.dump();
                },
                DocumentDamage::wrongForm, at(0), "a part is missing or has the wrong form (y: missing)"},
        KindRow{"ImpossibleCalculator", [] { return replaced(R"("places":)", R"("places":1)"); },
                DocumentDamage::impossibleState, at(0),
                "it describes a calculator that could not exist (places: out of range)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The deepest nesting the calculator itself writes is well inside the bound,
// and the bound itself is taken up to the decoder's reading of the values.
TEST(DocumentDepth, SoundDocumentsAreWellInsideTheBound) {
    // A lambda cannot name itself, so it is passed in as self. A scalar counts 0 and a container
    // one more than its deepest element, an empty one 1: {"x":[5]} gives 2.
    const auto depth = [](const json& value, const auto& self) -> std::size_t {
        std::size_t deepest = 0;
        if (value.is_structured()) {
            for (const auto& element : value) deepest = std::max(deepest, self(element, self));
            return deepest + 1;
        }
        return 0;
    };
    const std::size_t needed = depth(json::parse(sound()), depth);
    EXPECT_EQ(needed, 7u);
    EXPECT_LT(needed, kMaxDocumentDepth);
    try {
        // One level less than in the NestedDeeperThanTheBound row, and the kind changes from
        // tooDeep to wrongForm: the bound itself is inclusive.
        decodeState(deep(kMaxDocumentDepth));
        FAIL() << "taken";
    } catch (const StateDecodingError& e) {
        EXPECT_EQ(e.kind(), DocumentDamage::wrongForm) << e.what(); // read in full, refused by its form
    }
}

} // namespace
} // namespace vexor
