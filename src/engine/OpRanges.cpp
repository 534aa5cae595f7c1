#include "engine/OpRanges.h"

#include "engine/Listing.h"

#include <type_traits>

namespace vexor {

namespace {

constexpr bool within(int value, int low, int high) noexcept { return value >= low && value <= high; }
constexpr bool digit(int value) noexcept { return within(value, 0, 9); }
constexpr bool matrix(int value) noexcept { return within(value, 0, 4); }
// The digits, the .0-.9 labels and A-E form one unbroken range, so 24 (E) passes and 25 fails.
constexpr bool label(int value) noexcept { return within(value, 0, 24); }

bool keyable(const Register& reg) noexcept {
    if (const auto* direct = std::get_if<Register::Direct>(&reg.base())) return within(direct->number, 0, 19);
    if (const auto* element = std::get_if<Register::Matrix>(&reg.base())) return matrix(element->matrix);
    return true;
}

bool keyable(const Dimension& dimension) noexcept {
    if (const auto* m = std::get_if<Dimension::Matrix>(&dimension.base())) return matrix(m->matrix);
    return true;
}

// The test for absence comes first, so an empty optional is never dereferenced. With matrix as the
// check, absent and 4 pass while 5 fails.
template <class Check>
bool absentOr(const std::optional<int>& value, Check check) noexcept {
    return !value || check(*value);
}

} // namespace

bool hasKeyableOperands(const Op& op) noexcept {
    return std::visit(
        [](const auto& o) -> bool {
            using O = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<O, Op::Digit>) return digit(o.digit);
            else if constexpr (std::is_same_v<O, Op::Sto> || std::is_same_v<O, Op::Rcl> ||
                               std::is_same_v<O, Op::Exchange> || std::is_same_v<O, Op::Dse> ||
                               std::is_same_v<O, Op::Isg>)
                return keyable(o.reg);
            else if constexpr (std::is_same_v<O, Op::StoElement> || std::is_same_v<O, Op::RclElement>)
                return absentOr(o.matrix, matrix);
            else if constexpr (std::is_same_v<O, Op::StoMatrix> || std::is_same_v<O, Op::RclMatrix> ||
                               std::is_same_v<O, Op::Result>)
                return matrix(o.matrix);
            else if constexpr (std::is_same_v<O, Op::Dim> || std::is_same_v<O, Op::RclDim>) return keyable(o.dimension);
            else if constexpr (std::is_same_v<O, Op::Display>) return absentOr(o.places, digit);
            else if constexpr (std::is_same_v<O, Op::SetFlag> || std::is_same_v<O, Op::ClearFlag> ||
                               std::is_same_v<O, Op::TestFlag>)
                return absentOr(o.flag, digit);
            else if constexpr (std::is_same_v<O, Op::Test>) return digit(o.number);
            else if constexpr (std::is_same_v<O, Op::Matrix>) return digit(o.function);
            else if constexpr (std::is_same_v<O, Op::Label> || std::is_same_v<O, Op::Solve> ||
                               std::is_same_v<O, Op::Integrate>)
                return label(o.label);
            else if constexpr (std::is_same_v<O, Op::Gto> || std::is_same_v<O, Op::Gsb>)
                return absentOr(o.label, label);
            else if constexpr (std::is_same_v<O, Op::GotoLine>) return within(o.line, 0, 999);
            else if constexpr (std::is_empty_v<O> || std::is_same_v<O, Op::Fn> || std::is_same_v<O, Op::Hyperbolic> ||
                               std::is_same_v<O, Op::InverseHyperbolic>)
                return true; // no numeric operand, or an enumeration the type already bounds
            else static_assert(kNoHandlerFor<O>, "an instruction whose operand has no range");
        },
        op.base());
}

bool isProgrammable(const Op& op) noexcept {
    return std::visit([](const auto& o) { return !kKeyboardOnly<std::decay_t<decltype(o)>>; }, op.base());
}

} // namespace vexor
