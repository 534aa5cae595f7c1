#include "engine/Engine.h"
#include "engine/Listing.h"
#include "engine/Owners.h"
#include "engine/ReturnStack.h"

#include <algorithm>
#include <type_traits>
#include <variant>

namespace vexor {

namespace {

constexpr int kBytesPerRegister = Calculator::kBytesPerRegister;

int lineCount(const Calculator& c) noexcept { return static_cast<int>(c.program.size()); }

// The current line as a position in memory. A run-mode single step of the
// last line leaves `pc` one past it; editing and the line display treat that
// as the last line, so that nothing is shown, inserted or deleted beyond the
// end of memory.
int currentLine(const Calculator& c) noexcept { return std::clamp(c.pc, 0, lineCount(c)); }

int registersFor(int bytes) noexcept { return (bytes + kBytesPerRegister - 1) / kBytesPerRegister; }

// Stores op as a new line after the current one, which it then becomes. A
// line that needs a program register more than the pool has free is refused
// with error 4 and nothing changes. A STO or RCL of a matrix element or of
// (i) keyed in user mode remembers that in the line's user flag. A stored line
// changes program memory, so the pending returns and a suspended SOLVE or
// integration end with it (see forgetPendingReturns): their line numbers would
// point into the program as it was.
void insertLine(Calculator& c, const Op& op, bool userMode) {
    const bool user = userMode && canCarryUserFlag(op);
    const int bytes = programBytes(c);
    const int needed = registersFor(bytes + byteSize(op, user)) - registersFor(bytes);
    if (freeRegisters(c) < needed) {
        c.error = ErrorCode::improperLineOrLabel;
        return;
    }
    const int at = currentLine(c);
    c.program.insert(c.program.begin() + at, Calculator::Instruction{op, user});
    c.pc = at + 1;
    forgetPendingReturns(c);
}

} // namespace

bool programModeKey(Calculator& c, const Op& op) {
    std::visit(
        [&](const auto& o) {
            using O = std::decay_t<decltype(o)>;
            const int count = lineCount(c);
            if constexpr (std::is_same_v<O, Op::GotoLine>) {
                if (o.line < 0 || o.line > count) c.error = ErrorCode::improperLineOrLabel;
                else c.pc = o.line;
            } else if constexpr (std::is_same_v<O, Op::Backspace>) {
                // Deletes the current line; the one before it shows. At line
                // 000 there is nothing to delete. Like storing a line, it
                // ends the pending returns and a suspended SOLVE or
                // integration.
                const int line = currentLine(c);
                if (line > 0) {
                    c.program.erase(c.program.begin() + (line - 1));
                    c.pc = line - 1;
                    forgetPendingReturns(c);
                } else {
                    c.pc = 0;
                }
            } else if constexpr (std::is_same_v<O, Op::Sst>) {
                const int line = currentLine(c);
                c.pc = line >= count ? 0 : line + 1;
            } else if constexpr (std::is_same_v<O, Op::Bst>) {
                const int line = currentLine(c);
                c.pc = line == 0 ? count : line - 1;
            } else if constexpr (std::is_same_v<O, Op::ProgramMode>) {
                c.programMode = false;
            } else if constexpr (std::is_same_v<O, Op::ClearProgram>) {
                c.program.clear();
                c.pc = 0;
                forgetPendingReturns(c);
            } else if constexpr (std::is_same_v<O, Op::ClearPrefix> || std::is_same_v<O, Op::Imaginary>) {
                // Nothing in program mode, and not stored.
            } else if constexpr (std::is_same_v<O, Op::Memory>) {
                c.transient = Calculator::Transient::Text{memoryReport(c)};
            } else if constexpr (std::is_same_v<O, Op::User>) {
                c.userMode = !c.userMode;
            } else if constexpr (!kKeyboardOnly<O>) {
                insertLine(c, op, c.userMode);
            } else {
                static_assert(kNoHandlerFor<O>, "a keyboard-only instruction without its effect in program mode");
            }
        },
        op.base());
    return true;
}

std::optional<std::size_t> replaceProgram(Calculator& c, std::span<const Calculator::Instruction> lines) {
    // Keyed on a copy of the memory's bookkeeping, so that a line that does
    // not fit leaves the calculator as it was.
    Calculator trial = c;
    trial.error.reset();
    programModeKey(trial, Op::ClearProgram{});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        insertLine(trial, lines[i].op, lines[i].user);
        if (trial.error) return i;
    }
    c.program = std::move(trial.program);
    c.pc = 0;
    c.returnStack.clear();
    c.solve.reset();
    c.integrate.reset();
    return std::nullopt;
}

} // namespace vexor
