/*
 * Checks that the state codec loses nothing: sample calculators and single operations are encoded,
 * decoded and compared with the originals. The samples come from StateSamples, and the operation
 * test counts distinct variant indices so that a case left out there is noticed here. The last
 * test holds findDamage to the same split between operations that may be program lines and those
 * that may not.
 */
#include "StateSamples.h"
#include "persistence/StateCodec.h"
#include "persistence/StateIntegrity.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vexor {
namespace {

TEST(RoundTrip, CalculatorWithEveryOptionalPresent) {
    const Calculator original = test::everyOptionalCalculator();
    const std::string document = encodeState(original);
    const Calculator decoded = decodeState(document);
    EXPECT_EQ(decoded, original);
    // The form is stable: the decoded record writes the same bytes.
    EXPECT_EQ(encodeState(decoded), document);
}

TEST(RoundTrip, EveryTransientCase) {
    const Calculator::Transient rows[] = {
        Calculator::Transient::Text{"19 46  0-0"},
        Calculator::Transient::Text{""},
        Calculator::Transient::Line{0},
        Calculator::Transient::Imaginary{},
        Calculator::Transient::Element{4, 64, 1},
        Calculator::Transient::Descriptor{0, 0, 0, false},
    };
    for (const Calculator::Transient& transient : rows) {
        SCOPED_TRACE(transient.index());
        Calculator c;
        c.transient = transient;
        EXPECT_EQ(decodeState(encodeState(c)), c);
    }
}

TEST(RoundTrip, ValuesAndOptionalsOneAtATime) {
    const Calculator c = test::unusualOptionalsCalculator();
    EXPECT_EQ(decodeState(encodeState(c)), c);
}

// Every case of the operation, including those that are never stored as a
// program line, keeps its case and payload through its own form.
TEST(RoundTrip, EveryOperationCase) {
    std::vector<Op> all = test::everyStorableOp();
    for (const Op& op : test::everyUnstoredOp()) all.push_back(op);
    std::set<std::size_t> cases;
    for (const Op& op : all) {
        const std::string form = encodeOp(op);
        SCOPED_TRACE(form);
        EXPECT_EQ(decodeOp(form), op);
        // Given position 0, rfind can match only at the start, so the form must open with the case
        // name as key and an object as payload, even for operations without fields.
        EXPECT_EQ(form.rfind("{\"" + std::string(opCaseName(op)) + "\":{", 0), 0u);
        cases.insert(op.index());
    }
    // The set drops repeats, such as the several Op::Sto samples, so the sizes agree only when
    // each case has appeared.
    EXPECT_EQ(cases.size(), static_cast<std::size_t>(kOpCaseCount));
}

TEST(RoundTrip, StorableAndUnstoredOperationsAreTold) {
    for (const Op& op : test::everyStorableOp()) {
        SCOPED_TRACE(encodeOp(op));
        EXPECT_EQ(findDamage(op), std::nullopt);
    }
    for (const Op& op : test::everyUnstoredOp()) {
        SCOPED_TRACE(encodeOp(op));
        EXPECT_EQ(findDamage(op), std::string(opCaseName(op)) + " is never a program line");
    }
}

} // namespace
} // namespace vexor
