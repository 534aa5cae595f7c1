/*
 * Turns a stored operation into its key codes, its size in bytes and its picture on the display.
 * listing() visits the operation and builds one to three short texts from the small helpers above
 * it, or none for a keyboard-only operation; programLineCells() then sets those texts from the
 * right beside the line number. byteSize() and canCarryUserFlag() look at the operation itself and
 * not at its listing. Everything here works from its arguments alone and keeps no state between
 * calls.
 */
#include "engine/Listing.h"

#include <charconv>
#include <type_traits>

namespace vexor {

// Copies the characters, so the source buffer may go away afterwards; text beyond the twelve
// places of chars_ is cut off.
ListingCode::ListingCode(std::string_view text) noexcept {
    length_ = text.size() < chars_.size() ? text.size() : chars_.size();
    for (std::size_t i = 0; i < length_; ++i) chars_[i] = text[i];
}

// Makes owning copies of the first `count` codes, so the result may outlive the Listing, whereas
// text() is only a view into it.
std::vector<std::string> Listing::strings() const {
    std::vector<std::string> result;
    result.reserve(count);
    for (std::size_t i = 0; i < count; ++i) result.emplace_back(codes[i].text());
    return result;
}

namespace {

ListingCode number(int n) {
    // Twelve characters hold any 32-bit int, the longest being "-2147483648" with eleven, so
    // to_chars has room; it writes no terminator, hence the length taken from the end pointer.
    char buffer[12];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, n).ptr;
    return ListingCode(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

ListingCode key(Key k) { return number(keyCode(k)); }
// The keys whose gold legends name the index register I and (i).
ListingCode indexKey() { return key(operandKey(KeyOperand::index)); }
ListingCode indirectKey() { return key(operandKey(KeyOperand::indirect)); }
// Matrix m (0-4) is its letter key; the letter codes are consecutive (Key.h),
// so a number outside that range in a damaged record is still written.
ListingCode matrixKey(int m) { return number(keyCode(letterKey(0)) + m); }

// Registers 10-19 are written ".0" to ".9".
ListingCode dottedDigit(int n) {
    // Holds only for 10 to 19, which the callers test first: 13 gives '0' + 3 and so ".3".
    const char text[2] = {'.', static_cast<char>('0' + (n - 10))};
    return ListingCode(std::string_view(text, 2));
}

ListingCode registerText(const Register& reg) {
    return std::visit(
        [](const auto& r) -> ListingCode {
            using R = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<R, Register::Direct>) {
                // Numbers outside 10 to 19 are written as they are, so register 7 gives "7" and 25
                // gives "25".
                return r.number >= 10 && r.number <= 19 ? dottedDigit(r.number) : number(r.number);
            } else if constexpr (std::is_same_v<R, Register::Index>) {
                return indexKey();
            } else if constexpr (std::is_same_v<R, Register::Indirect>) {
                return indirectKey();
            } else {
                return matrixKey(r.matrix);
            }
        },
        reg.base());
}

ListingCode dimensionText(const Dimension& dimension) {
    return std::visit(
        [](const auto& d) -> ListingCode {
            using D = std::decay_t<decltype(d)>;
            if constexpr (std::is_same_v<D, Dimension::Matrix>) {
                return matrixKey(d.matrix);
            } else if constexpr (std::is_same_v<D, Dimension::Index>) {
                return indexKey();
            } else {
                return indirectKey();
            }
        },
        dimension.base());
}

// Labels 0-9 are their digit, 10-19 ".0" to ".9", 20-24 (A-E) "11" to "15".
ListingCode labelText(int label) {
    if (label >= 10 && label <= 19) return dottedDigit(label);
    if (label >= 20 && label <= 24) return matrixKey(label - 20);
    return number(label);
}

ListingCode optionalNumber(const std::optional<int>& n) { return n ? number(*n) : indexKey(); }

ListingCode arithmeticText(Arithmetic a) {
    switch (a) {
    case Arithmetic::add: return key(Key::add);
    case Arithmetic::subtract: return key(Key::subtract);
    case Arithmetic::multiply: return key(Key::multiply);
    case Arithmetic::divide: return key(Key::divide);
    }
    // Reached only by a value that matches none of the four cases, so that a code is returned on
    // every path.
    return key(Key::add);
}

// The enumerator's value is used as an offset from the code of SIN, so the order of Trig must stay
// that of the key codes; value 2 lists the code two above SIN.
ListingCode trigText(Trig trig) { return number(keyCode(Key::sin) + static_cast<int>(trig)); }

// Takes at most three codes, the capacity of Listing::codes. Slots past `count` stay
// default-constructed, which matters because the defaulted comparison of Listing looks at the
// whole array.
Listing of(std::initializer_list<ListingCode> codes) {
    Listing result;
    for (const ListingCode& c : codes) result.codes[result.count++] = c;
    return result;
}

// Serves both Op::Sto and Op::Rcl, which share the members `arithmetic` and `reg`. STO + 1 gives
// three codes, with the arithmetic key in the middle, and STO 1 gives two.
template <class Storage>
Listing storageListing(Key prefix, const Storage& s) {
    if (s.arithmetic) return of({key(prefix), arithmeticText(*s.arithmetic), registerText(s.reg)});
    return of({key(prefix), registerText(s.reg)});
}

// Without a matrix the element form goes through (i), so that key is listed.
ListingCode elementText(const std::optional<int>& matrix) { return matrix ? matrixKey(*matrix) : indirectKey(); }

} // namespace

// The alternative is chosen at compile time, one branch for each type of operation. The closing
// static_assert stops the build when a type is neither listed here nor marked keyboard-only, so a
// new operation can't be left out by accident.
Listing listing(const Op& op) {
    return std::visit(
        [](const auto& o) -> Listing {
            using O = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<O, Op::Digit>) return of({number(o.digit)});
            else if constexpr (std::is_same_v<O, Op::Dot>) return of({key(Key::dot)});
            else if constexpr (std::is_same_v<O, Op::Eex>) return of({key(Key::eex)});
            else if constexpr (std::is_same_v<O, Op::Chs>) return of({key(Key::chs)});
            else if constexpr (std::is_same_v<O, Op::Enter>) return of({key(Key::enter)});
            else if constexpr (std::is_same_v<O, Op::Clx>) return of({key(Key::shiftG), key(Key::bsp)});
            else if constexpr (std::is_same_v<O, Op::Fn>) {
                // Functions without an operand share this branch: the fnInfo table supplies the
                // key and its shift, giving two codes when shifted and one when not.
                const FnInfo& info = fnInfo(o.function);
                const ListingCode own = key(info.key);
                switch (info.shift) {
                case Shift::f: return of({key(Key::shiftF), own});
                case Shift::g: return of({key(Key::shiftG), own});
                case Shift::none: break;
                }
                return of({own});
            } else if constexpr (std::is_same_v<O, Op::Sto>) return storageListing(Key::sto, o);
            else if constexpr (std::is_same_v<O, Op::Rcl>) return storageListing(Key::rcl, o);
            else if constexpr (std::is_same_v<O, Op::StoElement>)
                return of({key(Key::sto), key(Key::shiftG), elementText(o.matrix)});
            else if constexpr (std::is_same_v<O, Op::RclElement>)
                return of({key(Key::rcl), key(Key::shiftG), elementText(o.matrix)});
            else if constexpr (std::is_same_v<O, Op::StoMatrix>)
                return of({key(Key::sto), key(Key::chs), matrixKey(o.matrix)});
            else if constexpr (std::is_same_v<O, Op::RclMatrix>)
                return of({key(Key::rcl), key(Key::chs), matrixKey(o.matrix)});
            else if constexpr (std::is_same_v<O, Op::StoResult>) return of({key(Key::sto), key(Key::eex)});
            else if constexpr (std::is_same_v<O, Op::RclResult>) return of({key(Key::rcl), key(Key::eex)});
            else if constexpr (std::is_same_v<O, Op::StoRandom>) return of({key(Key::sto), key(Key::enter)});
            else if constexpr (std::is_same_v<O, Op::RclRandom>) return of({key(Key::rcl), key(Key::enter)});
            else if constexpr (std::is_same_v<O, Op::RclSigma>) return of({key(Key::rcl), key(Key::sigmaPlus)});
            else if constexpr (std::is_same_v<O, Op::Dim>)
                return of({key(Key::shiftF), key(Key::sin), dimensionText(o.dimension)});
            else if constexpr (std::is_same_v<O, Op::RclDim>)
                return of({key(Key::rcl), key(Key::sin), dimensionText(o.dimension)});
            else if constexpr (std::is_same_v<O, Op::Exchange>)
                return of({key(Key::shiftF), key(Key::d4), registerText(o.reg)});
            else if constexpr (std::is_same_v<O, Op::Dse>)
                return of({key(Key::shiftF), key(Key::d5), registerText(o.reg)});
            else if constexpr (std::is_same_v<O, Op::Isg>)
                return of({key(Key::shiftF), key(Key::d6), registerText(o.reg)});
            else if constexpr (std::is_same_v<O, Op::Display>) {
                // The format is an offset from the code of key 7, so its enumerators must keep the
                // order of the keys 7, 8 and 9.
                return of({key(Key::shiftF), number(keyCode(Key::d7) + static_cast<int>(o.format)),
                           optionalNumber(o.places)});
            } else if constexpr (std::is_same_v<O, Op::SetFlag>)
                return of({key(Key::shiftG), key(Key::d4), optionalNumber(o.flag)});
            else if constexpr (std::is_same_v<O, Op::ClearFlag>)
                return of({key(Key::shiftG), key(Key::d5), optionalNumber(o.flag)});
            else if constexpr (std::is_same_v<O, Op::TestFlag>)
                return of({key(Key::shiftG), key(Key::d6), optionalNumber(o.flag)});
            else if constexpr (std::is_same_v<O, Op::Test>)
                return of({key(Key::shiftG), key(Key::subtract), number(o.number)});
            else if constexpr (std::is_same_v<O, Op::Matrix>)
                return of({key(Key::shiftF), key(Key::chs), number(o.function)});
            else if constexpr (std::is_same_v<O, Op::Result>)
                return of({key(Key::shiftF), key(Key::eex), matrixKey(o.matrix)});
            else if constexpr (std::is_same_v<O, Op::Label>)
                return of({key(Key::shiftF), key(Key::sst), labelText(o.label)});
            else if constexpr (std::is_same_v<O, Op::Gto>)
                return of({key(Key::gto), o.label ? labelText(*o.label) : indexKey()});
            else if constexpr (std::is_same_v<O, Op::Gsb>)
                return of({key(Key::gsb), o.label ? labelText(*o.label) : indexKey()});
            else if constexpr (std::is_same_v<O, Op::Solve>)
                return of({key(Key::shiftF), key(Key::divide), labelText(o.label)});
            else if constexpr (std::is_same_v<O, Op::Integrate>)
                return of({key(Key::shiftF), key(Key::multiply), labelText(o.label)});
            else if constexpr (std::is_same_v<O, Op::Hyperbolic>)
                return of({key(Key::shiftF), key(Key::gto), trigText(o.trig)});
            else if constexpr (std::is_same_v<O, Op::InverseHyperbolic>)
                return of({key(Key::shiftG), key(Key::gto), trigText(o.trig)});
            else if constexpr (kKeyboardOnly<O>) return Listing{};
            else static_assert(kNoHandlerFor<O>, "a stored instruction without its listing");
        },
        op.base());
}

