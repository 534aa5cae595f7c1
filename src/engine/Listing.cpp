/*
 * Turns a stored operation into the key codes of its listing, its size in program bytes and the
 * display cells of its program line. listing visits the operation and joins a prefix code with the
 * texts of its register, label or number; programLineCells calls it and sets the codes into the
 * cells to the right of the line number. byteSize and canCarryUserFlag work from the operation
 * alone and share the test for registers where the user flag counts. A change to the operations
 * has to be carried through both listing and byteSize, since each has its own branches by type.
 */
#include "engine/Listing.h"

#include <charconv>
#include <type_traits>

namespace vexor {

// Text longer than the fixed buffer is cut to its size, so the copy cannot run past the end.
ListingCode::ListingCode(std::string_view text) noexcept {
    length_ = text.size() < chars_.size() ? text.size() : chars_.size();
    for (std::size_t i = 0; i < length_; ++i) chars_[i] = text[i];
}

std::vector<std::string> Listing::strings() const {
    std::vector<std::string> result;
    result.reserve(count);
    for (std::size_t i = 0; i < count; ++i) result.emplace_back(codes[i].text());
    return result;
}

namespace {

ListingCode number(int n) {
    char buffer[12];
    // to_chars writes no terminator, so the length comes from the end pointer. Twelve characters
    // hold any 32-bit int, whose longest form, -2147483648, takes eleven.
    auto end = std::to_chars(buffer, buffer + sizeof buffer, n).ptr;
    return ListingCode(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

ListingCode code(std::string_view text) { return ListingCode(text); }

// Registers 10-19 are written ".0" to ".9".
ListingCode dottedDigit(int n) {
    // The caller must pass 10 to 19: 13 becomes .3, while 20 would give a character that is no
    // digit. The array has no terminator, so its length is passed along.
    const char text[2] = {'.', static_cast<char>('0' + (n - 10))};
    return ListingCode(std::string_view(text, 2));
}

ListingCode registerText(const Register& reg) {
    return std::visit(
        [](const auto& r) -> ListingCode {
            using R = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<R, Register::Direct>) {
                return r.number >= 10 && r.number <= 19 ? dottedDigit(r.number) : number(r.number);
            } else if constexpr (std::is_same_v<R, Register::Index>) {
                return code("25");
            } else if constexpr (std::is_same_v<R, Register::Indirect>) {
                return code("24");
            } else {
                // Matrix 0 gives 11 and matrix 4 gives 15, the codes of the first five keys in the
                // top row.
                return number(r.matrix + 11);
            }
        },
        reg.base());
}

ListingCode dimensionText(const Dimension& dimension) {
    return std::visit(
        [](const auto& d) -> ListingCode {
            using D = std::decay_t<decltype(d)>;
            if constexpr (std::is_same_v<D, Dimension::Matrix>) {
                return number(d.matrix + 11);
            } else if constexpr (std::is_same_v<D, Dimension::Index>) {
                return code("25");
            } else {
                return code("24");
            }
        },
        dimension.base());
}

// Labels 0-9 are their digit, 10-19 ".0" to ".9", 20-24 (A-E) "11" to "15".
ListingCode labelText(int label) {
    if (label >= 10 && label <= 19) return dottedDigit(label);
    if (label >= 20 && label <= 24) return number(label - 9);
    return number(label);
}

// A missing number is listed as 25, the same code as an index register.
ListingCode optionalNumber(const std::optional<int>& n) { return n ? number(*n) : code("25"); }

ListingCode arithmeticText(Arithmetic a) {
    switch (a) {
    case Arithmetic::add: return code("40");
    case Arithmetic::subtract: return code("30");
    case Arithmetic::multiply: return code("20");
    case Arithmetic::divide: return code("10");
    }
    return code("40");
}

// Needs Trig to count from 0 in the order sin, cos, tan, so that the sum gives key codes 23, 24
// and 25.
ListingCode trigText(Trig trig) { return number(23 + static_cast<int>(trig)); }

// The list must fit the codes array; the callers below pass one to three codes.
Listing of(std::initializer_list<ListingCode> codes) {
    Listing result;
    for (const ListingCode& c : codes) result.codes[result.count++] = c;
    return result;
}

// The operation code goes between prefix and register: storing with add into register 13 gives 44
// 40 .3, and without arithmetic 44 .3.
template <class Storage>
Listing storageListing(std::string_view prefix, const Storage& s) {
    if (s.arithmetic) return of({code(prefix), arithmeticText(*s.arithmetic), registerText(s.reg)});
    return of({code(prefix), registerText(s.reg)});
}

ListingCode elementText(const std::optional<int>& matrix) { return matrix ? number(*matrix + 11) : code("24"); }

} // namespace

// The branches are chosen by type at compile time, and the last one accepts whatever is left. A
// new kind of operation without its own branch therefore still compiles and gets an empty listing,
// which programLineCells shows as a bare line number and mark.
Listing listing(const Op& op) {
    return std::visit(
        [](const auto& o) -> Listing {
            using O = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<O, Op::Digit>) return of({number(o.digit)});
            else if constexpr (std::is_same_v<O, Op::Dot>) return of({code("48")});
            else if constexpr (std::is_same_v<O, Op::Eex>) return of({code("26")});
            else if constexpr (std::is_same_v<O, Op::Chs>) return of({code("16")});
            else if constexpr (std::is_same_v<O, Op::Enter>) return of({code("36")});
            else if constexpr (std::is_same_v<O, Op::Clx>) return of({code("43"), code("35")});
            else if constexpr (std::is_same_v<O, Op::Fn>) {
                // The function's info supplies both key and shift, so no function needs a branch
                // of its own: shift g on the key coded 11 gives 43 11.
                const FnInfo& info = fnInfo(o.function);
                const ListingCode key = number(keyCode(info.key));
                switch (info.shift) {
                case Shift::f: return of({code("42"), key});
                case Shift::g: return of({code("43"), key});
                case Shift::none: break;
                }
                return of({key});
            } else if constexpr (std::is_same_v<O, Op::Sto>) return storageListing("44", o);
            else if constexpr (std::is_same_v<O, Op::Rcl>) return storageListing("45", o);
            else if constexpr (std::is_same_v<O, Op::StoElement>)
                return of({code("44"), code("43"), elementText(o.matrix)});
            else if constexpr (std::is_same_v<O, Op::RclElement>)
                return of({code("45"), code("43"), elementText(o.matrix)});
            else if constexpr (std::is_same_v<O, Op::StoMatrix>)
                return of({code("44"), code("16"), number(o.matrix + 11)});
            else if constexpr (std::is_same_v<O, Op::RclMatrix>)
                return of({code("45"), code("16"), number(o.matrix + 11)});
            else if constexpr (std::is_same_v<O, Op::StoResult>) return of({code("44"), code("26")});
            else if constexpr (std::is_same_v<O, Op::RclResult>) return of({code("45"), code("26")});
            else if constexpr (std::is_same_v<O, Op::StoRandom>) return of({code("44"), code("36")});
            else if constexpr (std::is_same_v<O, Op::RclRandom>) return of({code("45"), code("36")});
            else if constexpr (std::is_same_v<O, Op::RclSigma>) return of({code("45"), code("49")});
            else if constexpr (std::is_same_v<O, Op::Dim>)
                return of({code("42"), code("23"), dimensionText(o.dimension)});
            else if constexpr (std::is_same_v<O, Op::RclDim>)
                return of({code("45"), code("23"), dimensionText(o.dimension)});
            else if constexpr (std::is_same_v<O, Op::Exchange>) return of({code("42"), code("4"), registerText(o.reg)});
            else if constexpr (std::is_same_v<O, Op::Dse>) return of({code("42"), code("5"), registerText(o.reg)});
            else if constexpr (std::is_same_v<O, Op::Isg>) return of({code("42"), code("6"), registerText(o.reg)});
            else if constexpr (std::is_same_v<O, Op::Display>) {
                // The format's numeric value is added to 7, so the order of its enumerators
                // decides which digit key is listed.
                return of({code("42"), number(7 + static_cast<int>(o.format)), optionalNumber(o.places)});
            } else if constexpr (std::is_same_v<O, Op::SetFlag>)
                return of({code("43"), code("4"), optionalNumber(o.flag)});
            else if constexpr (std::is_same_v<O, Op::ClearFlag>)
                return of({code("43"), code("5"), optionalNumber(o.flag)});
            else if constexpr (std::is_same_v<O, Op::TestFlag>)
                return of({code("43"), code("6"), optionalNumber(o.flag)});
            else if constexpr (std::is_same_v<O, Op::Test>) return of({code("43"), code("30"), number(o.number)});
            else if constexpr (std::is_same_v<O, Op::Matrix>) return of({code("42"), code("16"), number(o.function)});
            else if constexpr (std::is_same_v<O, Op::Result>)
                return of({code("42"), code("26"), number(o.matrix + 11)});
            else if constexpr (std::is_same_v<O, Op::Label>) return of({code("42"), code("21"), labelText(o.label)});
            else if constexpr (std::is_same_v<O, Op::Gto>)
                return of({code("22"), o.label ? labelText(*o.label) : code("25")});
            else if constexpr (std::is_same_v<O, Op::Gsb>)
                return of({code("32"), o.label ? labelText(*o.label) : code("25")});
            else if constexpr (std::is_same_v<O, Op::Solve>) return of({code("42"), code("10"), labelText(o.label)});
            else if constexpr (std::is_same_v<O, Op::Integrate>)
                return of({code("42"), code("20"), labelText(o.label)});
            else if constexpr (std::is_same_v<O, Op::Hyperbolic>) return of({code("42"), code("22"), trigText(o.trig)});
            else if constexpr (std::is_same_v<O, Op::InverseHyperbolic>)
                return of({code("43"), code("22"), trigText(o.trig)});
            else return Listing{}; // operations that are never stored
        },
        op.base());
}

namespace {

// These are the registers for which the user flag matters. canCarryUserFlag and byteSize both ask
// here, so the flag and the extra byte it costs stay in step.
bool isMatrixOrIndirect(const Register& reg) {
    return std::holds_alternative<Register::Matrix>(reg.base()) ||
           std::holds_alternative<Register::Indirect>(reg.base());
}

// Of the direct registers only 0 and 1 fit in one byte; 2 and above take two, as a matrix does,
// while index and indirect take one.
int loopRegisterBytes(const Register& reg) {
    if (const auto* direct = std::get_if<Register::Direct>(&reg.base())) return direct->number <= 1 ? 1 : 2;
    if (std::holds_alternative<Register::Matrix>(reg.base())) return 2;
    return 1;
}

int labelBytes(int label) { return label >= 10 && label <= 19 ? 2 : 1; }

} // namespace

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
                // Arithmetic is tested first, so its two bytes hold for every register kind and
                // user adds nothing to them. Without it, STO to a matrix takes one byte, or two
                // with user set.
                if (o.arithmetic) return 2;
                if (isMatrixOrIndirect(o.reg)) return user ? 2 : 1;
                return 1;
            } else if constexpr (std::is_same_v<O, Op::StoElement> || std::is_same_v<O, Op::RclElement>) {
                // Naming the matrix takes one byte, the indirect form two.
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
    int position = end;
    int first = end + 1;
    for (std::size_t i = text.size(); i-- > 0;) {
        const char c = text[i];
        if (c == '.') {
            // For .3 ending at cell 10 the 3 is placed first, position is then 9, and the point
            // lights in cell 9.
            if (position >= 0 && position <= 10) cells[static_cast<std::size_t>(position)].dot = true;
            continue;
        }
        // Cells 0 to 4 are kept for the line number and its mark: a character that would land
        // there is not written, but position still moves, so the returned cell stays true.
        if (position >= 5) cells[static_cast<std::size_t>(position)].character = c;
        first = position;
        --position;
    }
    return first;
}

} // namespace

