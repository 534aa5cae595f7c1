/*
 * Walks a calculator's fields in a fixed order and stops at the first one that breaks its rule,
 * giving a message, or nothing when they all pass. The small helpers share one convention: an
 * empty Damage means sound, so callers chain them with an if that returns at once. The program's
 * length is settled before anything that holds a line number, because pc, the SOLVE and
 * integration records, the return stack and the temporary display are measured against it. The
 * operation check serves both overloads of findDamage, so a single program line and a whole saved
 * program follow the same rules.
 */
#include "persistence/StateIntegrity.h"

#include "engine/Key.h"
#include "engine/Random.h"
#include "persistence/Fields.h"

#include <cstdint>
#include <ranges>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace vexor {

namespace {

// The integrator's working numbers come from ten-digit values and a few
// hundred products and sums of them; this bound is far beyond any of them
// and far from the limits of the exponent arithmetic.
constexpr std::int64_t kExtendedExponentLimit = 9999;
// Compared with the text's size in characters: ten pass, eleven are refused.
constexpr std::size_t kTextCells = 10;

using Damage = std::optional<std::string>;

// Both ends are included. When high is below low nothing passes, which labelAndResume relies on
// for an empty program.
bool inRange(int value, int low, int high) { return value >= low && value <= high; }

// The type's own test comes first, then the tighter exponent bound, whose two ends are both
// allowed.
bool isNormal(const Extended& x) {
    return x.isNormal() && x.exponent >= -kExtendedExponentLimit && x.exponent <= kExtendedExponentLimit;
}

// The text in where is put in front unchanged. It may be empty, as when numbers() adds the field's
// name itself, and the result then starts with the colon.
Damage number(const DecimalFloat& x, const std::string& where) {
    if (x.isNormal()) return std::nullopt;
    return where + ": number not in normal form";
}

Damage number(const Extended& x, const std::string& where) {
    if (isNormal(x)) return std::nullopt;
    return where + ": thirteen-digit number not in normal form";
}

// A Value without a number is taken as a matrix descriptor, so its index is checked in place of a
// normal form.
Damage value(const Value& v, const std::string& where) {
    if (const DecimalFloat* n = v.number()) return number(*n, where);
    if (!inRange(v.matrixIndex(), 0, Calculator::kMatrixCount - 1)) return where + ": no such matrix";
    return std::nullopt;
}

// Indices stay zero-based in messages: at("registers", 3) gives "registers[3]".
std::string at(std::string_view name, std::size_t index) {
    return std::string(name) + "[" + std::to_string(index) + "]";
}

// The operands a program line can carry, as the keys produce them.
bool isMatrix(int m) { return inRange(m, 0, Calculator::kMatrixCount - 1); }
bool isDigit(int n) { return inRange(n, 0, 9); }
bool isLabel(int n) { return inRange(n, 0, 24); }
// An operand that is absent counts as valid. With these overloads the generic branches of
// operands() can pass a plain or an optional field alike; a plain int still picks the int version.
bool isDigit(const std::optional<int>& n) { return !n || isDigit(*n); }
bool isMatrix(const std::optional<int>& m) { return !m || isMatrix(*m); }

// Only the direct and matrix alternatives carry a number to check; the others pass as they are.
bool isStorable(const Register& r) {
    return std::visit(
        [](const auto& c) {
            using C = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<C, Register::Direct>) return inRange(c.number, 0, 19);
            else if constexpr (std::is_same_v<C, Register::Matrix>) return isMatrix(c.matrix);
            else return true;
        },
        r.base());
}

// Any alternative other than Matrix has no matrix number here, so it passes.
bool isStorable(const Dimension& d) {
    const auto* m = std::get_if<Dimension::Matrix>(&d.base());
    return !m || isMatrix(m->matrix);
}

