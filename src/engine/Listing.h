#pragma once

#include "engine/Op.h"
#include "numbers/NumberEntry.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vexor {

// One key-code text of a program listing: "42", "7", ".3" and the like. Codes
// of operands the decoder can produce have at most two characters; a number
// outside those ranges (possible only in a damaged record) is written in full.
class ListingCode {
public:
    constexpr ListingCode() noexcept = default;
    explicit ListingCode(std::string_view text) noexcept;
    std::string_view text() const noexcept { return {chars_.data(), length_}; }
    friend bool operator==(const ListingCode& a, const ListingCode& b) noexcept { return a.text() == b.text(); }

private:
    std::array<char, 12> chars_{};
    std::size_t length_ = 0;
};

// The key codes shown for an operation as a program line: none for the
// keyboard-only operations (Op.h), otherwise one to three codes.
struct Listing {
    std::array<ListingCode, 3> codes{};
    std::size_t count = 0;

    std::vector<std::string> strings() const;
    friend bool operator==(const Listing&, const Listing&) = default;
};

Listing listing(const Op& op);

// Bytes of program memory the line takes (1 or 2). `user` is the line's user
// flag, which makes a STO or RCL of a matrix element or of (i) take two.
int byteSize(const Op& op, bool user) noexcept;

// True for the lines that can carry the user flag: STO or RCL of a matrix
// element or of (i), without arithmetic. Keyed in user mode they advance the
// row and column registers when they run, and take a second byte.
bool canCarryUserFlag(const Op& op) noexcept;

// The display of program line `line` holding `op` (ignored for line 0): the
// line number in cells 1-3, "-" or "u" (user flag) in cell 4, the listing
// placed at the right. Marks are not exchanged here.
DisplayCells programLineCells(int line, const Op* op, bool user);

} // namespace vexor
