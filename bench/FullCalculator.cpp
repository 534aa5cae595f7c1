/*
 * Fills a calculator deterministically until it has no free register, and proves on first use that
 * it survives encoding and decoding. One running counter feeds the sample generator, so each
 * register, stack value and matrix element comes from its own step. The finished object is a
 * function-local static that callers share by const reference.
 */
#include "FullCalculator.h"

#include "engine/Listing.h"
#include "persistence/StateCodec.h"

#include <cstdlib>
#include <iostream>
#include <vector>

namespace vexor::bench {

namespace {

// The mantissa stays within 1000000000 to 9999999999, so it has ten digits and is never zero; the
// exponent stays within -99 to 99. For i = 3 the result is negative, with mantissa 9154845487 and
// exponent -96.
DecimalFloat sample(std::uint64_t i) {
    return DecimalFloat{i % 3 == 0, 1'000'000'000ULL + (i * 2'718'281'829ULL) % 9'000'000'000ULL,
                        static_cast<std::int64_t>(i % 199) - 99};
}

// Every register set; the 46 registers left by the default 19 data registers
// shared by a program of 24 registers (168 bytes, a mix of one- and two-byte
// lines) and two matrices of 16 and 6 elements, so that none is free.
Calculator build() {
    Calculator c;
    std::uint64_t n = 1;
    for (auto& r : c.registers) r = sample(n++);
    c.x = sample(n++);
    c.y = sample(n++);
    c.z = sample(n++);
    c.t = sample(n++);
    c.lastX = sample(n++);
    c.indexRegister = sample(n++);
    const std::vector<Op> ops{
        Op::Label{20},
        Op::Digit{7},
        Op::Sto{vexor::Register::Direct{13}, vexor::Arithmetic::multiply},
        Op::Fn{vexor::Fn::sin},
        Op::Rcl{vexor::Register::Index{}, std::nullopt},
        Op::Display{DecimalFloat::Format::sci, 4},
        Op::Test{5},
        Op::Gto{15},
        Op::Isg{vexor::Register::Direct{2}},
        Op::Fn{vexor::Fn::add},
        Op::Gsb{std::nullopt},
        Op::Enter{},
    };
    constexpr int kProgramBytes = 24 * 7;
    int bytes = 0;
    // The total has to land on exactly 168 bytes: when one byte is left and the next line needs
    // two, ENTER takes its place.
    for (std::size_t i = 0; bytes < kProgramBytes; ++i) {
        Op op = ops[i % ops.size()];
        if (bytes + vexor::byteSize(op, false) > kProgramBytes) op = Op::Enter{};
        bytes += vexor::byteSize(op, false);
        c.program.push_back({op, false});
    }
    c.matrices[0].rows = c.matrices[0].columns = 4;
    c.matrices[1].rows = 2;
    c.matrices[1].columns = 3;
    for (auto& m : c.matrices) {
        for (int k = 0; k < m.rows * m.columns; ++k) m.elements.push_back(sample(n++));
    }
    // These positions lie inside the program, which has at least 84 lines because no line takes
    // more than two bytes.
    c.pc = 40;
    c.returnStack = {12, 30};
    return c;
}

} // namespace

const Calculator& fullCalculator() {
    static const Calculator calculator = [] {
        Calculator c = build();
        if (vexor::freeRegisters(c) != 0) {
            std::cerr << "vexor-bench: the full calculator has " << vexor::freeRegisters(c) << " free registers\n";
            std::abort();
        }
        if (vexor::decodeState(vexor::encodeState(c)) != c) {
            std::cerr << "vexor-bench: the full calculator does not come back from its document\n";
            std::abort();
        }
        return c;
    }();
    return calculator;
}

} // namespace vexor::bench
