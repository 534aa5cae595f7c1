#pragma once

#include "engine/Calculator.h"
#include "engine/Key.h"
#include "engine/LCD.h"
#include "engine/Op.h"

#include <cstddef>
#include <optional>
#include <span>

namespace vexor {

// The keystroke engine: mutating operations on one Calculator.

// One key press. Handles ON and the ON combinations, clears an error or the
// power-error notice, stops a running program, and hands every other key to
// the key-sequence collector. Yields false only when the key is rejected (the
// caller sounds the beep). Engine errors never escape: they end on display.
bool press(Calculator& calculator, Key key);

// The calculator side of the release of a held key: ends the ON hold, removes
// the temporary display, and starts the run or performs the one program step
// that the key left for its release.
void releaseHeldKey(Calculator& calculator);

// The display record: a pure function of the state.
LCD lcd(const Calculator& calculator);

// Executes one program line at the program counter; errors end on display and
// stop the program.
void step(Calculator& calculator);

// The key-sequence collector: appends the key to the pending sequence and
// hands a complete operation to run mode or program mode. The key must not be
// `on`. Yields false when the key is rejected.
bool collect(Calculator& calculator, Key key);

// Carries out an operation decoded in run mode; catches every calculator and
// numeric error and stores its code in `error`.
void performKeyboard(Calculator& calculator, const Op& op);

// The single dispatcher used by the keyboard and by program execution.
// `inProgram` is true for a program line being run; `user` is the line's user
// flag, or the user mode for a key. Raises Calculator::CalcError (and lets a
// numeric Firmware::Failure pass) on failure.
void execute(Calculator& calculator, const Op& op, bool inProgram, bool user);

// The push rule: brings a value into X, lifting the stack when lift is
// enabled; `imaginary` becomes X's imaginary part unless lift is disabled and
// the imaginary part is to be kept (after CLx).
void push(Calculator& calculator, const Value& value, const DecimalFloat& imaginary);

// Replaces program memory as CLEAR PRGM followed by keying every line in
// program mode would, each line keyed with user mode set to its user flag
// (kept only where a line can carry it): afterwards the program is at line
// 000 with no pending returns and no SOLVE or integration in progress. When
// a line does not fit in the free registers, yields its index and changes
// nothing; otherwise yields nothing. Lines must be programmable operations.
std::optional<std::size_t> replaceProgram(Calculator& calculator, std::span<const Calculator::Instruction> lines);

// Makes X the value of the number being keyed.
void commitEntry(Calculator& calculator);

} // namespace vexor
