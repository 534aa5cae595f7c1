#pragma once

#include "engine/Key.h"
#include "engine/Op.h"

#include <span>

namespace vexor {

// The outcome of decoding a key sequence: a complete operation, a sequence
// that needs more keys, or one that no rule accepts.
struct Decoded {
    enum class Outcome { complete, incomplete, invalid };

    Outcome outcome = Outcome::invalid;
    Op op{}; // meaningful only when complete

    static Decoded complete(Op op) noexcept { return {Outcome::complete, std::move(op)}; }
    static Decoded incomplete() noexcept { return {Outcome::incomplete, Op{}}; }
    static Decoded invalid() noexcept { return {Outcome::invalid, Op{}}; }

    friend bool operator==(const Decoded&, const Decoded&) = default;
};

// Decodes a key sequence, oldest key first, with the user-mode exchange of the
// five letter keys when `userMode` is set. Pure; never fails. An empty
// sequence, or keys after a sequence that is already complete, are invalid.
Decoded decode(std::span<const Key> keys, bool userMode) noexcept;

} // namespace vexor
