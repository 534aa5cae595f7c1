#pragma once

#include "engine/Calculator.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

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

// What is wrong with a refused document, in the calculator's own terms, so
// that callers and tests tell refusals apart without reading message text.
enum class DocumentDamage {
    endsEarly,       // the text stops before the document is complete
    notJson,         // text that is not a JSON document at all
    nulByte,         // a NUL byte, never part of a document
    textAfterward,   // something other than white space after the document
    duplicatedKey,   // an object names a key twice
    tooDeep,         // nested deeper than any saved calculator
    newerVersion,    // written by a later version, in a format this one cannot read
    unknownMember,   // a member this version does not know
    wrongForm,       // a member missing, or a value of the wrong kind
    impossibleState, // a calculator the calculator could never have produced
};

// The reason a document was refused. what() names the place in the document:
// "registers[3].number._0.mantissa: expected an unsigned integer"; text taken
// from the document (keys, case names) is quoted as an excerpt. For the
// damages found while the text is read (endsEarly to tooDeep) byte() is the
// place in the file, counting from 1, and logDetail() the JSON library's own
// account, for the log only.
class StateDecodingError : public std::runtime_error {
public:
    StateDecodingError(DocumentDamage kind, const std::string& message, std::size_t byte = 0,
                       std::string logDetail = {})
        : std::runtime_error(message), kind_(kind), byte_(byte), logDetail_(std::move(logDetail)) {}
    DocumentDamage kind() const noexcept { return kind_; }
    std::size_t byte() const noexcept { return byte_; }
    const std::string& logDetail() const noexcept { return logDetail_; }

private:
    DocumentDamage kind_;
    std::size_t byte_;
    std::string logDetail_;
};

// The refusal as a person reads it, completing "this file is not a Vexor
// calculator: ...": "it ends early, at byte 3001".
std::string plainReason(const StateDecodingError& error);

// The format version this version writes and reads. A document without a
// version member was written before versions were given and reads as
// version 1. A document of a later version is refused (newerVersion).
inline constexpr int kDocumentVersion = 1;
inline constexpr std::string_view kVersionKey = "version";

// The deepest nesting of arrays and objects a saved calculator needs is
// seven; anything deeper than this bound is refused (tooDeep) as it is read.
inline constexpr std::size_t kMaxDocumentDepth = 16;

// The saved-state document of the calculator, its version member first.
// Never fails: text fields that are not valid UTF-8 are written with
// replacement characters.
std::string encodeState(const Calculator& calculator);

// The calculator a document describes, exactly as stored: numbers are not
// re-rounded and fields that only shape the display are kept. Keys may come
// in any order; a key this version does not know is refused at every level
// (unknownMember), since dropping it at the next save would lose what a
// later version or a person put there. Every required key must be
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
// Reading takes time linear in the document's size.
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
