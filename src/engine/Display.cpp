#include "engine/Engine.h"
#include "engine/Listing.h"
#include "numbers/DisplayFormat.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace vexor {

namespace {

// The matrix letters as the seven-segment display shows them.
constexpr std::string_view kMatrixLetters = "AbCdE";

char matrixLetter(int matrix) noexcept {
    if (matrix < 0 || matrix >= static_cast<int>(kMatrixLetters.size())) return '?';
    return kMatrixLetters[static_cast<std::size_t>(matrix)];
}

// A text from cell 1 onward, cut after ten characters, no marks.
DisplayCells textCells(std::string_view text) {
    DisplayCells cells{};
    for (std::size_t i = 0; i < text.size() && i < 10; ++i) cells[i + 1].character = text[i];
    return cells;
}

// Writes n right-aligned so that its last digit is in cell `end`, never
// reaching left of cell `first`.
void placeNumber(DisplayCells& cells, int n, int end, int first) {
    if (n < 0) n = 0;
    int cell = end;
    do {
        cells[static_cast<std::size_t>(cell)].character = static_cast<char>('0' + n % 10);
        n /= 10;
        --cell;
    } while (n != 0 && cell >= first);
}

// A matrix descriptor: the letter, "--" for a matrix in LU form, the rows
// ending in cell 7 and the columns ending in cell 10.
DisplayCells descriptorCells(int matrix, int rows, int columns, bool decomposed) {
    DisplayCells cells{};
    cells[1].character = matrixLetter(matrix);
    if (decomposed) {
        cells[2].character = '-';
        cells[3].character = '-';
    }
    placeNumber(cells, rows, 7, 4);
    placeNumber(cells, columns, 10, 8);
    return cells;
}

// An element position: the letter, the row ending in cell 4 with a comma, the
// column from cell 5 onward.
DisplayCells elementCells(int matrix, int row, int column) {
    DisplayCells cells{};
    cells[1].character = matrixLetter(matrix);
    placeNumber(cells, row, 4, 2);
    cells[4].comma = true;
    char digits[12];
    int count = 0;
    int n = column < 0 ? 0 : column;
    do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0 && count < 6);
    for (int i = 0; i < count; ++i) cells[5 + static_cast<std::size_t>(i)].character = digits[count - 1 - i];
    return cells;
}

DisplayCells descriptorOfMatrix(const Calculator& c, int matrix) {
    if (matrix < 0 || matrix >= Calculator::kMatrixCount) return descriptorCells(matrix, 0, 0, false);
    const Matrix& m = c.matrices[static_cast<std::size_t>(matrix)];
    return descriptorCells(matrix, m.rows, m.columns, m.pivots.has_value());
}

DisplayCells lineCells(const Calculator& c, int line) {
    const bool inProgram = line >= 1 && line <= static_cast<int>(c.program.size());
    const Calculator::Instruction* instruction = inProgram ? &c.program[static_cast<std::size_t>(line - 1)] : nullptr;
    return programLineCells(line, instruction ? &instruction->op : nullptr, instruction ? instruction->user : false);
}

void exchangeMarks(DisplayCells& cells) {
    for (LCDCell& cell : cells) std::swap(cell.dot, cell.comma);
}

DisplayCells errorCells(int code) {
    // " Error" and the code ending in cell 9: two blanks before a one-digit
    // code, one before a two-digit code.
    char text[11] = " Error    ";
    if (code >= 0 && code <= 9) {
        text[8] = static_cast<char>('0' + code);
    } else {
        text[7] = static_cast<char>('0' + (code / 10) % 10);
        text[8] = static_cast<char>('0' + code % 10);
    }
    return textCells(std::string_view(text, 9));
}

DisplayCells composeCells(const Calculator& c) {
    using Transient = Calculator::Transient;
    const Transient* transient = c.transient ? &*c.transient : nullptr;
    auto holds = [transient](auto tag) {
        return transient != nullptr && std::holds_alternative<decltype(tag)>(transient->base());
    };

    if (c.powerError) return textCells(" Pr Error");
    if (c.error && !holds(Transient::Descriptor{})) return errorCells(errorNumber(*c.error));
    if (holds(Transient::Text{})) return textCells(std::get<Transient::Text>(transient->base()).text);
    const bool heldLine = holds(Transient::Line{});
    if (c.running && !heldLine) return textCells(" Running");
    if (c.programMode || heldLine) {
        // A single step of the last line in run mode leaves the counter one
        // past it; program mode then shows the last line.
        const int line = heldLine ? std::get<Transient::Line>(transient->base()).line
                                  : std::min(c.pc, static_cast<int>(c.program.size()));
        DisplayCells cells = lineCells(c, line);
        if (c.marksSwapped) exchangeMarks(cells);
        return cells;
    }
    if (holds(Transient::Element{})) {
        const auto& e = std::get<Transient::Element>(transient->base());
        return elementCells(e.matrix, e.row, e.column);
    }
    if (holds(Transient::Descriptor{})) {
        const auto& d = std::get<Transient::Descriptor>(transient->base());
        return descriptorCells(d.matrix, d.rows, d.columns, d.decomposed);
    }
    if (holds(Transient::Imaginary{})) return numberCells(c.format, c.places, c.xi, c.marksSwapped);
    if (c.entering) {
        DisplayCells cells = entryCells(c.entry);
        if (c.marksSwapped) exchangeMarks(cells);
        return cells;
    }
    if (const DecimalFloat* x = c.x.number()) return numberCells(c.format, c.places, *x, c.marksSwapped);
    return descriptorOfMatrix(c, c.x.matrixIndex());
}

} // namespace

LCD lcd(const Calculator& c) {
    LCD display;
    if (!c.isOn || c.wakingWithOn) return display;
    const bool lastIsF = !c.entryKeys.empty() && c.entryKeys.back() == Key::shiftF;
    const bool lastIsG = !c.entryKeys.empty() && c.entryKeys.back() == Key::shiftG;
    display.f = lastIsF || c.fAfterPrefix == true;
    display.g = lastIsG;
    display.user = c.userMode;
    display.rad = c.trigMode == Calculator::TrigMode::radians;
    display.grad = c.trigMode == Calculator::TrigMode::grads;
    display.complex = isComplexMode(c);
    display.prgm = c.programMode;
    display.cells = composeCells(c);
    return display;
}

} // namespace vexor
