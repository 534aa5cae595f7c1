// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Tape.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vexor {

// A tape document that cannot be read; what() says why in a reader's words.
class TapeDecodingError : public std::runtime_error {
public:
    explicit TapeDecodingError(const std::string& why) : std::runtime_error(why) {}
};

// The largest tape document read (a full tape is a few MiB).
inline constexpr std::size_t kTapeDocumentLimit = std::size_t{64} << 20;

// The tape as a JSON document: {"version":1,"first":N,"lines":[...]}, each
// line with its kind, instruction, X, full X, time, steps, mode, keys (by
// name) and, where the tape keeps one, the whole state as the calculator's
// own document.
std::string encodeTape(const Tape::Saved& tape);

// Reads what encodeTape writes. Throws TapeDecodingError for anything else:
// not JSON, another version, a member missing or of the wrong kind, an
// unknown key, a state that does not decode, lines that cannot stand.
Tape::Saved decodeTape(std::string_view document);

} // namespace vexor
