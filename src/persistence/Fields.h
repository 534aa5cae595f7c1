#pragma once

#include "engine/Calculator.h"

#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace vexor::persistence {

// The saved fields of each record, written down once. The encoder writes a
// record's fields in the order of its row table, the decoder reads the same
// rows (a plain member required, an optional one may be left out), and the
// integrity checks take a field's key and allowed range from its row. A new
// saved field is one new row; its JSON form follows from its member's type.

// The closed interval an integer field may hold in a document the
// calculator wrote.
struct Range {
    int low;
    int high;
    constexpr bool holds(int value) const { return value >= low && value <= high; }
};

// One row: the document key, the member it stores, and its range where the
// calculator bounds it.
template <class Record, class Member>
struct Field {
    std::string_view key;
    Member Record::*member;
    std::optional<Range> range = std::nullopt;
};

template <class Record, class Member>
constexpr Field<Record, Member> field(std::string_view key, Member Record::*member,
                                      std::optional<Range> range = std::nullopt) {
    return {key, member, range};
}

// The rows of a record, in the record's declaration order, which is the
// order of its keys in the document; declared for every saved record.
template <class Record>
struct FieldsOf;

template <class Record>
concept SavedRecord = requires {
    FieldsOf<Record>::rows;
};

template <>
struct FieldsOf<DecimalFloat> {
    static constexpr auto rows =
        std::tuple{field("negative", &DecimalFloat::negative), field("mantissa", &DecimalFloat::mantissa),
                   field("exponent", &DecimalFloat::exponent)};
};

template <>
struct FieldsOf<Extended> {
    static constexpr auto rows =
        std::tuple{field("negative", &Extended::negative), field("mantissa", &Extended::mantissa),
                   field("exponent", &Extended::exponent)};
};

template <>
struct FieldsOf<NumberEntry> {
    static constexpr auto rows = std::tuple{
        field("mantissa", &NumberEntry::mantissa), field("negative", &NumberEntry::negative),
        field("exponent", &NumberEntry::exponent), field("exponentNegative", &NumberEntry::exponentNegative)};
};

template <>
struct FieldsOf<Calculator::Instruction> {
    static constexpr auto rows =
        std::tuple{field("op", &Calculator::Instruction::op), field("user", &Calculator::Instruction::user)};
};

template <>
struct FieldsOf<Matrix> {
    static constexpr auto rows = std::tuple{field("rows", &Matrix::rows), field("columns", &Matrix::columns),
                                            field("elements", &Matrix::elements), field("pivots", &Matrix::pivots)};
};

template <>
struct FieldsOf<SolveState> {
    static constexpr auto rows = std::tuple{
        field("line", &SolveState::line),
        field("resume", &SolveState::resume),
        field("fromKeyboard", &SolveState::fromKeyboard),
        field("sample", &SolveState::sample),
        field("near", &SolveState::near),
        field("nearValue", &SolveState::nearValue),
        field("far", &SolveState::far),
        field("farValue", &SolveState::farValue),
        field("allowance", &SolveState::allowance, Range{0, SolveState::kMaxAllowance}),
        field("bracketed", &SolveState::bracketed),
        field("bent", &SolveState::bent),
    };
};

template <>
struct FieldsOf<IntegrateState> {
    static constexpr auto rows = std::tuple{
        field("line", &IntegrateState::line),
        field("resume", &IntegrateState::resume),
        field("fromKeyboard", &IntegrateState::fromKeyboard),
        field("lower", &IntegrateState::lower),
        field("upper", &IntegrateState::upper),
        field("awaiting", &IntegrateState::awaiting, Range{0, 2}),
        field("estimate", &IntegrateState::estimate),
        field("correction", &IntegrateState::correction),
        field("uncertainty", &IntegrateState::uncertainty),
        field("count", &IntegrateState::count),
        field("pair", &IntegrateState::pair),
        field("sum", &IntegrateState::sum),
        field("uncertaintySum", &IntegrateState::uncertaintySum),
        field("second", &IntegrateState::second),
        field("firstValue", &IntegrateState::firstValue),
        field("firstUncertainty", &IntegrateState::firstUncertainty),
        field("table", &IntegrateState::table),
        field("level", &IntegrateState::level, Range{0, IntegrateState::kMaxLevel}),
        field("current", &IntegrateState::current),
    };
};

