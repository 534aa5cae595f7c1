/*
 * Factors a square matrix in place into triangles L and U with row exchanges, then uses the
 * factors for linear systems, inverses and determinants. decompose comes first, and its elements
 * and pivots must stay together, since the other functions replay or undo the exchanges in
 * `pivots`. Sums of products are accumulated as Extended and rounded to ten digits when an element
 * is stored.
 */
#include "matrix/Decomposition.h"

#include "matrix/MatrixNumbers.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace vexor {

namespace {

using matrixpath::at;
using matrixpath::stored;
using matrixpath::widen;

// Elements of a square working array.
struct Square {
    int n;
    // A reference, so writes through a Square land in the caller's vector, which must outlive it
    // and keep its size.
    std::vector<DecimalFloat>& a;
    DecimalFloat& operator()(int row, int column) const { return a[at(n, row, column)]; }
};

// c - sum over k in [from, to) of first(k) x second(k), accumulated in order
// and subtracted once before the one rounding.
template <typename First, typename Second>
DecimalFloat lessDot(const DecimalFloat& c, int from, int to, First first, Second second) {
    // With from equal to to, the sum stays zero and c comes back with nothing taken off.
    Extended sum = Extended::zero();
    for (int k = from; k < to; ++k) sum = Extended::add(sum, Extended::multiply(widen(first(k)), widen(second(k))));
    return stored(Extended::subtract(widen(c), sum));
}

// What a zero pivot becomes: one unit ten digits below the largest element
// of its column, or the smallest number for a column of zeros.
DecimalFloat zeroPivotReplacement(std::optional<std::int64_t> largestExponent) {
    // A largest exponent of 3 gives 10^-7; one of -95 would give -105 and is held at -99.
    const std::int64_t e = largestExponent ? std::max<std::int64_t>(*largestExponent - 10, -99) : -99;
    return DecimalFloat{false, DecimalFloat::kMinMantissa, e};
}

} // namespace

Decomposition decompose(const Matrix& square) {
    const int n = square.rows;
    Decomposition lu{n, square.elements, {}};
    // Pivots mark elements that are already L and U; factoring them again would treat the two
    // triangles as an ordinary matrix.
    if (square.pivots) {
        lu.pivots = *square.pivots;
        return lu;
    }
    lu.pivots.assign(static_cast<std::size_t>(n), 0);
    // The largest exponent of each column is taken before anything changes.
    std::vector<std::optional<std::int64_t>> largest(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const DecimalFloat& e = square.elements[at(n, r, c)];
            auto& l = largest[static_cast<std::size_t>(c)];
            // Zeros are skipped, so a column of zeros keeps no exponent. Row exchanges leave these
            // per-column values valid.
            if (!e.isZero() && (!l || e.exponent > *l)) l = e.exponent;
        }
    }
    const Square a{n, lu.elements};
    for (int l = 0; l < n; ++l) {
        for (int m = l; m < n; ++m) {
            a(m, l) = lessDot(
                a(m, l), 0, l, [&](int k) { return a(m, k); }, [&](int k) { return a(k, l); });
        }
        int pivot = l;
        for (int m = l + 1; m < n; ++m) {
            if (DecimalFloat::compare(a(m, l).magnitude(), a(pivot, l).magnitude()) > 0) pivot = m;
        }
        lu.pivots[static_cast<std::size_t>(l)] = pivot;
        if (pivot != l) {
            // The whole row moves, multipliers of L included. That keeps L in the final row order
            // and lets solveWith do all exchanges before it substitutes.
            for (int c = 0; c < n; ++c) std::swap(a(l, c), a(pivot, c));
        }
        // A zero here means every candidate in the column was zero. The replacement has to come
        // before the division by the diagonal below.
        if (a(l, l).isZero()) a(l, l) = zeroPivotReplacement(largest[static_cast<std::size_t>(l)]);
        const Extended diagonal = widen(a(l, l));
        for (int m = l + 1; m < n; ++m) a(m, l) = stored(Extended::divide(widen(a(m, l)), diagonal));
        for (int i = l + 1; i < n; ++i) {
            // Row l of U can be formed only after the exchange, because the pivot decides which
            // row this is.
            a(l, i) = lessDot(
                a(l, i), 0, l, [&](int k) { return a(l, k); }, [&](int k) { return a(k, i); });
        }
    }
    return lu;
}

Matrix decompositionRecord(const Decomposition& lu) {
    Matrix m;
    if (lu.size == 0) return m;
    m.rows = lu.size;
    m.columns = lu.size;
    m.elements = lu.elements;
    // isWellFormed rejects pivots on a matrix of fewer than two rows.
    if (lu.size >= 2) m.pivots = lu.pivots;
    return m;
}

