// Matrix algorithms at the largest size the register pool allows (8 x 8,
// 64 elements): decomposition, inverse, determinant, system solution and
// product on the thirteen-digit path, and the keyed 1/x of a descriptor.

#include "engine/Calculator.h"
#include "engine/Engine.h"
#include "matrix/Decomposition.h"
#include "matrix/Products.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using vexor::DecimalFloat;
using vexor::Matrix;

// A dense 8 x 8 matrix of ten-digit elements with a dominant diagonal.
Matrix denseMatrix(int n) {
    Matrix m;
    m.rows = n;
    m.columns = n;
    std::uint64_t seed = 12345;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            const std::uint64_t mantissa = 1'000'000'000ULL + (seed >> 33) % 9'000'000'000ULL;
            m.elements.push_back(DecimalFloat{(seed >> 20) % 2 == 1, mantissa, i == j ? 1 : 0});
        }
    }
    return m;
}

void BM_Decompose8(benchmark::State& state) {
    const Matrix a = denseMatrix(8);
    for (auto _ : state) benchmark::DoNotOptimize(vexor::decompose(a));
}
BENCHMARK(BM_Decompose8);

void BM_Inverse8(benchmark::State& state) {
    const Matrix a = denseMatrix(8);
    for (auto _ : state) benchmark::DoNotOptimize(vexor::inverseWith(vexor::decompose(a), DecimalFloat::one()));
}
BENCHMARK(BM_Inverse8);

void BM_Determinant8(benchmark::State& state) {
    const Matrix a = denseMatrix(8);
    for (auto _ : state) benchmark::DoNotOptimize(vexor::determinantOf(vexor::decompose(a)));
}
BENCHMARK(BM_Determinant8);

void BM_Solve8(benchmark::State& state) {
    const Matrix a = denseMatrix(8);
    Matrix b;
    b.rows = 8;
    b.columns = 1;
    b.elements.assign(8, DecimalFloat::one());
    for (auto _ : state) benchmark::DoNotOptimize(vexor::solveWith(vexor::decompose(a), b));
}
BENCHMARK(BM_Solve8);

void BM_Product8(benchmark::State& state) {
    const Matrix a = denseMatrix(8);
    for (auto _ : state) benchmark::DoNotOptimize(vexor::product(a, a));
}
BENCHMARK(BM_Product8);

// The keyed 1/x of an 8 x 8 descriptor, the inverse replacing the matrix
// (the pool has no room for a second one), display included.
void BM_KeyedInverse8(benchmark::State& state) {
    vexor::Calculator start;
    start.dataRegisters = 1;
    start.matrices[0] = denseMatrix(8);
    start.resultMatrix = 0;
    start.x = vexor::Value::descriptor(0);
    for (auto _ : state) {
        vexor::Calculator c = start;
        vexor::press(c, vexor::Key::inv);
        vexor::releaseHeldKey(c);
        if (c.error) state.SkipWithError("1/x of the descriptor failed");
        benchmark::DoNotOptimize(vexor::lcd(c));
    }
}
BENCHMARK(BM_KeyedInverse8);

} // namespace
