/*
 * Pins the exact text that encodeState writes for calculators built by hand, so a changed key
 * name, key order or number form fails a test. One test compares a whole document; the others
 * search it for a fragment, which fixes the order of keys only where the fragment spans them. The
 * small builders start from a default Calculator and set just the fields a case needs. Nothing is
 * decoded here.
 */
#include "StateSamples.h"
#include "persistence/StateCodec.h"

#include <gtest/gtest.h>

#include <string>

namespace vexor {
namespace {

using test::number;

// Joins the copies with commas between them and none at the end, as the inside of a JSON array:
// "false" three times gives false,false,false, and a count of 0 gives an empty string.
std::string repeated(const std::string& element, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += (i ? "," : "") + element;
    return out;
}

// The whole document of a new calculator, written out from the table of keys:
// declaration order, compact, no optional key present.
TEST(EncodeState, NewCalculatorIsTheDocumentOfTheDefaults) {
    const std::string zero = R"({"negative":false,"mantissa":0,"exponent":0})";
    // A stack value is wrapped in the name of its case, then "_0"; xi, yi and their like are
    // written as the bare number, so they use zero directly.
    const std::string value = R"({"number":{"_0":)" + zero + "}}";
    const std::string matrix = R"({"rows":0,"columns":0,"elements":[]})";
    // The comparison is on the full string, so a new field, a moved key or a different default
    // means editing this text. The arrays are written at full length even when every element is a
    // default: 66 registers, 5 matrices and 10 flags.
    const std::string expected =
        R"({"version":1,"x":)" + value + R"(,"y":)" + value + R"(,"z":)" + value + R"(,"t":)" + value + R"(,"lastX":)" +
        value + R"(,"xi":)" + zero + R"(,"yi":)" + zero + R"(,"zi":)" + zero + R"(,"ti":)" + zero + R"(,"lastXi":)" +
        zero + R"(,"registers":[)" + repeated(value, 66) + R"(],"indexRegister":)" + value +
        R"(,"dataRegisters":19,"matrices":[)" + repeated(matrix, 5) + R"(],"resultMatrix":0,"flags":[)" +
        repeated("false", 10) +
        R"(],"trigMode":"degrees","format":"fix","places":4,"userMode":false,"randomSeed":0,"program":[],"pc":0,)"
        R"("returnStack":[],"programMode":false,"running":false,"pausing":false,"entryKeys":[],"entering":false,)"
        R"("entry":{"mantissa":"","negative":false,"exponentNegative":false},"liftEnabled":true,)"
        R"("keepsImaginary":false,"powerError":false,"isOn":true,"marksSwapped":false})";
    EXPECT_EQ(encodeState(Calculator{}), expected);
}

TEST(EncodeState, NewCalculatorLeavesOutEveryAbsentOptional) {
    const std::string document = encodeState(Calculator{});
    for (const char* key : {"solve", "integrate", "fAfterPrefix", "error", "transient", "heldAction", "wakingWithOn"}) {
        SCOPED_TRACE(key);
        // The quotes make the search match a complete key, not a part of a longer one.
        EXPECT_EQ(document.find("\"" + std::string(key) + "\""), std::string::npos);
    }
    // Also catches an optional outside the list, such as a matrix's pivots, if it were written as
    // null.
    EXPECT_EQ(document.find("null"), std::string::npos);
}

// The expected text may match anywhere in the document, so a row includes enough of its
// surroundings to be found only in the intended place.
struct Fragment {
    const char* name;
    Calculator calculator;
    std::string expected; // must appear in the document exactly
};

Calculator withX(Value x) {
    Calculator c;
    c.x = x;
    return c;
}

// The program has this single line, which lets a row expect the closing bracket straight after it.
Calculator withLine(Op op, bool user = false) {
    Calculator c;
    c.program.push_back({op, user});
    return c;
}

Calculator withReturns(std::vector<int> returns, bool solve, bool integrate) {
    Calculator c;
    // With five lines, the row's return entries 4 and 2 fall inside the program; its -1 and -2 go
    // with the solve and integrate records set below.
    c.program.assign(5, {Op::Label{1}, false});
    c.returnStack = returns;
    if (solve) c.solve = SolveState{};
    if (integrate) c.integrate = IntegrateState{};
    return c;
}

Calculator withFields() {
    Calculator c;
    // Larger than 4294967295, so a seed narrowed to 32 bits would print as a different number.
    c.randomSeed = 9'876'543'210ULL;
    // This code is written as 0, so an encoder that tested the value and not its presence would
    // drop the key.
    c.error = ErrorCode::improperMathematics;
    c.heldAction = Calculator::HeldAction::step;
    c.wakingWithOn = true;
    c.fAfterPrefix = true;
    // The exponent is text, not a number: "05" has to keep its leading zero.
    c.entry = NumberEntry{"12", false, std::string("05"), true};
    return c;
}

TEST(EncodeState, FormsOfValuesOperationsAndOptionals) {
    // Mantissas have ten digits with the point after the first, so 2 is 2000000000 with exponent
    // 0. An operation is an object keyed by its case, with operands "_0", "_1" in order. An absent
    // operand drops its key: GTO with no label gives {"gto":{}}, GTO 20 gives {"gto":{"_0":20}}.
    // Enumerators are written by name, int_ as "int".
    const Fragment rows[] = {
        {"TheNumberTwo", withX(number(false, 2'000'000'000, 0)),
         R"("x":{"number":{"_0":{"negative":false,"mantissa":2000000000,"exponent":0}}})"},
        {"NegativeExponentAndSign", withX(number(true, 1'234'567'891, -42)),
         R"("x":{"number":{"_0":{"negative":true,"mantissa":1234567891,"exponent":-42}}})"},
        {"MatrixDescriptor", withX(Value::descriptor(2)), R"("x":{"matrix":{"_0":2}})"},
        {"StoMultiplyDotThree", withLine(Op::Sto{Register::Direct{13}, Arithmetic::multiply}),
         R"("program":[{"op":{"sto":{"_0":{"direct":{"_0":13}},"_1":"multiply"}},"user":false}])"},
        {"GtoIndirect", withLine(Op::Gto{std::nullopt}), R"("program":[{"op":{"gto":{}},"user":false}])"},
        {"GtoTwenty", withLine(Op::Gto{20}), R"("program":[{"op":{"gto":{"_0":20}},"user":false}])"},
        {"StoIndexWithoutArithmetic", withLine(Op::Sto{Register::Index{}, std::nullopt}),
         R"("program":[{"op":{"sto":{"_0":{"index":{}}}},"user":false}])"},
        {"UserRclMatrix", withLine(Op::Rcl{Register::Matrix{1}, std::nullopt}, true),
         R"("program":[{"op":{"rcl":{"_0":{"matrix":{"_0":1}}}},"user":true}])"},
        {"FunctionByCaseName", withLine(Op::Fn{Fn::int_}), R"({"op":{"fn":{"_0":"int"}},"user":false})"},
        {"DisplayWithoutPlaces", withLine(Op::Display{DecimalFloat::Format::eng, std::nullopt}),
         R"({"op":{"display":{"_0":"eng"}},"user":false})"},
        {"DimRegisters", withLine(Op::Dim{Dimension::Registers{}}),
         R"({"op":{"dim":{"_0":{"registers":{}}}},"user":false})"},
        {"NegativeMarkersStayPlainIntegers", withReturns({4, -1, 2, -2}, true, true), R"("returnStack":[4,-1,2,-2])"},
        {"UnsignedSeed", withFields(), R"("randomSeed":9876543210)"},
        {"ErrorZeroIsPresent", withFields(), R"("error":0,)"},
        {"HeldActionByCaseName", withFields(), R"("heldAction":"step")"},
        {"WakingWithOnLast", withFields(), R"("marksSwapped":false,"wakingWithOn":true})"},
        {"FAfterPrefixAfterEntryKeys", withFields(), R"("entryKeys":[],"fAfterPrefix":true,"entering")"},
        {"EntryWithExponent", withFields(),
         R"("entry":{"mantissa":"12","negative":false,"exponent":"05","exponentNegative":true})"},
    };
    for (const Fragment& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string document = encodeState(row.calculator);
        // A failed search says nothing of what was written, so the document is printed with it.
        EXPECT_NE(document.find(row.expected), std::string::npos) << document;
    }
}

TEST(EncodeState, TransientCases) {
    // A case without data still gets an empty object, so its name is kept in the same shape as the
    // others.
    const std::pair<Calculator::Transient, std::string> rows[] = {
        {Calculator::Transient::Text{"19 46  0-0"}, R"("transient":{"text":{"_0":"19 46  0-0"}})"},
        {Calculator::Transient::Line{12}, R"("transient":{"line":{"_0":12}})"},
        {Calculator::Transient::Imaginary{}, R"("transient":{"imaginary":{}})"},
        {Calculator::Transient::Element{1, 2, 3}, R"("transient":{"element":{"_0":1,"_1":2,"_2":3}})"},
        {Calculator::Transient::Descriptor{4, 3, 3, true},
         R"("transient":{"descriptor":{"_0":4,"_1":3,"_2":3,"_3":true}})"},
    };
    for (const auto& [transient, expected] : rows) {
        SCOPED_TRACE(expected);
        Calculator c;
        c.transient = transient;
        EXPECT_NE(encodeState(c).find(expected), std::string::npos);
    }
}

TEST(EncodeState, MatrixWithPivotsAndIntegrationRecord) {
    Calculator c;
    // A 2 by 2 identity matrix, its four elements in one flat list. The other matrices are empty,
    // so the fragments with elements and pivots can match only this one.
    c.matrices[1] = Matrix{
        2,
        2,
        {number(false, 1'000'000'000, 0), DecimalFloat::zero(), DecimalFloat::zero(), number(false, 1'000'000'000, 0)},
        std::vector<int>{1, 1}};
    c.integrate = IntegrateState{};
    // Entry 6 is the last of the table, which is why the expected text closes the array right
    // after it. The mantissa has 13 digits, more than ten-digit numbers or 32 bits can hold.
    c.integrate->table[6] = test::extended(true, 1'000'000'000'001ULL, -120);
    const std::string document = encodeState(c);
    EXPECT_NE(document.find(R"({"rows":2,"columns":2,"elements":[{"negative":false,"mantissa":1000000000,)"
                            R"("exponent":0},{"negative":false,"mantissa":0,"exponent":0},)"),
              std::string::npos);
    EXPECT_NE(document.find(R"("exponent":0}],"pivots":[1,1]})"), std::string::npos);
    EXPECT_NE(document.find(R"({"negative":true,"mantissa":1000000000001,"exponent":-120}],"level":0,)"),
              std::string::npos);
    EXPECT_NE(document.find(R"("integrate":{"line":0,"resume":0,"fromKeyboard":false,"lower":)"), std::string::npos);
}

} // namespace
} // namespace vexor
