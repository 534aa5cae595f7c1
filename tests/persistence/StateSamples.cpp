/*
 * Builds the sample values, operations and calculators that the persistence tests encode, decode
 * and compare. everyStorableOp also supplies the program of everyOptionalCalculator, so its order
 * and length reach into that sample's marked line and return stack. The two calculators complement
 * each other: one fills the optional fields with conspicuous values, the other uses values easily
 * mistaken for absence.
 */
#include "StateSamples.h"
#include "persistence/StateCodec.h"

namespace vexor::test {

// The mantissa is written with ten digits and the point after the first, so 1'500'000'000 with
// exponent 1 is 15. Nothing is normalised or checked here; the caller must pass a mantissa of the
// right length.
DecimalFloat number(bool negative, std::uint64_t mantissa, std::int64_t exponent) {
    return DecimalFloat{negative, mantissa, exponent};
}

// As number(), but the samples give thirteen digits: 6'366'197'723'675 with exponent -1 is
// 0.6366197723675.
Extended extended(bool negative, std::uint64_t mantissa, std::int64_t exponent) {
    return Extended{negative, mantissa, exponent};
}

// Only StateDecodingError becomes a message. Another exception type passes through and fails the
// calling test, so it cannot be mistaken for an orderly refusal.
std::string refusal(const std::string& document) {
    try {
        decodeState(document);
    } catch (const StateDecodingError& e) {
        return e.what();
    }
    return kDecoded;
}

// The position of an entry matters: everyOptionalCalculator marks index 8, STO I, as keyed in user
// mode. Add new operations at the end, or move that index along.
std::vector<Op> everyStorableOp() {
    return {
        Op::Digit{7},
        Op::Dot{},
        Op::Eex{},
        Op::Chs{},
        Op::Enter{},
        Op::Clx{},
        Op::Fn{Fn::linearRegression},
        Op::Sto{Register::Direct{13}, Arithmetic::multiply},
        Op::Sto{Register::Index{}, std::nullopt},
        Op::Rcl{Register::Indirect{}, Arithmetic::subtract},
        Op::Rcl{Register::Matrix{4}, std::nullopt},
        Op::StoElement{2},
        Op::RclElement{std::nullopt},
        Op::StoMatrix{1},
        Op::RclMatrix{3},
        Op::StoResult{},
        Op::RclResult{},
        Op::StoRandom{},
        Op::RclRandom{},
        Op::RclSigma{},
        Op::Dim{Dimension::Matrix{2}},
        Op::RclDim{Dimension::Index{}},
        Op::Dim{Dimension::Registers{}},
        Op::Exchange{Register::Direct{2}},
        Op::Dse{Register::Index{}},
        Op::Isg{Register::Matrix{0}},
        Op::Display{DecimalFloat::Format::eng, 3},
        Op::Display{DecimalFloat::Format::sci, std::nullopt},
        Op::SetFlag{8},
        Op::ClearFlag{std::nullopt},
        Op::TestFlag{9},
        Op::Test{5},
        Op::Matrix{6},
        Op::Result{4},
        Op::Label{20},
        Op::Gto{std::nullopt},
        Op::Gto{20},
        Op::Gsb{15},
        Op::Solve{24},
        Op::Integrate{0},
        Op::Hyperbolic{Trig::cos},
        Op::InverseHyperbolic{Trig::tan},
    };
}

std::vector<Op> everyUnstoredOp() {
    return {Op::Backspace{},    Op::GotoLine{5},   Op::Sst{},    Op::Bst{},  Op::ProgramMode{},
            Op::ClearProgram{}, Op::ClearPrefix{}, Op::Memory{}, Op::User{}, Op::Imaginary{}};
}

Calculator everyOptionalCalculator() {
    Calculator c;
    c.x = number(false, 2'000'000'000, 0);
    c.y = Value::descriptor(1);
    c.z = number(true, 9'999'999'999, 99);
    c.t = number(false, 1'000'000'000, -99);
    c.lastX = number(true, 3'141'592'654, 0);
    c.xi = number(false, 1'500'000'000, 1);
    c.yi = number(true, 2'500'000'000, -3);
    c.zi = number(false, 7'000'000'000, 5);
    c.ti = number(false, 4'000'000'000, 2);
    c.lastXi = number(true, 6'000'000'000, -1);
    // Sign, digits and exponent change with the index, so swapped or shifted registers show up:
    // register 0 is 1E-30, register 1 is -1.123456789E-29. The mantissa keeps ten digits up to
    // index 72.
    for (std::size_t i = 0; i < c.registers.size(); ++i) {
        c.registers[i] = number(i % 2 == 1, 1'000'000'000 + 123'456'789ULL * i, static_cast<int>(i) - 30);
    }
    // Must follow the loop, which would overwrite the descriptor with a number.
    c.registers[7] = Value::descriptor(4);
    c.indexRegister = Value::descriptor(0);
    c.dataRegisters = 12;
    // Two by two, with four elements and one pivot entry per row. The matrix at index 3 has
    // another shape and no pivots, so both states of that optional occur.
    c.matrices[0] = Matrix{2,
                           2,
                           {number(false, 4'000'000'000, 0), number(false, 3'000'000'000, 0),
                            number(false, 6'000'000'000, 0), number(false, 3'000'000'000, 0)},
                           std::vector<int>{1, 1}};
    c.matrices[3] = Matrix{
        1, 3, {number(true, 1'000'000'000, 0), DecimalFloat::zero(), number(false, 5'000'000'000, -1)}, std::nullopt};
    c.resultMatrix = 3;
    c.flags = {true, false, true, false, false, false, false, false, true, true};
    c.trigMode = Calculator::TrigMode::grads;
    c.format = DecimalFloat::Format::sci;
    c.places = 7;
    c.userMode = true;
    c.randomSeed = 9'999'999'999ULL;
    for (const Op& op : everyStorableOp()) c.program.push_back({op, false});
    c.program[8].user = true; // STO I keyed in user mode
    c.pc = 17;
    c.returnStack = {3, 0, static_cast<int>(c.program.size())};
    c.programMode = true;
    c.running = true;
    c.pausing = true;
    // The values are matched to the members by position. Neighbouring members of the same type
    // could be swapped without a compile error, so a change to the order in SolveState has to be
    // repeated here.
    c.solve = SolveState{5,
                         12,
                         true,
                         number(false, 1'250'000'000, 0),
                         number(false, 1'200'000'000, 0),
                         number(true, 3'000'000'000, -4),
                         number(false, 1'300'000'000, 0),
                         number(false, 2'000'000'000, -3),
                         2,
                         true,
                         true};
    IntegrateState in;
    in.line = 9;
    in.resume = 0;
    in.fromKeyboard = true;
    in.lower = DecimalFloat::zero();
    in.upper = number(false, 3'141'592'654, 0);
    in.awaiting = 2;
    in.estimate = extended(false, 6'366'197'723'675ULL, -1);
    in.correction = extended(true, 1'234'567'890'123ULL, -8);
    in.uncertainty = extended(false, 5'000'000'000'000ULL, -11);
    in.count = extended(false, 8'000'000'000'000ULL, 0);
    in.pair = extended(false, 3'000'000'000'000ULL, 0);
    in.sum = extended(false, 2'718'281'828'459ULL, 0);
    in.uncertaintySum = extended(false, 1'000'000'000'000ULL, -10);
    in.second = number(false, 2'356'194'490, 0);
    in.firstValue = extended(false, 9'238'795'325'112ULL, -1);
    in.firstUncertainty = extended(false, 1'000'000'000'000ULL, -12);
    for (std::size_t i = 0; i < in.table.size(); ++i) {
        // The index is cast before it is negated, since negating an unsigned value would wrap
        // round. Entry 0 is -1, entry 1 is 0.1111111111111.
        in.table[i] = extended(i % 2 == 0, 1'000'000'000'000ULL + 111'111'111'111ULL * i, -static_cast<int>(i));
    }
    in.table[6] = Extended::zero();
    in.level = 4;
    in.current = number(false, 1'999'999'999, 0);
    // Copies the finished state; a change to the local variable after this line would not reach
    // the calculator.
    c.integrate = in;
    c.entryKeys = {Key::sto, Key::add};
    c.fAfterPrefix = true;
    c.entering = true;
    // The exponent is text, so its leading zero is part of what must come back: "07" is not "7".
    c.entry = NumberEntry{"1.25", true, std::string("07"), true};
    c.liftEnabled = false;
    c.keepsImaginary = true;
    c.error = ErrorCode::improperRegister;
    c.powerError = true;
    c.transient = Calculator::Transient(Calculator::Transient::Descriptor{1, 2, 2, true});
    c.heldAction = Calculator::HeldAction::run;
    c.isOn = false;
    c.marksSwapped = true;
    // Present but false, which differs from absent; unusualOptionalsCalculator has the same field
    // true.
    c.wakingWithOn = false;
    return c;
}

Calculator unusualOptionalsCalculator() {
    Calculator c;
    c.x = Value::descriptor(4);
    c.error = ErrorCode::improperMathematics;
    // An optional holding false is unequal to an empty one, so code that tested the value and not
    // its presence would lose this field.
    c.fAfterPrefix = false;
    c.wakingWithOn = true;
    c.heldAction = Calculator::HeldAction::step;
    c.entry.exponent = "00";
    return c;
}

} // namespace vexor::test
