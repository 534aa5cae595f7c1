#include "engine/Engine.h"
#include "engine/FunctionRules.h"
#include "engine/LoopControl.h"
#include "engine/Owners.h"
#include "engine/RegisterOperands.h"
#include "engine/Skip.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>

namespace vexor {

namespace {

using CalcError = Calculator::CalcError;
using Kind = StorageLocation::Kind;

// a op b in the exact real arithmetic of the arithmetic keys. A zero divisor
// is error 0; an overflow clamps and sets flag 9 (done by the caller).
DecimalFloat::Rounded storageArithmetic(Arithmetic op, const DecimalFloat& a, const DecimalFloat& b) {
    switch (op) {
    case Arithmetic::add: return DecimalFloat::add(a, b);
    case Arithmetic::subtract: return DecimalFloat::subtract(a, b);
    case Arithmetic::multiply: return DecimalFloat::multiply(a, b);
    case Arithmetic::divide: break;
    }
    if (b.isZero()) throw CalcError(ErrorCode::improperMathematics);
    return DecimalFloat::divide(a, b);
}

// The number a storage-arithmetic location holds; a descriptor is error 1.
DecimalFloat numberAt(const Calculator& c, const StorageLocation& location) {
    const Value value = readLocation(c, location);
    const DecimalFloat* number = value.number();
    if (number == nullptr) throw CalcError(ErrorCode::improperMatrixUse);
    return *number;
}

// After a STO or RCL of a matrix element: the element's position shows while
// the key is held, and in user mode R0 and R1 move on to the next element; a
// program skips its next line when they wrap back to the first.
void afterElementAccess(Calculator& c, const StorageLocation& location, bool inProgram, bool user) {
    if (location.kind != Kind::element) return;
    if (!inProgram) c.transient = Calculator::Transient::Element{location.number, location.row, location.column};
    if (user && advanceRowAndColumn(c, location)) skipNextLine(c, inProgram);
}

void store(Calculator& c, const Register& reg, std::optional<Arithmetic> op, bool inProgram, bool user) {
    const StorageLocation location = resolveRegister(c, reg);
    if (!op) {
        writeLocation(c, location, c.x);
        afterElementAccess(c, location, inProgram, user);
        return;
    }
    const DecimalFloat& x = numberInX(c);
    const DecimalFloat::Rounded result = storageArithmetic(*op, numberAt(c, location), x);
    writeLocation(c, location, Value(result.value));
    noteOverflow(c, result.overflow);
}

void recall(Calculator& c, const Register& reg, std::optional<Arithmetic> op, bool inProgram, bool user) {
    const StorageLocation location = resolveRegister(c, reg);
    if (!op) {
        push(c, readLocation(c, location), DecimalFloat::zero());
        afterElementAccess(c, location, inProgram, user);
        return;
    }
    const DecimalFloat& x = numberInX(c);
    const DecimalFloat::Rounded result = storageArithmetic(*op, x, numberAt(c, location));
    c.x = Value(result.value);
    noteOverflow(c, result.overflow);
}

void exchange(Calculator& c, const Register& reg) {
    const StorageLocation location = resolveRegister(c, reg);
    const Value old = readLocation(c, location);
    writeLocation(c, location, c.x);
    c.x = old;
}

void loop(Calculator& c, const Register& reg, bool increment, bool inProgram) {
    const StorageLocation location = resolveRegister(c, reg);
    const DecimalFloat control = numberAt(c, location);
    const LoopStep result = loopStep(control, increment);
    if (result.value) writeLocation(c, location, Value(*result.value));
    // Only a running program skips; from the keyboard the register changes.
    if (result.skip) skipNextLine(c, inProgram);
}

// DIM (i): the highest storage register becomes |X| (at least 1), taking the
// registers gained from the free pool. Registers given up are cleared.
void dimensionRegisters(Calculator& c) {
    const DecimalFloat& x = numberInX(c);
    const std::optional<std::int64_t> k = DecimalFloat::integerMagnitude(x);
    if (!k || *k >= Calculator::kRegisterCount) throw CalcError(ErrorCode::insufficientMemory);
    const int size = std::max(static_cast<int>(*k), 1);
    if (size > c.dataRegisters && freeRegisters(c) + c.dataRegisters - size < 0)
        throw CalcError(ErrorCode::insufficientMemory);
    for (int r = size + 1; r <= c.dataRegisters; ++r) c.registers[static_cast<std::size_t>(r)] = Value();
    c.dataRegisters = size;
}

void recallRegisterDimension(Calculator& c) {
    push(c, Value(DecimalFloat::normalize(false, static_cast<UInt128>(c.dataRegisters), 0).value),
         DecimalFloat::zero());
}

} // namespace

void executeRegisterOperation(Calculator& c, const Op& op, bool inProgram, bool user) {
    std::visit(
        [&](const auto& o) {
            using O = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<O, Op::Sto>) {
                store(c, o.reg, o.arithmetic, inProgram, user);
            } else if constexpr (std::is_same_v<O, Op::Rcl>) {
                recall(c, o.reg, o.arithmetic, inProgram, user);
            } else if constexpr (std::is_same_v<O, Op::Exchange>) {
                exchange(c, o.reg);
            } else if constexpr (std::is_same_v<O, Op::Isg>) {
                loop(c, o.reg, true, inProgram);
            } else if constexpr (std::is_same_v<O, Op::Dse>) {
                loop(c, o.reg, false, inProgram);
            } else if constexpr (std::is_same_v<O, Op::Dim>) {
                dimensionRegisters(c);
            } else if constexpr (std::is_same_v<O, Op::RclDim>) {
                recallRegisterDimension(c);
            } else {
                throw std::logic_error("not a register operation");
            }
        },
        op.base());
}

} // namespace vexor
