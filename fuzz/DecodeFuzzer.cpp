// libFuzzer target for the readers of outside documents, with inputs up to
// the 4 MiB bound (scripts/fuzz sets -max_len). Arbitrary bytes go first to
// the program-listing reader, which must refuse them with its own error or
// take them, and then to the launch path (decode, integrity check, reset for launch); every document it
// accepts is then worked with a few keys derived from the input, as a user
// would after a restart, and after each key the state must encode, decode
// and encode again to the same bytes. A refused document is the expected
// outcome for most inputs; anything else (a crash, a sanitizer report, an
// exception other than the decoding error, a round trip that changes the
// document) aborts.

#include "engine/Engine.h"
#include "engine/Key.h"
#include "persistence/ProgramListing.h"
#include "persistence/Restore.h"
#include "persistence/StateCodec.h"
#include "persistence/StateIntegrity.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <string_view>

namespace {

using namespace vexor;

constexpr int kKeysPerInput = 12;
// Enough steps for a short loop or a few SOLVE iterations; a program that
// runs longer is stopped as a key would stop it.
constexpr int kStepsPerKey = 500;

[[noreturn]] void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "vexor-fuzz-decode: %s\n%s\n", what, detail.c_str());
    std::abort();
}

void expectRoundTrip(const Calculator& c) {
    const std::string document = encodeState(c);
    Calculator decoded;
    try {
        decoded = decodeState(document);
    } catch (const StateDecodingError& e) {
        fail("a state reached by keys is refused", std::string(e.what()) + "\n" + document);
    }
    if (encodeState(decoded) != document) fail("decoding changes the state", document);
}

void stroke(Calculator& c, Key key) {
    press(c, key);
    expectRoundTrip(c);
    releaseHeldKey(c);
    for (int i = 0; i < kStepsPerKey && c.running; ++i) step(c);
    if (c.running) press(c, Key::enter); // any key stops a running program
    expectRoundTrip(c);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        Calculator listed;
        importListing(listed, bytes);
        if (const auto damage = findDamage(listed)) fail("an imported listing is unsound", *damage);
    } catch (const ListingError&) {}
    Calculator c;
    try {
        c = restoreForLaunch(bytes);
    } catch (const StateDecodingError&) {
        return 0;
    }
    if (const auto damage = findDamage(c)) fail("a restored state is unsound", *damage);
    expectRoundTrip(c);

    // The keys come from the input, so that each mutation of a document is
    // also tried with other keys.
    std::mt19937 keys(static_cast<std::uint32_t>(std::hash<std::string_view>{}(bytes)));
    std::uniform_int_distribution<int> anyKey(0, kKeyCount - 1);
    for (int i = 0; i < kKeysPerInput; ++i) stroke(c, kKeyTable[static_cast<std::size_t>(anyKey(keys))].key);
    return 0;
}
