/*
 * Routes each matrix operation to the function that performs it, choosing the branch at compile
 * time from the operation's type. DIM and RCL DIM first resolve their operand to a matrix index.
 * Calculator errors thrown below pass through uncaught.
 */
#include "engine/MatrixGlue.h"
#include "engine/Owners.h"

#include <stdexcept>
#include <type_traits>

namespace vexor {

namespace {

// The matrix a DIM or RCL DIM operand names: a letter, or the descriptor in
// I (error 11 without one). The register file is not the matrices' business.
int dimensionedMatrix(const Calculator& c, const Dimension& d) {
    if (const auto* m = std::get_if<Dimension::Matrix>(&d.base())) return m->matrix;
    if (std::holds_alternative<Dimension::Index>(d.base())) return matrixInIndex(c);
    // A logic_error, not a CalcError: getting here means wrong dispatch, not a user's mistake.
    throw std::logic_error("the register file is dimensioned by the register operations");
}

} // namespace

void executeMatrixOperation(Calculator& c, const Op& op, bool inProgram, bool) {
    std::visit(
        [&](const auto& o) {
            using O = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<O, Op::Dim>) {
                dimensionMatrix(c, dimensionedMatrix(c, o.dimension));
            } else if constexpr (std::is_same_v<O, Op::RclDim>) {
                recallDimensions(c, dimensionedMatrix(c, o.dimension));
            } else if constexpr (std::is_same_v<O, Op::StoMatrix>) {
                storeMatrix(c, o.matrix);
            } else if constexpr (std::is_same_v<O, Op::RclMatrix>) {
                pushDescriptor(c, o.matrix);
            } else if constexpr (std::is_same_v<O, Op::Result>) {
                // Only the index changes; room for a result is checked when an operation stores
                // one.
                c.resultMatrix = o.matrix;
            } else if constexpr (std::is_same_v<O, Op::StoResult>) {
                storeResultMatrix(c);
            } else if constexpr (std::is_same_v<O, Op::RclResult>) {
                pushDescriptor(c, c.resultMatrix);
            } else if constexpr (std::is_same_v<O, Op::StoElement>) {
                // Without an explicit matrix, accessElement uses the descriptor in I.
                accessElement(c, o.matrix, true, inProgram);
            } else if constexpr (std::is_same_v<O, Op::RclElement>) {
                accessElement(c, o.matrix, false, inProgram);
            } else if constexpr (std::is_same_v<O, Op::Matrix>) {
                // Functions 0 and 1 ignore the stack; a number outside 0 to 9 falls through the
                // callee's switch and does nothing.
                if (o.function == 0) clearMatrices(c);
                else if (o.function == 1) resetRowAndColumn(c);
                else matrixTransformOrProduct(c, o.function, inProgram);
            } else {
                // Thrown at run time because the visitor is instantiated for every alternative,
                // including non-matrix ones.
                throw std::logic_error("not a matrix operation");
            }
        },
        op.base());
}

// X must already hold a descriptor, since negateMatrix uses its index unchecked; the matrix
// changes in place.
void negateMatrixInX(Calculator& c) { negateMatrix(c); }

} // namespace vexor