namespace {

bool isMatrixOrIndirect(const Register& reg) {
    return std::holds_alternative<Register::Matrix>(reg.base()) ||
           std::holds_alternative<Register::Indirect>(reg.base());
}

int loopRegisterBytes(const Register& reg) {
    if (const auto* direct = std::get_if<Register::Direct>(&reg.base())) return direct->number <= 1 ? 1 : 2;
    if (std::holds_alternative<Register::Matrix>(reg.base())) return 2;
    return 1;
}

int labelBytes(int label) { return label >= 10 && label <= 19 ? 2 : 1; }

} // namespace

// Must agree with byteSize(), which charges the extra byte of the user flag to just these lines.
bool canCarryUserFlag(const Op& op) noexcept {
    if (const auto* sto = std::get_if<Op::Sto>(&op.base())) return !sto->arithmetic && isMatrixOrIndirect(sto->reg);
    if (const auto* rcl = std::get_if<Op::Rcl>(&op.base())) return !rcl->arithmetic && isMatrixOrIndirect(rcl->reg);
    return false;
}

int byteSize(const Op& op, bool user) noexcept {
    return std::visit(
        [user](const auto& o) -> int {
            using O = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<O, Op::Sto> || std::is_same_v<O, Op::Rcl>) {
                // Tested first because storage arithmetic takes two bytes whatever the register,
                // and the user flag adds nothing to it.
                if (o.arithmetic) return 2;
                if (isMatrixOrIndirect(o.reg)) return user ? 2 : 1;
                return 1;
            } else if constexpr (std::is_same_v<O, Op::StoElement> || std::is_same_v<O, Op::RclElement>) {
                // The reverse of plain STO and RCL: here naming the matrix takes one byte and
                // going through (i) takes two, whatever the user flag.
                return o.matrix ? 1 : 2;
            } else if constexpr (std::is_same_v<O, Op::StoMatrix>) {
                return 2;
            } else if constexpr (std::is_same_v<O, Op::Exchange> || std::is_same_v<O, Op::Dse> ||
                                 std::is_same_v<O, Op::Isg>) {
                return loopRegisterBytes(o.reg);
            } else if constexpr (std::is_same_v<O, Op::Display> || std::is_same_v<O, Op::SetFlag> ||
                                 std::is_same_v<O, Op::ClearFlag> || std::is_same_v<O, Op::TestFlag> ||
                                 std::is_same_v<O, Op::Matrix> || std::is_same_v<O, Op::Solve> ||
                                 std::is_same_v<O, Op::Integrate>) {
                return 2;
            } else if constexpr (std::is_same_v<O, Op::Label>) {
                return labelBytes(o.label);
            } else if constexpr (std::is_same_v<O, Op::Gto> || std::is_same_v<O, Op::Gsb>) {
                return o.label ? labelBytes(*o.label) : 1;
            } else {
                return 1;
            }
        },
        op.base());
}

