#pragma once

#include "engine/Calculator.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace vexor {

// The saved state: the whole calculator as one compact JSON document.
//
// Form. Every record is an object keyed by its field names in declaration
// order; Bool, integers (64-bit, the mantissas and the random seed unsigned)
// and strings as JSON values; an absent optional is left out, never null.
// Enumerations without payload are their case name ("fix", "degrees",
// "tenx"). Enumerations with payloads (Value, Op, Register, Dimension,
// Calculator::Transient) are an object with exactly one key, the case name,
// whose value is an object holding the payload under "_0", "_1", ... in
// payload order (an absent optional payload left out, a case without payload
// an empty object): the number 2 in X is
//   "x":{"number":{"_0":{"negative":false,"mantissa":2000000000,"exponent":0}}}
// and GTO I is {"gto":{}}.

// The reason a document was refused, naming the place in the document:
// "registers[3].number._0.mantissa: expected an unsigned integer".
class StateDecodingError : public std::runtime_error {
public:
    explicit StateDecodingError(const std::string& message) : std::runtime_error(message) {}
};

// The saved-state document of the calculator. Never fails: text fields that
// are not valid UTF-8 are written with replacement characters.
std::string encodeState(const Calculator& calculator);

// The calculator a document describes, exactly as stored: numbers are not
// re-rounded and fields that only shape the display are kept. Keys may come
// in any order and unknown keys are ignored; every required key must be
// present with a value of the right form, integers must be JSON integers
// that fit their field, and case names must be exact.
//
// Beyond the form, a document that the calculator could never have written
// and that would crash or corrupt it is refused too (the integrity rules of
// StateIntegrity.h): wrong array lengths, numbers outside the one normal
// form, indexes and counts outside their ranges, program lines that cannot
// be stored, and the like.
//
// The text must be exactly one JSON value, with nothing but white space after
// it (a NUL byte anywhere is refused), and no object may name a key twice.
//
// Throws StateDecodingError; a payload enumeration object whose key count is
// not one is refused with "Invalid number of keys found, expected one.".
Calculator decodeState(std::string_view document);

// One operation in the form it has inside a program line ({"gto":{"_0":20}}),
// for tools and tests that handle single operations. decodeOp checks the
// form only: whether the operation may be stored as a program line is a
// question for findDamage (StateIntegrity.h). Throws StateDecodingError.
std::string encodeOp(const Op& op);
Op decodeOp(std::string_view document);

} // namespace vexor
