#pragma once

#include "engine/Key.h"
#include "engine/Op.h"

#include <optional>
#include <span>

namespace vexor {
struct Calculator;
}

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

// The collector's bookkeeping for one key (not `on`): keeps the pending
// sequence in `entryKeys` and `fAfterPrefix` and yields the operation the key
// completes, without carrying it out. `accepted` is false when the key is
// rejected. `collect` (Engine.h) is this followed by the hand-over to run
// mode or program mode.
struct Gathered {
    bool accepted = true;
    std::optional<Op> op;
};
Gathered gatherKey(Calculator& calculator, Key key);

} // namespace vexor
