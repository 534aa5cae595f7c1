#pragma once

#include "engine/ErrorCode.h"
#include "engine/Key.h"
#include "engine/Op.h"
#include "engine/Value.h"
#include "matrix/Matrix.h"
#include "numbers/DecimalFloat.h"
#include "numbers/NumberEntry.h"
#include "solver/IntegrateState.h"
#include "solver/SolveState.h"

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vexor {

namespace transientcase {
struct Text {
    std::string text; // up to ten characters, shown from cell 1
    friend bool operator==(const Text&, const Text&) = default;
};
struct Line {
    int line = 0; // a program line number
    friend bool operator==(const Line&, const Line&) = default;
};
struct Imaginary {
    friend bool operator==(const Imaginary&, const Imaginary&) = default;
};
struct Element {
    int matrix = 0;
    int row = 0;
    int column = 0;
    friend bool operator==(const Element&, const Element&) = default;
};
struct Descriptor {
    int matrix = 0;
    int rows = 0;
    int columns = 0;
    bool decomposed = false; // the matrix holds its LU form
    friend bool operator==(const Descriptor&, const Descriptor&) = default;
};
} // namespace transientcase

// The complete state of the calculator in one plain value. Copying it copies
// everything; nothing inside is shared. The fields are in the order of the
// saved state, and a default-constructed record is the calculator as it comes
// from the factory and after clearing all memory.
struct Calculator {
    // Angle unit of the trigonometric functions.
    enum class TrigMode : std::uint8_t { degrees, radians, grads };

    // What the release of the held key is to do.
    enum class HeldAction : std::uint8_t { step, run };

    // One program line: the operation and whether it was keyed in user mode as
    // a STO or RCL (no arithmetic) of a matrix element or of (i), which makes it
    // advance the row and column registers when it runs and take two bytes.
    struct Instruction {
        Op op;
        bool user = false;
        friend bool operator==(const Instruction&, const Instruction&) = default;
    };

    // Temporary display content, shown while the key that produced it is held.
    struct Transient : std::variant<transientcase::Text, transientcase::Line, transientcase::Imaginary,
                                    transientcase::Element, transientcase::Descriptor> {
        using Text = transientcase::Text;
        using Line = transientcase::Line;
        using Imaginary = transientcase::Imaginary;
        using Element = transientcase::Element;
        using Descriptor = transientcase::Descriptor;
        using Base = std::variant<Text, Line, Imaginary, Element, Descriptor>;
        using Base::Base;

        const Base& base() const noexcept { return *this; }
        friend bool operator==(const Transient&, const Transient&) = default;
    };

    // The error an engine operation raises. Only the keyboard dispatcher and
    // the program step catch it.
    struct CalcError : std::exception {
        ErrorCode code = ErrorCode::improperMathematics;
        explicit CalcError(ErrorCode error) noexcept : code(error) {}
        const char* what() const noexcept override { return "calculator error"; }
    };

    static constexpr int kRegisterCount = 66;   // the pool, registers 0-65
    static constexpr int kMatrixCount = 5;      // A-E
    static constexpr int kFlagCount = 10;       // 0-9
    static constexpr int kComplexFlag = 8;      // set while in complex mode
    static constexpr int kOverflowFlag = 9;     // set by an overflow; the display blinks while it is
    static constexpr int kMaxReturnLines = 7;   // pending subroutine returns
    static constexpr int kSolveMarker = -1;     // return-stack entry handing back to SOLVE
    static constexpr int kIntegrateMarker = -2; // ... and to integration

    // The register pool's shares (see freeRegisters).
    static constexpr int kBytesPerRegister = 7;        // program memory
    static constexpr int kImaginaryStackRegisters = 5; // while in complex mode
    static constexpr int kSolveRegisters = 5;          // while a SOLVE is active
    static constexpr int kIntegrateRegisters = 23;     // while an integration is

    Value x;
    Value y;
    Value z;
    Value t;
    Value lastX;
    DecimalFloat xi;
    DecimalFloat yi;
    DecimalFloat zi;
    DecimalFloat ti;
    DecimalFloat lastXi;
    std::array<Value, kRegisterCount> registers{}; // only 0 ... dataRegisters are usable
    Value indexRegister;
    int dataRegisters = 19; // highest usable register, 1-65
    std::array<Matrix, kMatrixCount> matrices{};
    int resultMatrix = 0; // 0-4
    std::array<bool, kFlagCount> flags{};
    TrigMode trigMode = TrigMode::degrees;
    DecimalFloat::Format format = DecimalFloat::Format::fix;
    int places = 4; // 0-9
    bool userMode = false;
    std::uint64_t randomSeed = 0;     // below 10^10
    std::vector<Instruction> program; // line n is element n - 1
    int pc = 0;                       // 0 is line 000
    std::vector<int> returnStack;     // line numbers and the -1/-2 markers
    bool programMode = false;
    bool running = false;
    bool pausing = false;
    std::optional<SolveState> solve;
    std::optional<IntegrateState> integrate;
    std::vector<Key> entryKeys;       // the pending key sequence; never `on`
    std::optional<bool> fAfterPrefix; // f pressed inside a pending prefix
    bool entering = false;            // digit entry in progress
    NumberEntry entry;
    bool liftEnabled = true;
    bool keepsImaginary = false;
    std::optional<ErrorCode> error; // the error on display
    bool powerError = false;        // " Pr Error" until the next key
    std::optional<Transient> transient;
    std::optional<HeldAction> heldAction;
    bool isOn = true;
    bool marksSwapped = false;        // point and comma exchanged
    std::optional<bool> wakingWithOn; // ON held since it switched the calculator on

    friend bool operator==(const Calculator&, const Calculator&) = default;
};

inline constexpr std::array<std::string_view, 5> kTransientCaseNames{"text", "line", "imaginary", "element",
                                                                     "descriptor"};

template <>
struct EnumNames<Calculator::TrigMode> {
    static constexpr std::array<std::string_view, 3> names{"degrees", "radians", "grads"};
};

template <>
struct EnumNames<Calculator::HeldAction> {
    static constexpr std::array<std::string_view, 2> names{"step", "run"};
};

// Complex mode and the overflow flag, by name.
inline bool isComplexMode(const Calculator& calculator) noexcept { return calculator.flags[Calculator::kComplexFlag]; }
inline bool isOverflowFlagSet(const Calculator& calculator) noexcept {
    return calculator.flags[Calculator::kOverflowFlag];
}
inline void setOverflowFlag(Calculator& calculator, bool on) noexcept {
    calculator.flags[Calculator::kOverflowFlag] = on;
}

// The register pool. Registers 0 ... dataRegisters are storage registers; the
// others up to kRegisterCount - 1 are shared by program memory
// (kBytesPerRegister bytes per register), matrix elements (one register
// each), the imaginary stack (while in complex mode) and the working storage
// of SOLVE and integration. Every operation that takes memory checks
// freeRegisters first, so it is never negative in a calculator the engine
// produced.

// Bytes of program memory taken by all program lines.
int programBytes(const Calculator& calculator) noexcept;
// Program bytes divided by kBytesPerRegister, rounded up.
int programRegisters(const Calculator& calculator) noexcept;
// kIntegrateRegisters while an integration is active, else kSolveRegisters
// while a SOLVE is, else 0.
int solverRegisters(const Calculator& calculator) noexcept;
// The pool less the storage registers, program registers, matrix elements,
// imaginary stack and SOLVE and integration storage.
int freeRegisters(const Calculator& calculator) noexcept;
// The MEM report: data registers, free registers, program registers and the
// bytes left in the last program register, as "19 46  0-0" (ten characters).
std::string memoryReport(const Calculator& calculator);

} // namespace vexor