Matrix solveWith(const Decomposition& lu, const Matrix& b) {
    const int n = lu.size;
    Matrix result = b;
    result.pivots.reset();
    auto a = [&](int row, int column) -> const DecimalFloat& { return lu.elements[at(n, row, column)]; };
    std::vector<DecimalFloat> v(static_cast<std::size_t>(n));
    for (int column = 0; column < b.columns; ++column) {
        for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = b.elements[at(b.columns, i, column)];
        // The exchanges are replayed in the order decompose made them; a later one may move an
        // entry that an earlier one has already moved.
        for (int k = 0; k < n; ++k) {
            std::swap(v[static_cast<std::size_t>(k)],
                      v[static_cast<std::size_t>(lu.pivots[static_cast<std::size_t>(k)])]);
        }
        auto x = [&](int k) { return v[static_cast<std::size_t>(k)]; };
        // Forward substitution in place: entry i uses entries 0 to i - 1, which are final by then.
        // There is no division because L has a unit diagonal.
        for (int i = 1; i < n; ++i) {
            v[static_cast<std::size_t>(i)] = lessDot(
                x(i), 0, i, [&](int k) { return a(i, k); }, x);
        }
        // Back substitution runs upward from the last row. lessDot is not used because it would
        // round the numerator to ten digits before the division.
        for (int i = n - 1; i >= 0; --i) {
            Extended sum = Extended::zero();
            for (int k = i + 1; k < n; ++k) sum = Extended::add(sum, Extended::multiply(widen(a(i, k)), widen(x(k))));
            const Extended numerator = Extended::subtract(widen(x(i)), sum);
            v[static_cast<std::size_t>(i)] = stored(Extended::divide(numerator, widen(a(i, i))));
        }
        for (int i = 0; i < n; ++i) result.elements[at(b.columns, i, column)] = v[static_cast<std::size_t>(i)];
    }
    return result;
}

Matrix inverseWith(const Decomposition& lu, const DecimalFloat& factor) {
    const int n = lu.size;
    auto a = [&](int row, int column) -> const DecimalFloat& { return lu.elements[at(n, row, column)]; };
    std::vector<DecimalFloat> upperStore(lu.elements.size());
    std::vector<DecimalFloat> lowerStore(lu.elements.size());
    const Square u{n, upperStore};
    const Square l{n, lowerStore};
    for (int j = 0; j < n; ++j) {
        u(j, j) = stored(Extended::divide(Extended::one(), widen(a(j, j))));
        // Upward from the diagonal, since u(i, j) needs the entries below it in column j. Each
        // comes from row i of U times column j of the inverse being zero.
        for (int i = j - 1; i >= 0; --i) {
            Extended sum = Extended::zero();
            for (int k = i + 1; k <= j; ++k)
                sum = Extended::add(sum, Extended::multiply(widen(a(i, k)), widen(u(k, j))));
            u(i, j) = stored(Extended::divide(sum.negated(), widen(a(i, i))));
        }
        l(j, j) = DecimalFloat::one();
        // The same for L, downward, and without a division thanks to its unit diagonal.
        for (int i = j + 1; i < n; ++i) {
            Extended sum = Extended::zero();
            for (int k = j; k < i; ++k) sum = Extended::add(sum, Extended::multiply(widen(a(i, k)), widen(l(k, j))));
            l(i, j) = stored(sum.negated());
        }
    }
    Matrix result;
    if (n == 0) return result;
    result.rows = n;
    result.columns = n;
    result.elements.resize(lu.elements.size());
    const Square r{n, result.elements};
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // Terms with k below i or j are products with zeros of the triangles.
            Extended sum = Extended::zero();
            for (int k = std::max(i, j); k < n; ++k)
                sum = Extended::add(sum, Extended::multiply(widen(u(i, k)), widen(l(k, j))));
            r(i, j) = stored(sum);
        }
    }
    // P x A = L x U makes A^-1 = U^-1 x L^-1 x P, so the exchanges act on columns and in reverse
    // order. Pivots {1, 1} give nothing for k = 1, then exchange columns 0 and 1.
    for (int k = n - 1; k >= 0; --k) {
        const int p = lu.pivots[static_cast<std::size_t>(k)];
        if (p == k) continue;
        for (int i = 0; i < n; ++i) std::swap(r(i, k), r(i, p));
    }
    if (!(factor == DecimalFloat::one())) {
        const Extended f = widen(factor);
        for (DecimalFloat& e : result.elements) e = stored(Extended::multiply(widen(e), f));
    }
    return result;
}

DecimalFloat determinantOf(const Decomposition& lu) {
    Extended product = Extended::one();
    for (int j = 0; j < lu.size; ++j) {
        product = Extended::multiply(product, widen(lu.elements[at(lu.size, j, j)]));
        // Each real exchange flips the determinant's sign. For [[1,2],[3,4]] the product goes 3,
        // -3, then -2.0000000004, which rounds to -2.
        if (!product.isZero() && lu.pivots[static_cast<std::size_t>(j)] != j) product = product.negated();
    }
    return stored(product);
}

} // namespace vexor
