// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vexor {

// Text from outside (a line of a listing, a key of a document, a file name,
// a token) as a message may show it to a person, on a terminal or in a
// dialog: every byte that would not print as itself is escaped, so that the
// text can neither steer a terminal (escape sequences), nor cut a message
// short (a NUL byte), nor turn it around (bidirectional controls).
//
// Printable ASCII and printable UTF-8 characters stay; "\" becomes "\\";
// tab, line feed and carriage return become "\t", "\n", "\r"; any other
// control byte and every byte that is not part of valid UTF-8 becomes
// "\xNN"; the invisible and direction-changing characters (C1 controls,
// zero-width characters, U+2028/U+2029, the bidirectional embeddings and
// isolates, the byte-order mark) become "\u{XXXX}".

// The number of characters of outside text a message quotes.
inline constexpr std::size_t kExcerptLength = 60;

// At most `limit` characters of `text`, escaped, then "…" when there was more.
std::string excerpt(std::string_view text, std::size_t limit = kExcerptLength);

// All of `text`, escaped: for names the user gave, such as a file's path.
std::string printable(std::string_view text);

} // namespace vexor
