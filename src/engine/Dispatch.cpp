#include "engine/Engine.h"
#include "engine/FunctionTable.h"
#include "engine/Owners.h"
#include "engine/ReturnStack.h"
#include "engine/Stack.h"
#include "numbers/Failure.h"

#include <string>
#include <type_traits>

namespace vexor {

namespace {

bool dimensionsRegisters(const Dimension& d) noexcept { return std::holds_alternative<Dimension::Registers>(d.base()); }

// Carries out op and says what it leaves for stack lift.
Lift dispatch(Calculator& c, const Op& op, bool inProgram, bool user) {
    return std::visit(
        [&](const auto& o) -> Lift {
            using O = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<O, Op::Digit>) {
                enterDigit(c, o.digit);
                return Lift::enabled;
            } else if constexpr (std::is_same_v<O, Op::Dot>) {
                enterPoint(c);
                return Lift::enabled;
            } else if constexpr (std::is_same_v<O, Op::Eex>) {
                enterExponent(c);
                return Lift::enabled;
            } else if constexpr (std::is_same_v<O, Op::Chs>) {
                return changeSign(c) ? Lift::enabled : Lift::unchanged;
            } else if constexpr (std::is_same_v<O, Op::Enter>) {
                enter(c);
                return Lift::unchanged; // ENTER set its own lift state
            } else if constexpr (std::is_same_v<O, Op::Clx>) {
                clearX(c);
                return Lift::unchanged; // likewise CLx
            } else if constexpr (std::is_same_v<O, Op::Fn>) {
                executeFunction(c, o.function, inProgram);
                return fnInfo(o.function).lift;
            } else if constexpr (std::is_same_v<O, Op::Sto> || std::is_same_v<O, Op::Rcl> ||
                                 std::is_same_v<O, Op::Exchange> || std::is_same_v<O, Op::Dse> ||
                                 std::is_same_v<O, Op::Isg>) {
                executeRegisterOperation(c, op, inProgram, user);
                return Lift::enabled;
            } else if constexpr (std::is_same_v<O, Op::Dim> || std::is_same_v<O, Op::RclDim>) {
                if (dimensionsRegisters(o.dimension)) executeRegisterOperation(c, op, inProgram, user);
                else executeMatrixOperation(c, op, inProgram, user);
                return Lift::enabled;
            } else if constexpr (std::is_same_v<O, Op::StoElement> || std::is_same_v<O, Op::RclElement> ||
                                 std::is_same_v<O, Op::StoMatrix> || std::is_same_v<O, Op::RclMatrix> ||
                                 std::is_same_v<O, Op::StoResult> || std::is_same_v<O, Op::RclResult> ||
                                 std::is_same_v<O, Op::Result> || std::is_same_v<O, Op::Matrix>) {
                executeMatrixOperation(c, op, inProgram, user);
                return Lift::enabled;
            } else if constexpr (std::is_same_v<O, Op::StoRandom>) {
                storeRandomSeed(c);
                return Lift::enabled;
            } else if constexpr (std::is_same_v<O, Op::RclRandom>) {
                recallRandomSeed(c);
                return Lift::enabled;
            } else if constexpr (std::is_same_v<O, Op::Hyperbolic>) {
                executeHyperbolic(c, o.trig, false);
                return Lift::enabled;
            } else if constexpr (std::is_same_v<O, Op::InverseHyperbolic>) {
                executeHyperbolic(c, o.trig, true);
                return Lift::enabled;
            } else if constexpr (std::is_same_v<O, Op::RclSigma>) {
                recallSigma(c);
                return Lift::enabled;
            } else if constexpr (std::is_same_v<O, Op::Display>) {
                setDisplayFormat(c, o.format, o.places);
                return Lift::unchanged;
            } else if constexpr (std::is_same_v<O, Op::SetFlag> || std::is_same_v<O, Op::ClearFlag> ||
                                 std::is_same_v<O, Op::TestFlag> || std::is_same_v<O, Op::Test> ||
                                 std::is_same_v<O, Op::Label> || std::is_same_v<O, Op::Gto> ||
                                 std::is_same_v<O, Op::Gsb>) {
                executeProgramControl(c, op, inProgram);
                return Lift::enabled;
            } else if constexpr (std::is_same_v<O, Op::Solve>) {
                executeSolve(c, o.label, inProgram);
                return Lift::enabled;
            } else if constexpr (std::is_same_v<O, Op::Integrate>) {
                executeIntegrate(c, o.label, inProgram);
                return Lift::enabled;
            } else if constexpr (kKeyboardOnly<O>) {
                // Carried out by the keyboard dispatcher or by program mode
                // and never stored, so a program line never holds one.
                // Should one arrive here anyway it has no effect.
                return Lift::enabled;
            } else {
                static_assert(kNoHandlerFor<O>, "a stored instruction without its effect");
            }
        },
        op.base());
}

// For these operations execute leaves c.entering alone, so they can work on the number being
// keyed. Any operation not listed closes that number before it runs.
bool keepsEntry(const Op& op) noexcept {
    return std::holds_alternative<Op::Digit>(op.base()) || std::holds_alternative<Op::Dot>(op.base()) ||
           std::holds_alternative<Op::Eex>(op.base()) || std::holds_alternative<Op::Chs>(op.base()) ||
           std::holds_alternative<Op::Backspace>(op.base());
}

// The stored program keys of run mode: R/S, GSB, SOLVE and integration from
// the keyboard (SST and BST are among the keyboard's own below).
bool isRunModeProgramKey(const Op& op) noexcept {
    if (const auto* fn = std::get_if<Op::Fn>(&op.base())) return fn->function == Fn::runStop;
    return std::holds_alternative<Op::Gsb>(op.base()) || std::holds_alternative<Op::Solve>(op.base()) ||
           std::holds_alternative<Op::Integrate>(op.base());
}

// The ten digits of X's mantissa, shown while CLEAR PREFIX is held.
std::string mantissaText(const DecimalFloat& x) {
    std::string text(10, '0');
    std::uint64_t m = x.mantissa;
    // Fills from the right, so unused leading places keep their '0': a mantissa of 31 gives
    // 0000000031, and zero gives ten zeros. The bound on i also keeps a longer mantissa from
    // writing before the start of the text.
    for (int i = 9; i >= 0 && m != 0; --i) {
        text[static_cast<std::size_t>(i)] = static_cast<char>('0' + m % 10);
        m /= 10;
    }
    return text;
}

// The operations that the keyboard dispatcher handles itself. Only these end
// digit entry here (the back-arrow excepted); everything else goes to
// execute, which ends the entry for all but the entry-editing operations, so
// that keying 1 then 2 builds one number.
bool performKeyboardOwn(Calculator& c, const Op& op) {
    if (isRunModeProgramKey(op)) {
        c.entering = false;
        runModeProgramKey(c, op);
        return true;
    }
    return std::visit(
        [&](const auto& o) -> bool {
            using O = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<O, Op::Sst> || std::is_same_v<O, Op::Bst>) {
                c.entering = false;
                runModeProgramKey(c, op);
            } else if constexpr (std::is_same_v<O, Op::Backspace>) {
                backspace(c);
            } else if constexpr (std::is_same_v<O, Op::GotoLine>) {
                c.entering = false;
                if (o.line < 0 || o.line > static_cast<int>(c.program.size()))
                    throw Calculator::CalcError(ErrorCode::improperLineOrLabel);
                c.pc = o.line;
            } else if constexpr (std::is_same_v<O, Op::ProgramMode>) {
                c.entering = false;
                c.programMode = true;
            } else if constexpr (std::is_same_v<O, Op::ClearProgram>) {
                // In run mode only the position and pending returns go; the
                // program itself stays.
                c.entering = false;
                c.pc = 0;
                forgetPendingReturns(c);
            } else if constexpr (std::is_same_v<O, Op::ClearPrefix>) {
                c.entering = false;
                if (const DecimalFloat* x = c.x.number()) c.transient = Calculator::Transient::Text{mantissaText(*x)};
            } else if constexpr (std::is_same_v<O, Op::Memory>) {
                c.entering = false;
                c.transient = Calculator::Transient::Text{memoryReport(c)};
            } else if constexpr (std::is_same_v<O, Op::User>) {
                c.entering = false;
                c.userMode = !c.userMode;
            } else if constexpr (std::is_same_v<O, Op::Imaginary>) {
                c.entering = false;
                if (!isComplexMode(c)) throw Calculator::CalcError(ErrorCode::improperRegister);
                c.transient = Calculator::Transient::Imaginary{};
            } else if constexpr (!kKeyboardOnly<O>) {
                return false;
            } else {
                static_assert(kNoHandlerFor<O>, "a keyboard-only instruction the keyboard does not carry out");
            }
            return true;
        },
        op.base());
}

} // namespace

// Entry is closed before dispatch, so the called routine already sees the finished state. user
// only matters to the register and matrix operations, which receive it unchanged.
void execute(Calculator& c, const Op& op, bool inProgram, bool user) {
    if (!keepsEntry(op)) c.entering = false;
    // If dispatch throws, no case below runs: the lift state is not updated here, although entry
    // may already be closed.
    switch (dispatch(c, op, inProgram, user)) {
    case Lift::enabled:
        c.liftEnabled = true;
        c.keepsImaginary = false;
        break;
    case Lift::disabled:
        c.liftEnabled = false;
        c.keepsImaginary = false;
        break;
    // ENTER and CLx rely on this: assigning the flags here would overwrite what they have just
    // set.
    case Lift::unchanged: break;
    }
}

void performKeyboard(Calculator& c, const Op& op) {
    try {
        if (!performKeyboardOwn(c, op)) execute(c, op, false, c.userMode);
    } catch (const Calculator::CalcError& error) {
        c.error = error.code;
        c.entering = false;
    } catch (const Firmware::Failure&) {
        c.error = ErrorCode::improperMathematics;
        c.entering = false;
    }
}

} // namespace vexor
