#pragma once

#include "engine/Calculator.h"
#include "engine/Listing.h"

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vexor {

// A program as text: the listing people keep, mail, review and load again.
//
// Form (UTF-8 text, one program line per text line, "\n" line ends):
//
//   # Vexor program listing 1
//   001  42 21 11  LBL A
//   002u 44 11     STO A
//   003  43 32     RTN
//
// - The header names the format and its version. Writing always puts it
//   first; reading accepts a listing without it, and refuses one that names
//   another version.
// - A program line: the line number (three digits, "u" right after it when
//   the line was keyed in user mode), the key codes as the display shows
//   them ("42", "7", ".3"), and a readable mnemonic.
// - Reading: blank lines and lines whose first visible character is "#" are
//   skipped. The line number may be left out; given, it must be the line's
//   place in the program. The key codes are read until they form a whole
//   instruction (the decoder's rules, user mode off); they must be exactly
//   the codes the calculator lists for it. Whatever follows is the mnemonic:
//   it may be left out; given, it must agree with the instruction's own
//   (spacing and letter case aside). A "u" needs a STO or RCL of a matrix
//   element or of (i) without arithmetic. Carriage returns before line ends
//   and a byte-order mark are tolerated.

// The format's header line, without the line end.
inline constexpr std::string_view kListingHeader = "# Vexor program listing 1";

// Why a listing was refused: "line N: reason", N counting the lines of the
// text from 1.
class ListingError : public std::runtime_error {
public:
    ListingError(int textLine, const std::string& reason);
    int textLine() const noexcept { return textLine_; }

private:
    int textLine_;
};

// The readable mnemonic of a program line's operation ("STO + .3", "LBL A",
// "HYP-1 SIN"); empty for the operations that are never stored.
std::string mnemonic(const Op& op);

// A line's key codes as the listing writes them, separated by blanks
// ("44 20 .3").
std::string codesText(const Listing& codes);

// The listing of a program. The same program always gives the same bytes.
std::string writeListing(std::span<const Calculator::Instruction> program);

// The program a listing holds. Checks every line as described above, but not
// whether the program fits in memory (that depends on the calculator).
// Throws ListingError at the first fault.
std::vector<Calculator::Instruction> readListing(std::string_view text);

// Replaces the calculator's program memory with the listing's program as if
// CLEAR PRGM and then every line had been keyed in program mode: line 000
// afterwards, no pending returns, no SOLVE or integration in progress. A
// line that does not fit in the free registers is refused with
// "line N: program memory is full ...". On any fault throws ListingError and
// the calculator is unchanged.
void importListing(Calculator& calculator, std::string_view text);

} // namespace vexor