DisplayCells programLineCells(int line, const Op* op, bool user) {
    DisplayCells cells{};
    // Three digits are shown, so 1042 appears as 042 and a negative line as 000.
    int n = line < 0 ? 0 : line % 1000;
    for (int cell = 3; cell >= 1; --cell) {
        cells[static_cast<std::size_t>(cell)].character = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    cells[4].character = user ? 'u' : '-';
    if (line == 0 || op == nullptr) return cells;

    const Listing codes = listing(*op);
    if (codes.count == 3) {
        // Three codes end at cells 6, 8 and 10, the first two followed by commas.
        placeCode(cells, codes.codes[0].text(), 6);
        placeCode(cells, codes.codes[1].text(), 8);
        // Codes of two digits fill cells 5 to 10 without a gap; a last code such as .3 leaves cell
        // 9 with its point alone.
        placeCode(cells, codes.codes[2].text(), 10);
        cells[6].comma = true;
        cells[8].comma = true;
        return cells;
    }
    // One or two codes are set from the right, a blank between them unless the
    // later code begins with a point, which then stands in that place.
    int end = 10;
    // 22 then 15 puts 15 in cells 9 and 10, steps over 8 and puts 22 in 6 and 7. 22 then .3 puts 3
    // in cell 10 and 22 in 8 and 9, where the point already lit in cell 9 follows it.
    for (std::size_t i = codes.count; i-- > 0;) {
        const std::string_view text = codes.codes[i].text();
        const int first = placeCode(cells, text, end);
        end = (!text.empty() && text.front() == '.') ? first - 1 : first - 2;
    }
    return cells;
}

} // namespace vexor