template <>
struct FieldsOf<Calculator> {
    using C = Calculator;
    static constexpr auto rows = std::tuple{
        field("x", &C::x),
        field("y", &C::y),
        field("z", &C::z),
        field("t", &C::t),
        field("lastX", &C::lastX),
        field("xi", &C::xi),
        field("yi", &C::yi),
        field("zi", &C::zi),
        field("ti", &C::ti),
        field("lastXi", &C::lastXi),
        field("registers", &C::registers),
        field("indexRegister", &C::indexRegister),
        field("dataRegisters", &C::dataRegisters, Range{1, Calculator::kRegisterCount - 1}),
        field("matrices", &C::matrices),
        field("resultMatrix", &C::resultMatrix, Range{0, Calculator::kMatrixCount - 1}),
        field("flags", &C::flags),
        field("trigMode", &C::trigMode),
        field("format", &C::format),
        field("places", &C::places, Range{0, 9}),
        field("userMode", &C::userMode),
        field("randomSeed", &C::randomSeed),
        field("program", &C::program),
        field("pc", &C::pc),
        field("returnStack", &C::returnStack),
        field("programMode", &C::programMode),
        field("running", &C::running),
        field("pausing", &C::pausing),
        field("solve", &C::solve),
        field("integrate", &C::integrate),
        field("entryKeys", &C::entryKeys),
        field("fAfterPrefix", &C::fAfterPrefix),
        field("entering", &C::entering),
        field("entry", &C::entry),
        field("liftEnabled", &C::liftEnabled),
        field("keepsImaginary", &C::keepsImaginary),
        field("error", &C::error),
        field("powerError", &C::powerError),
        field("transient", &C::transient),
        field("heldAction", &C::heldAction),
        field("isOn", &C::isOn),
        field("marksSwapped", &C::marksSwapped),
        field("wakingWithOn", &C::wakingWithOn),
    };
};

// Calls `visit(row)` for every row of the record, in document order.
template <SavedRecord Record, class Visit>
constexpr void forEachField(Visit&& visit) {
    std::apply([&](const auto&... row) { (visit(row), ...); }, FieldsOf<Record>::rows);
}

// The number of saved fields of a record.
template <SavedRecord Record>
inline constexpr std::size_t kFieldCount = std::tuple_size_v<std::remove_cv_t<decltype(FieldsOf<Record>::rows)>>;

// Every member of a saved record has a row: a record that gains a member
// without one does not compile. The members are counted as the most
// initializers the aggregate takes.
namespace detail {
struct AnyMember {
    template <class T>
    operator T() const; // never called; only the conversion is looked at
};

template <class Record, class... Given>
consteval std::size_t memberCount() {
    if constexpr (requires { Record{Given{}..., AnyMember{}}; }) {
        return memberCount<Record, Given..., AnyMember>();
    } else {
        return sizeof...(Given);
    }
}

template <class... Record>
consteval bool everyMemberHasARow() {
    return ((memberCount<Record>() == kFieldCount<Record>)&&...);
}
} // namespace detail

static_assert(detail::everyMemberHasARow<DecimalFloat, Extended, NumberEntry, Calculator::Instruction, Matrix,
                                         SolveState, IntegrateState, Calculator>(),
              "a saved record has a member without a row in its field table");

// The key and range of the row that stores `member`, found at compile time;
// a member without a row does not compile where its rule is asked for.
struct Rule {
    std::string_view key;
    std::optional<Range> range;
};

template <auto Member, class Record, class T>
consteval Rule ruleOf(T Record::* /*type*/) {
    Rule found{};
    bool seen = false;
    forEachField<Record>([&](const auto& row) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(row.member)>, T Record::*>) {
            if (row.member == Member) {
                found = Rule{row.key, row.range};
                seen = true;
            }
        }
    });
    if (!seen) throw "a member without a saved-field row";
    return found;
}

template <auto Member>
inline constexpr Rule kRule = ruleOf<Member>(Member);

} // namespace vexor::persistence