// Nothing when `op` can be a program line; otherwise what is wrong.
Damage operands(const Op& op) {
    // Wraps the text in a Damage so that both arms of the conditionals below have the same type;
    // the empty Damage{} is the passing arm.
    const auto bad = [](std::string_view what) -> Damage { return std::string(what); };
    return std::visit(
        [&](const auto& c) -> Damage {
            using C = std::decay_t<decltype(c)>;
            // The chain is resolved at compile time for each alternative of Op, and the first
            // matching branch wins, so the order of the branches matters.
            if constexpr (std::is_same_v<C, Op::Digit>) {
                return isDigit(c.digit) ? Damage{} : bad("digit out of range");
            } else if constexpr (std::is_same_v<C, Op::Sto> || std::is_same_v<C, Op::Rcl>) {
                return isStorable(c.reg) ? Damage{} : bad("register out of range");
            } else if constexpr (std::is_same_v<C, Op::Exchange> || std::is_same_v<C, Op::Dse> ||
                                 std::is_same_v<C, Op::Isg>) {
                return isStorable(c.reg) ? Damage{} : bad("register out of range");
            } else if constexpr (std::is_same_v<C, Op::StoElement> || std::is_same_v<C, Op::RclElement> ||
                                 std::is_same_v<C, Op::StoMatrix> || std::is_same_v<C, Op::RclMatrix> ||
                                 std::is_same_v<C, Op::Result>) {
                return isMatrix(c.matrix) ? Damage{} : bad("no such matrix");
            } else if constexpr (std::is_same_v<C, Op::Dim> || std::is_same_v<C, Op::RclDim>) {
                return isStorable(c.dimension) ? Damage{} : bad("no such matrix");
            } else if constexpr (std::is_same_v<C, Op::Display>) {
                return isDigit(c.places) ? Damage{} : bad("places out of range");
            } else if constexpr (std::is_same_v<C, Op::SetFlag> || std::is_same_v<C, Op::ClearFlag> ||
                                 std::is_same_v<C, Op::TestFlag>) {
                return isDigit(c.flag) ? Damage{} : bad("flag out of range");
            } else if constexpr (std::is_same_v<C, Op::Test>) {
                return isDigit(c.number) ? Damage{} : bad("test out of range");
            } else if constexpr (std::is_same_v<C, Op::Matrix>) {
                return isDigit(c.function) ? Damage{} : bad("matrix function out of range");
            } else if constexpr (std::is_same_v<C, Op::Label> || std::is_same_v<C, Op::Solve> ||
                                 std::is_same_v<C, Op::Integrate>) {
                return isLabel(c.label) ? Damage{} : bad("label out of range");
            } else if constexpr (std::is_same_v<C, Op::Gto> || std::is_same_v<C, Op::Gsb>) {
                // A missing label is accepted; one that is present must be 0 to 24. The "or" binds
                // tighter than the conditional, so both tests together choose the arm.
                return !c.label || isLabel(*c.label) ? Damage{} : bad("label out of range");
            } else if constexpr (kKeyboardOnly<C>) {
                // Must stay ahead of the next branch: a keyboard-only operation without operands
                // would match the empty-type test there and pass as a program line.
                return bad(std::string(opCaseName(op)) + " is never a program line");
            } else if constexpr (std::is_empty_v<C> || std::is_same_v<C, Op::Fn> || std::is_same_v<C, Op::Hyperbolic> ||
                                 std::is_same_v<C, Op::InverseHyperbolic>) {
                return Damage{}; // no numeric operand, or an enumeration the type already bounds
            } else {
                // Reached only by an alternative that holds data and has no branch above, and then
                // the build stops. Adding such an operation to Op therefore forces a decision
                // about its range; one without data passes through the branch above unless it is
                // marked keyboard-only.
                static_assert(kNoHandlerFor<C>, "a stored instruction whose operand has no range");
            }
        },
        op.base());
}

// Checks the number being keyed as text, since it may be incomplete: an empty mantissa, or one
// that begins or ends with the point, is accepted.
Damage entry(const NumberEntry& e) {
    int digits = 0;
    int points = 0;
    for (char ch : e.mantissa) {
        if (ch == '.') ++points;
        else if (ch >= '0' && ch <= '9') ++digits;
        else return std::string("entry.mantissa: not digits and a point");
    }
    // Digits and points are counted apart, so the point does not use up a digit: "12.5" counts
    // three digits and one point, while "1.2.3" fails with two points.
    if (digits > 10 || points > 1) return std::string("entry.mantissa: more than ten digits or one point");
    if (e.exponent) {
        const std::string& x = *e.exponent;
        // The size is tested first, so both characters exist when they are read. "05" passes, "5"
        // and "-5" do not.
        if (x.size() != 2 || x[0] < '0' || x[0] > '9' || x[1] < '0' || x[1] > '9') {
            return std::string("entry.exponent: not two digits");
        }
    }
    return std::nullopt;
}

