#include "engine/Conditions.h"
#include "engine/Engine.h"
#include "engine/Flags.h"
#include "engine/Labels.h"
#include "engine/Owners.h"
#include "engine/ReturnStack.h"
#include "engine/Skip.h"
#include "numbers/Failure.h"

#include <algorithm>
#include <type_traits>
#include <variant>

namespace vexor {

namespace {

int lineCount(const Calculator& c) noexcept { return static_cast<int>(c.program.size()); }

// The line that R/S and SST show while held and run from: the current line,
// or line 001 at the top of a memory that holds a program.
int lineToRunFrom(const Calculator& c) noexcept {
    if (c.pc != 0) return c.pc;
    return c.program.empty() ? 0 : 1;
}

} // namespace

void returnFunction(Calculator& c, bool inProgram) {
    if (inProgram) {
        returnFromSubroutine(c);
    } else {
        // RTN keyed: back to the top of memory, nothing pending.
        c.pc = 0;
        forgetPendingReturns(c);
    }
}

// In a program R/S stops it; `pc` already points at the next line, so a
// second R/S continues there. Keyed, the keyboard dispatcher starts the run.
void runStopFunction(Calculator& c, bool inProgram) {
    if (inProgram) c.running = false;
}

void pauseFunction(Calculator& c, bool inProgram) {
    if (inProgram) c.pausing = true;
}

void testXLessEqualY(Calculator& c, bool inProgram) {
    if (!xLessEqualY(c)) skipNextLine(c, inProgram);
}

void testXEqualZero(Calculator& c, bool inProgram) {
    if (!xEqualZero(c)) skipNextLine(c, inProgram);
}

void executeProgramControl(Calculator& c, const Op& op, bool inProgram) {
    std::visit(
        [&](const auto& o) {
            using O = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<O, Op::Label>) {
                // A label only marks its line.
            } else if constexpr (std::is_same_v<O, Op::Gto>) {
                c.pc = jumpTarget(c, o.label);
            } else if constexpr (std::is_same_v<O, Op::Gsb>) {
                callSubroutine(c, jumpTarget(c, o.label));
            } else if constexpr (std::is_same_v<O, Op::Test>) {
                if (!testHolds(c, o.number)) skipNextLine(c, inProgram);
            } else if constexpr (std::is_same_v<O, Op::SetFlag>) {
                setFlag(c, o.flag);
            } else if constexpr (std::is_same_v<O, Op::ClearFlag>) {
                clearFlag(c, o.flag);
            } else if constexpr (std::is_same_v<O, Op::TestFlag>) {
                if (!flagIsSet(c, o.flag)) skipNextLine(c, inProgram);
            }
            // No other operation is routed here.
        },
        op.base());
}

void runModeProgramKey(Calculator& c, const Op& op) {
    using Transient = Calculator::Transient;
    std::visit(
        [&](const auto& o) {
            using O = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<O, Op::Fn>) {
                // R/S: show the line the run starts from while the key is
                // held; the run begins at the release.
                if (o.function != Fn::runStop) return;
                c.transient = Transient::Line{lineToRunFrom(c)};
                c.heldAction = Calculator::HeldAction::run;
            } else if constexpr (std::is_same_v<O, Op::Gsb>) {
                // The target is found before anything changes (error 4).
                const int target = jumpTarget(c, o.label);
                c.pc = target;
                forgetPendingReturns(c);
                c.transient = Transient::Line{target};
                c.heldAction = Calculator::HeldAction::run;
                c.liftEnabled = true;
                c.keepsImaginary = false;
            } else if constexpr (std::is_same_v<O, Op::Sst>) {
                c.transient = Transient::Line{lineToRunFrom(c)};
                c.heldAction = Calculator::HeldAction::step;
            } else if constexpr (std::is_same_v<O, Op::Bst>) {
                // Back one line without executing anything; from line 000 to
                // the last line.
                const int count = lineCount(c);
                const int from = std::clamp(c.pc, 0, count + 1);
                c.pc = from == 0 ? count : from - 1;
                c.transient = Transient::Line{c.pc};
            } else if constexpr (std::is_same_v<O, Op::Solve> || std::is_same_v<O, Op::Integrate>) {
                // SOLVE and integration keyed: a fresh start from the top of
                // memory; the start calls the function, which sets the
                // program running, and the label's line shows while held.
                c.pc = 0;
                forgetPendingReturns(c);
                execute(c, op, false, c.userMode);
                c.transient = Transient::Line{findLabel(c, o.label)};
            }
        },
        op.base());
}

void programStep(Calculator& c) {
    c.pausing = false;
    const bool wasRunning = c.running;
    const int count = lineCount(c);
    if (c.pc <= 0) c.pc = 1;
    int line = 0;
    try {
        if (c.pc > count) {
            // Past the last line (or memory empty): a return with no line run.
            returnFromSubroutine(c);
        } else {
            line = c.pc;
            c.pc = line + 1;
            const Calculator::Instruction instruction = c.program[static_cast<std::size_t>(line - 1)];
            execute(c, instruction.op, true, instruction.user);
        }
    } catch (const Calculator::CalcError& error) {
        c.error = error.code;
    } catch (const Firmware::Failure&) {
        c.error = ErrorCode::improperMathematics;
    }
    if (c.error) {
        // The program stops on the failing line, so that program mode shows it.
        c.pc = std::min(line != 0 ? line : c.pc, count);
        c.running = false;
    }
    // A program that stops (R/S, a return to the keyboard, running past the
    // end, an error) ends the number it was keying in, so that the display
    // shows it formatted and the next digit starts a new one. A step taken
    // with SST leaves the entry open, and so does a pause.
    if (wasRunning && !c.running) c.entering = false;
    if (c.error) c.entering = false;
}

} // namespace vexor
