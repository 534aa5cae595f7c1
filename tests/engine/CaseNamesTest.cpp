/*
 * Guards the tables that give enumerators and variant cases their text names. For plain
 * enumerations a template walks the whole table in both directions; for variants the tests compare
 * chosen entries with the index of the matching alternative. A name that moves, repeats or loses
 * its partner fails here.
 */
#include "engine/CaseNames.h"
#include "engine/Calculator.h"

#include <gtest/gtest.h>

#include <set>

namespace vexor {
namespace {

// Every name leads back to its case, the names are distinct, and a string
// that is not a case name gives nothing.
template <class E>
void expectRoundTrip(std::size_t count) {
    // Names are found by position, so the enumerators must run from 0 without gaps and in the
    // order of the table.
    const auto& names = EnumNames<E>::names;
    ASSERT_EQ(names.size(), count);
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const E e = static_cast<E>(i);
        EXPECT_EQ(caseName(e), names[i]);
        EXPECT_EQ(caseNamed<E>(names[i]), e) << names[i];
        // insert reports false in second when the name was already there.
        EXPECT_TRUE(seen.insert(names[i]).second) << "duplicate " << names[i];
    }
    EXPECT_FALSE(caseNamed<E>("").has_value());
    EXPECT_FALSE(caseNamed<E>("notACase").has_value());
}

TEST(CaseNames, RoundTripForEveryCaselessEnumeration) {
    // The counts are written out on purpose: a case added to or removed from a names table must be
    // matched here.
    expectRoundTrip<Key>(39);
    expectRoundTrip<Fn>(57);
    expectRoundTrip<Arithmetic>(4);
    expectRoundTrip<Trig>(3);
    expectRoundTrip<DecimalFloat::Format>(3);
    expectRoundTrip<Calculator::TrigMode>(3);
    expectRoundTrip<Calculator::HeldAction>(2);
}

TEST(CaseNames, NamesAreTheCalculatorsTerms) {
    EXPECT_EQ(caseNamed<Key>("tenx"), Key::tenx);
    EXPECT_EQ(caseName(Key::sigmaPlus), "sigmaPlus");
    EXPECT_EQ(caseName(Fn::linearRegression), "linearRegression");
    // int is a C++ keyword, so the enumerator carries an underscore that its name must not show;
    // the spelling with the underscore is no name at all.
    EXPECT_EQ(caseName(Fn::int_), "int");
    EXPECT_EQ(caseNamed<Fn>("int"), Fn::int_);
    EXPECT_FALSE(caseNamed<Fn>("int_").has_value());
    EXPECT_EQ(caseName(Fn::tenX), "tenX");
    EXPECT_EQ(caseName(Calculator::TrigMode::grads), "grads");
    EXPECT_EQ(caseName(DecimalFloat::Format::eng), "eng");
    EXPECT_EQ(caseName(Arithmetic::divide), "divide");
}

// These names are looked up by variant index, so a new alternative must go into the variant and
// its table at the same place, or later names shift to the wrong case.
TEST(CaseNames, PayloadCasesFollowDeclarationOrder) {
    EXPECT_EQ(opCaseName(Op::Digit{1}), "digit");
    EXPECT_EQ(opCaseName(Op::Display{}), "display");
    EXPECT_EQ(opCaseName(Op::Imaginary{}), "imaginary");
    EXPECT_EQ(opCaseName(Op::InverseHyperbolic{}), "inverseHyperbolic");
    EXPECT_EQ(caseIndex(kOpCaseNames, "gotoLine"), Op(Op::GotoLine{}).index());
    EXPECT_EQ(caseIndex(kOpCaseNames, "rclSigma"), Op(Op::RclSigma{}).index());
    EXPECT_FALSE(caseIndex(kOpCaseNames, "nothing").has_value());
    EXPECT_EQ(kValueCaseNames[Value::descriptor(1).index()], "matrix");
    EXPECT_EQ(kRegisterCaseNames[Register(Register::Indirect{}).index()], "indirect");
    EXPECT_EQ(kDimensionCaseNames[Dimension(Dimension::Registers{}).index()], "registers");
    EXPECT_EQ(kTransientCaseNames[Calculator::Transient(Calculator::Transient::Descriptor{}).index()], "descriptor");
}

} // namespace
} // namespace vexor
