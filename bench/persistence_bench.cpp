// The saved state of a full calculator, written after every key event and
// read once at launch: encoding and decoding of the whole document.

#include "FullCalculator.h"
#include "engine/Calculator.h"
#include "persistence/DocumentFile.h"
#include "persistence/ProgramListing.h"
#include "persistence/StateCodec.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using vexor::Calculator;

void BM_EncodeFullState(benchmark::State& state) {
    const Calculator& c = vexor::bench::fullCalculator();
    std::size_t size = 0;
    for (auto _ : state) {
        std::string document = vexor::encodeState(c);
        size = document.size();
        benchmark::DoNotOptimize(document);
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_EncodeFullState)->Unit(benchmark::kMicrosecond);

void BM_DecodeFullState(benchmark::State& state) {
    const std::string document = vexor::encodeState(vexor::bench::fullCalculator());
    for (auto _ : state) benchmark::DoNotOptimize(vexor::decodeState(document));
    state.counters["bytes"] = static_cast<double>(document.size());
}
BENCHMARK(BM_DecodeFullState)->Unit(benchmark::kMicrosecond);

// The worst documents within the size bound must still be refused quickly
// (well under 0.5 s each): reading is linear in the size, whatever the shape.
std::string filledToTheBound(std::string head, std::string_view element, std::string_view tail) {
    const std::size_t room = vexor::kDocumentSizeLimit - head.size() - tail.size();
    head.reserve(vexor::kDocumentSizeLimit);
    for (std::size_t i = 0; i + element.size() <= room; i += element.size()) {
        head.append(element);
    }
    if (head.back() == ',') head.pop_back();
    return head + std::string(tail);
}

void refuseEach(benchmark::State& state, const std::string& document) {
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(vexor::decodeState(document));
        } catch (const vexor::StateDecodingError& e) {
            benchmark::DoNotOptimize(e.kind());
        }
    }
    state.counters["bytes"] = static_cast<double>(document.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document.size()));
}

// A sound state followed by "u":[{},{},...] up to 4 MiB: many empty objects
// in one array (once quadratic in their number).
void BM_DecodeManyEmptyObjects4MiB(benchmark::State& state) {
    std::string sound = vexor::encodeState(vexor::bench::fullCalculator());
    sound.pop_back();
    refuseEach(state, filledToTheBound(sound + ",\"u\":[", "{},", "]}"));
}
BENCHMARK(BM_DecodeManyEmptyObjects4MiB)->Unit(benchmark::kMillisecond);

// One object with very many distinct keys, up to 4 MiB.
void BM_DecodeManyKeys4MiB(benchmark::State& state) {
    std::string document = "{";
    std::size_t key = 0;
    while (document.size() + 32 < vexor::kDocumentSizeLimit) document += "\"k" + std::to_string(key++) + "\":0,";
    document.back() = '}';
    refuseEach(state, document);
}
BENCHMARK(BM_DecodeManyKeys4MiB)->Unit(benchmark::kMillisecond);

// 4 MiB of opening brackets: refused at the depth bound.
void BM_DecodeDeepNesting4MiB(benchmark::State& state) {
    refuseEach(state, std::string(vexor::kDocumentSizeLimit, '['));
}
BENCHMARK(BM_DecodeDeepNesting4MiB)->Unit(benchmark::kMillisecond);

// A listing of 4 MiB of comment lines and then a faulty line.
void BM_ReadListing4MiB(benchmark::State& state) {
    const std::string listing = filledToTheBound("", "# a comment line of a program listing\n", "001 99\n");
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(vexor::readListing(listing));
        } catch (const vexor::ListingError& e) {
            benchmark::DoNotOptimize(e.textLine());
        }
    }
    state.counters["bytes"] = static_cast<double>(listing.size());
}
BENCHMARK(BM_ReadListing4MiB)->Unit(benchmark::kMillisecond);

// One line of 4 MiB: an instruction followed by a mnemonic that does not
// match it, quoted in the refusal as a short excerpt.
void BM_ReadListingOneLongLine4MiB(benchmark::State& state) {
    const std::string listing = filledToTheBound("001 43 11 ", "x", "\n");
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(vexor::readListing(listing));
        } catch (const vexor::ListingError& e) {
            benchmark::DoNotOptimize(e.textLine());
        }
    }
    state.counters["bytes"] = static_cast<double>(listing.size());
}
BENCHMARK(BM_ReadListingOneLongLine4MiB)->Unit(benchmark::kMillisecond);

} // namespace