// Alternatives without a branch here have nothing checked and pass.
Damage transient(const Calculator::Transient& t, int lastLine) {
    return std::visit(
        [&](const auto& c) -> Damage {
            using C = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<C, Calculator::Transient::Text>) {
                if (c.text.size() > kTextCells) return std::string("transient: text longer than the display");
            } else if constexpr (std::is_same_v<C, Calculator::Transient::Line>) {
                // The same bound as for pc: with a five-line program, 0 to 7 are accepted.
                if (!inRange(c.line, 0, lastLine + 2)) return std::string("transient: line outside the program");
            } else if constexpr (std::is_same_v<C, Calculator::Transient::Element>) {
                // Rows and columns of an element count from 1, so zero is refused here.
                if (!isMatrix(c.matrix) || !inRange(c.row, 1, Matrix::kMaxDimension) ||
                    !inRange(c.column, 1, Matrix::kMaxDimension)) {
                    return std::string("transient: no such matrix element");
                }
            } else if constexpr (std::is_same_v<C, Calculator::Transient::Descriptor>) {
                // These are sizes, not positions, so zero is allowed: a matrix may be empty.
                if (!isMatrix(c.matrix) || !inRange(c.rows, 0, Matrix::kMaxDimension) ||
                    !inRange(c.columns, 0, Matrix::kMaxDimension)) {
                    return std::string("transient: no such matrix");
                }
            }
            return Damage{};
        },
        t.base());
}

// A bounded integer field outside the range its saved-field row gives.
template <auto Member, class Record>
Damage outOfRange(const Record& record, std::string_view prefix, std::string_view problem = "out of range") {
    // Range and key both come from the field's row, so a changed row changes this check with it. A
    // row without a range stops the build instead of letting the field through.
    constexpr persistence::Rule rule = persistence::kRule<Member>;
    static_assert(rule.range.has_value(), "the field's row gives no range");
    if (rule.range->holds(record.*Member)) return std::nullopt;
    return std::string(prefix) + std::string(rule.key) + ": " + std::string(problem);
}

// Matches exactly these two types. A Value is not one of them, because it may hold a matrix
// descriptor and needs value() instead.
template <class T>
constexpr bool kIsNumber = std::is_same_v<T, DecimalFloat> || std::is_same_v<T, Extended>;
template <class T>
concept NumberList = std::ranges::range<T> && kIsNumber<std::ranges::range_value_t<T>>;

// The first number field of a record, in row order, that is not in its
// normal form; lists of numbers are checked element by element.
template <class Record>
Damage numbers(const Record& record, std::string_view prefix) {
    Damage found;
    persistence::forEachField<Record>([&](const auto& row) {
        // The callback has no way to end the walk, so later rows are passed over here, which keeps
        // the first problem from being overwritten.
        if (found) return;
        const auto& member = record.*row.member;
        using T = std::remove_cvref_t<decltype(member)>;
        if constexpr (kIsNumber<T>) {
            // The message is built only for a damaged field.
            if (Damage d = number(member, std::string())) found = std::string(prefix) + std::string(row.key) + *d;
        } else if constexpr (NumberList<T>) {
            const std::string where = std::string(prefix) + std::string(row.key);
            // Stops at the first bad element; an empty list passes.
            for (std::size_t i = 0; i < member.size() && !found; ++i) {
                found = number(member[i], at(where, i));
            }
        }
    });
    return found;
}

// The line references of SOLVE and integration records: the label's line is a
// line of the program, and the line to resume at is at most one past the
// last (a SOLVE or integration on the last line resumes there).
Damage labelAndResume(int line, int resume, int lastLine, const char* record) {
    if (!inRange(line, 1, lastLine)) return std::string(record) + ".line: outside the program";
    if (!inRange(resume, 0, lastLine + 1)) return std::string(record) + ".resume: outside the program";
    return std::nullopt;
}

// The numbers are checked before the line references, and the bounded counter last, which settles
// the message given when several fields are damaged.
Damage solveState(const SolveState& s, int lastLine) {
    if (Damage d = numbers(s, "solve.")) return d;
    if (Damage d = labelAndResume(s.line, s.resume, lastLine, "solve")) return d;
    if (Damage d = outOfRange<&SolveState::allowance>(s, "solve.")) return d;
    return std::nullopt;
}

Damage integrateState(const IntegrateState& s, int lastLine) {
    if (Damage d = numbers(s, "integrate.")) return d;
    if (Damage d = labelAndResume(s.line, s.resume, lastLine, "integrate")) return d;
    if (Damage d = outOfRange<&IntegrateState::awaiting>(s, "integrate.")) return d;
    if (Damage d = outOfRange<&IntegrateState::level>(s, "integrate.")) return d;
    return std::nullopt;
}