namespace {

// Places one code so that its last cell is `end`; a "." takes no cell of its
// own but lights the point of the cell to its left. Returns the first cell
// the code occupies.
int placeCode(DisplayCells& cells, std::string_view text, int end) {
    // Works from the last character leftwards. With end 10, "42" puts 2 in cell 10 and 4 in cell 9
    // and returns 9; ".3" puts 3 in cell 10, lights the point of cell 9 and returns 10. An empty
    // text returns end + 1.
    int position = end;
    int first = end + 1;
    // The index is tested before it is decremented, so the unsigned counter ends the loop at zero
    // without wrapping into the body.
    for (std::size_t i = text.size(); i-- > 0;) {
        const char c = text[i];
        if (c == '.') {
            if (position >= 0 && position <= 10) cells[static_cast<std::size_t>(position)].dot = true;
            continue;
        }
        // Cells 0 to 4 belong to the sign position, line number and mark, so characters of an
        // overlong code that would fall there are dropped, while the position still counts down.
        if (position >= 5) cells[static_cast<std::size_t>(position)].character = c;
        first = position;
        --position;
    }
    return first;
}

} // namespace

DisplayCells programLineCells(int line, const Op* op, bool user) {
    DisplayCells cells{};
    // Three cells hold the number, so only its last three digits are kept: 1234 shows as 234, and
    // a negative line shows as 000.
    int n = line < 0 ? 0 : line % 1000;
    for (int cell = 3; cell >= 1; --cell) {
        cells[static_cast<std::size_t>(cell)].character = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    cells[4].character = user ? 'u' : '-';
    if (line == 0 || op == nullptr) return cells;

    // Kept in a local because the views returned by text() point into it while the codes are
    // placed.
    const Listing codes = listing(*op);
    if (codes.count == 3) {
        // Three codes end at cells 6, 8 and 10, the first two followed by commas.
        placeCode(cells, codes.codes[0].text(), 6);
        // Ending two cells after the first code leaves room for two characters, in cells 7 and 8;
        // a single character leaves cell 7 untouched as the gap.
        placeCode(cells, codes.codes[1].text(), 8);
        placeCode(cells, codes.codes[2].text(), 10);
        cells[6].comma = true;
        cells[8].comma = true;
        return cells;
    }
    // One or two codes are set from the right, a blank between them unless the
    // later code begins with a point, which then stands in that place.
    int end = 10;
    // Goes from the last code to the first, since each one's place depends on where its right
    // neighbour began. An empty listing skips the loop and leaves just the number and mark.
    for (std::size_t i = codes.count; i-- > 0;) {
        const std::string_view text = codes.codes[i].text();
        const int first = placeCode(cells, text, end);
        // After "25" in cells 9 and 10 the earlier code ends at cell 7, leaving cell 8 blank.
        // After ".3", whose digit is in cell 10, it ends at cell 9, the cell whose point is
        // already lit, so "44" and ".3" read as 44.3.
        end = (!text.empty() && text.front() == '.') ? first - 1 : first - 2;
    }
    return cells;
}

} // namespace vexor
