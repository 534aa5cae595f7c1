#pragma once

#include "KeystrokeSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

// Keystroke scenarios as table rows: keys in, the stack (and whatever else
// the row checks) out; and error scenarios, where the last keys must raise a
// code and leave everything else as it was.

namespace vexor::test {

// A change to a fresh calculator before the keys run (a matrix dimensioned, a
// register file resized, a descriptor placed).
using Prepare = std::function<void(Calculator&)>;
// A further check on the calculator after the keys.
using Check = std::function<void(const Calculator&)>;

struct Scenario {
    std::string name;
    std::string keys;
    std::string stack; // stackText after the keys; empty: not checked
    Check check = nullptr;
    Prepare prepare = nullptr;
};

struct ErrorScenario {
    std::string name;
    std::string setupKeys; // run first; must not fail
    std::string failingKeys;
    int code = 0;
    Prepare prepare = nullptr;
};

// Rows print as their names in test output.
inline void PrintTo(const Scenario& row, std::ostream* os) { *os << row.name; }
inline void PrintTo(const ErrorScenario& row, std::ostream* os) { *os << row.name; }

inline std::string scenarioName(const ::testing::TestParamInfo<Scenario>& info) { return info.param.name; }
inline std::string errorScenarioName(const ::testing::TestParamInfo<ErrorScenario>& info) { return info.param.name; }

// Runs a scenario row and checks it.
inline void runScenario(const Scenario& row) {
    Calculator c;
    if (row.prepare) row.prepare(c);
    c = afterKeys(row.keys, c);
    SCOPED_TRACE("keys: " + row.keys);
    EXPECT_FALSE(c.error.has_value()) << "error " << errorNumber(c.error).value_or(-1);
    if (!row.stack.empty()) {
        EXPECT_EQ(stackText(c), row.stack);
    }
    if (row.check) row.check(c);
}

// Runs an error row: the code is on display, and apart from the error and
// the end of digit entry the calculator is exactly as before the failing keys.
inline void runErrorScenario(const ErrorScenario& row) {
    Calculator c;
    if (row.prepare) row.prepare(c);
    c = afterKeys(row.setupKeys, c);
    ASSERT_FALSE(c.error.has_value()) << "the setup failed with " << errorNumber(c.error).value_or(-1);
    Calculator expected = c;
    expected.entering = false;
    c = afterKeys(row.failingKeys, c);
    SCOPED_TRACE("keys: " + row.setupKeys + " / " + row.failingKeys);
    ASSERT_TRUE(c.error.has_value()) << "no error; stack " << stackText(c);
    EXPECT_EQ(errorNumber(c.error), row.code);
    c.error.reset();
    EXPECT_TRUE(c == expected) << "state changed: " << stackText(c) << " was " << stackText(expected);
}

} // namespace vexor::test