// A pending return is a line of the program or one past the last (after a GSB
// on the last line), or the marker of the SOLVE or integration in progress.
Damage returnStack(const Calculator& c, int lastLine) {
    // Counts line numbers only. Seven pending returns plus a SOLVE and an integration marker make
    // nine entries and still pass.
    int lines = 0;
    for (std::size_t i = 0; i < c.returnStack.size(); ++i) {
        const int e = c.returnStack[i];
        // The markers are negative, so they have to be recognised before the range test, which
        // would refuse them as lines.
        if (e == Calculator::kSolveMarker) {
            if (!c.solve) return at("returnStack", i) + ": SOLVE marker without a SOLVE";
        } else if (e == Calculator::kIntegrateMarker) {
            if (!c.integrate) return at("returnStack", i) + ": integration marker without an integration";
        } else if (!inRange(e, 0, lastLine + 1)) {
            return at("returnStack", i) + ": line outside the program";
        } else {
            ++lines;
        }
    }
    if (lines > Calculator::kMaxReturnLines) return std::string("returnStack: more than seven pending returns");
    return std::nullopt;
}

} // namespace

// The message names no field, as the caller knows the operation; the overload below puts the
// program line in front of it.
std::optional<std::string> findDamage(const Op& op) { return operands(op); }

std::optional<std::string> findDamage(const Calculator& c) {
    // Pointers pair each field with its name without copying any Value.
    const std::pair<const Value*, const char*> stack[] = {
        {&c.x, "x"}, {&c.y, "y"}, {&c.z, "z"}, {&c.t, "t"}, {&c.lastX, "lastX"}, {&c.indexRegister, "indexRegister"}};
    for (const auto& [v, name] : stack) {
        if (Damage d = value(*v, name)) return d;
    }
    // The imaginary parts are plain numbers that cannot hold a matrix descriptor, so number() is
    // enough.
    const std::pair<const DecimalFloat*, const char*> imaginary[] = {
        {&c.xi, "xi"}, {&c.yi, "yi"}, {&c.zi, "zi"}, {&c.ti, "ti"}, {&c.lastXi, "lastXi"}};
    for (const auto& [x, name] : imaginary) {
        if (Damage d = number(*x, name)) return d;
    }
    for (std::size_t i = 0; i < c.registers.size(); ++i) {
        if (Damage d = value(c.registers[i], at("registers", i))) return d;
    }
    if (Damage d = outOfRange<&Calculator::dataRegisters>(c, "")) return d;
    for (std::size_t i = 0; i < c.matrices.size(); ++i) {
        const Matrix& m = c.matrices[i];
        // The shape is settled before the elements are looked at one by one. A bad element is then
        // named by both positions, as in "matrices[2].elements[5]".
        if (!isWellFormed(m)) return at("matrices", i) + ": malformed matrix";
        for (std::size_t k = 0; k < m.elements.size(); ++k) {
            if (Damage d = number(m.elements[k], at("matrices", i) + "." + at("elements", k))) return d;
        }
    }
    if (Damage d = outOfRange<&Calculator::resultMatrix>(c, "", "no such matrix")) return d;
    if (Damage d = outOfRange<&Calculator::places>(c, "")) return d;
    if (c.randomSeed >= kRandomSeedModulus) return std::string("randomSeed: out of range");

    // Lines count from 1, so the size is also the last line's number, and 0 stands for an empty
    // program. The checks below take their bounds from it.
    const int lastLine = static_cast<int>(c.program.size());
    if (lastLine > kMaxProgramLines) return std::string("program: longer than program memory");
    for (std::size_t i = 0; i < c.program.size(); ++i) {
        if (Damage d = operands(c.program[i].op)) return at("program", i) + ".op: " + *d;
    }
    // For a three-line program this allows 0 to 5.
    if (!inRange(c.pc, 0, lastLine + 2)) return std::string("pc: outside the program");
    if (c.solve) {
        if (Damage d = solveState(*c.solve, lastLine)) return d;
    }
    if (c.integrate) {
        if (Damage d = integrateState(*c.integrate, lastLine)) return d;
    }
    // Looks only at whether a SOLVE or integration is present; their contents were checked just
    // above.
    if (Damage d = returnStack(c, lastLine)) return d;

    for (std::size_t i = 0; i < c.entryKeys.size(); ++i) {
        if (c.entryKeys[i] == Key::on) return at("entryKeys", i) + ": ON is never part of a key sequence";
    }
    if (Damage d = entry(c.entry)) return d;
    if (c.error && !inRange(errorNumber(*c.error), 0, kLargestErrorNumber))
        return std::string("error: no such error code");
    if (c.transient) {
        if (Damage d = transient(*c.transient, lastLine)) return d;
    }
    // Parts that each lie within their own range can still overrun the pool together, so the total
    // is checked once they have passed. Exactly zero free registers is accepted.
    if (freeRegisters(c) < 0) return std::string("memory: more registers in use than the pool holds");
    return std::nullopt;
}

} // namespace vexor
