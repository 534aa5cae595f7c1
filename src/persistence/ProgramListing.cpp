/*
 * Turns a program into text and back, with mnemonic() and codesText() serving both directions.
 * When reading, the key codes alone decide the instruction: decode() builds it from the keys, and
 * the line number, the listed codes and the mnemonic are only checked against it. A refusal is
 * thrown as a ListingError with its text line. For that reason importListing keeps the text line
 * beside each instruction until replaceProgram has taken the program.
 */
#include "persistence/ProgramListing.h"

#include "engine/Decoder.h"
#include "engine/Engine.h"
#include "engine/Listing.h"
#include "engine/OpRanges.h"
#include "persistence/Excerpt.h"
#include "persistence/StateIntegrity.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <type_traits>
#include <variant>

namespace vexor {

// The text line goes into the message and also into a field, so a caller can find the line without
// parsing what().
ListingError::ListingError(int textLine, const std::string& reason)
    : std::runtime_error("line " + std::to_string(textLine) + ": " + reason), textLine_(textLine) {}

namespace {

// --- mnemonics ------------------------------------------------------------------

std::string number(int n) { return std::to_string(n); }

// The range check comes before the key lookup, so an index outside 0 to 4 is written as a plain
// number and never reaches letterKey.
std::string letter(int matrix) {
    // A letter key's gold legend is its letter.
    return matrix >= 0 && matrix < 5 ? std::string(keyInfo(letterKey(matrix)).gold.legend) : number(matrix);
}

// One integer holds three kinds of label: 13 becomes ".3", 21 becomes the letter of matrix 1, and
// 7 stays "7".
std::string labelName(int label) {
    if (label >= 10 && label <= 19) return "." + number(label - 10);
    if (label >= 20 && label <= 24) return letter(label - 20);
    return number(label);
}

std::string registerName(const Register& reg) {
    return std::visit(
        [](const auto& r) -> std::string {
            using R = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<R, Register::Direct>) {
                // Registers 10 to 19 are written with a point: 13 gives ".3", while 9 gives "9"
                // and 20 gives "20".
                return r.number >= 10 && r.number <= 19 ? "." + number(r.number - 10) : number(r.number);
            } else if constexpr (std::is_same_v<R, Register::Index>) {
                return "I";
            } else if constexpr (std::is_same_v<R, Register::Indirect>) {
                return "(i)";
            } else {
                // This branch takes whatever alternative is left, so a new one without a matrix
                // member fails to compile here.
                return letter(r.matrix);
            }
        },
        reg.base());
}

std::string dimensionName(const Dimension& dimension) {
    return std::visit(
        [](const auto& d) -> std::string {
            using D = std::decay_t<decltype(d)>;
            if constexpr (std::is_same_v<D, Dimension::Matrix>) return letter(d.matrix);
            else if constexpr (std::is_same_v<D, Dimension::Index>) return "I";
            else return "(i)";
        },
        dimension.base());
}

std::string arithmeticName(Arithmetic a) {
    switch (a) {
    case Arithmetic::add: return "+";
    case Arithmetic::subtract: return "-";
    case Arithmetic::multiply: return "*";
    case Arithmetic::divide: return "/";
    }
    // Every listed case returns above, so only a value outside the enumeration gets here.
    return "?";
}

std::string trigName(Trig trig) {
    switch (trig) {
    case Trig::sin: return "SIN";
    case Trig::cos: return "COS";
    case Trig::tan: return "TAN";
    }
    return "?";
}

std::string formatName(DecimalFloat::Format format) {
    switch (format) {
    case DecimalFloat::Format::fix: return "FIX";
    case DecimalFloat::Format::sci: return "SCI";
    case DecimalFloat::Format::eng: return "ENG";
    }
    return "?";
}

// An absent number means that the operand comes from I, so a display format with 4 places ends in
// "4" and one without places ends in "I".
std::string orI(const std::optional<int>& n) { return n ? number(*n) : "I"; }

// Serves both STO and RCL, which share the fields arithmetic and reg. For STO with add and
// register 13 the text grows from "STO" to "STO +" to "STO + .3".
template <class Storage>
std::string storage(std::string_view prefix, const Storage& s) {
    std::string text(prefix);
    if (s.arithmetic) text += " " + arithmeticName(*s.arithmetic);
    return text + " " + registerName(s.reg);
}

} // namespace

// The branches are chosen at compile time, and an operation type that matches none of them stops
// the build at the static_assert. readProgramLine compares a given mnemonic with this result, so
// changing a name here makes listings that carry the former name unreadable.
std::string mnemonic(const Op& op) {
    return std::visit(
        [](const auto& o) -> std::string {
            using O = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<O, Op::Digit>) return number(o.digit);
            else if constexpr (std::is_same_v<O, Op::Dot>) return ".";
            else if constexpr (std::is_same_v<O, Op::Eex>) return "EEX";
            else if constexpr (std::is_same_v<O, Op::Chs>) return "CHS";
            else if constexpr (std::is_same_v<O, Op::Enter>) return "ENTER";
            else if constexpr (std::is_same_v<O, Op::Clx>) return "CLx";
            else if constexpr (std::is_same_v<O, Op::Fn>) {
                return std::string(fnInfo(o.function).mnemonic);
            } else if constexpr (std::is_same_v<O, Op::Sto>) return storage("STO", o);
            else if constexpr (std::is_same_v<O, Op::Rcl>) return storage("RCL", o);
            else if constexpr (std::is_same_v<O, Op::StoElement>)
                return "STO g " + (o.matrix ? letter(*o.matrix) : "(i)");
            else if constexpr (std::is_same_v<O, Op::RclElement>)
                return "RCL g " + (o.matrix ? letter(*o.matrix) : "(i)");
            else if constexpr (std::is_same_v<O, Op::StoMatrix>) return "STO MATRIX " + letter(o.matrix);
            else if constexpr (std::is_same_v<O, Op::RclMatrix>) return "RCL MATRIX " + letter(o.matrix);
            else if constexpr (std::is_same_v<O, Op::StoResult>) return "STO RESULT";
            else if constexpr (std::is_same_v<O, Op::RclResult>) return "RCL RESULT";
            else if constexpr (std::is_same_v<O, Op::StoRandom>) return "STO RAN#";
            else if constexpr (std::is_same_v<O, Op::RclRandom>) return "RCL RAN#";
            else if constexpr (std::is_same_v<O, Op::RclSigma>) return "RCL SIGMA+";
            else if constexpr (std::is_same_v<O, Op::Dim>) return "DIM " + dimensionName(o.dimension);
            else if constexpr (std::is_same_v<O, Op::RclDim>) return "RCL DIM " + dimensionName(o.dimension);
            else if constexpr (std::is_same_v<O, Op::Exchange>) return "x<> " + registerName(o.reg);
            else if constexpr (std::is_same_v<O, Op::Dse>) return "DSE " + registerName(o.reg);
            else if constexpr (std::is_same_v<O, Op::Isg>) return "ISG " + registerName(o.reg);
            else if constexpr (std::is_same_v<O, Op::Display>) return formatName(o.format) + " " + orI(o.places);
            else if constexpr (std::is_same_v<O, Op::SetFlag>) return "SF " + orI(o.flag);
            else if constexpr (std::is_same_v<O, Op::ClearFlag>) return "CF " + orI(o.flag);
            else if constexpr (std::is_same_v<O, Op::TestFlag>) return "F? " + orI(o.flag);
            else if constexpr (std::is_same_v<O, Op::Test>) return "TEST " + number(o.number);
            else if constexpr (std::is_same_v<O, Op::Matrix>) return "MATRIX " + number(o.function);
            else if constexpr (std::is_same_v<O, Op::Result>) return "RESULT " + letter(o.matrix);
            else if constexpr (std::is_same_v<O, Op::Label>) return "LBL " + labelName(o.label);
            else if constexpr (std::is_same_v<O, Op::Gto>) return "GTO " + (o.label ? labelName(*o.label) : "I");
            else if constexpr (std::is_same_v<O, Op::Gsb>) return "GSB " + (o.label ? labelName(*o.label) : "I");
            else if constexpr (std::is_same_v<O, Op::Solve>) return "SOLVE " + labelName(o.label);
            else if constexpr (std::is_same_v<O, Op::Integrate>) return "INTEGRATE " + labelName(o.label);
            else if constexpr (std::is_same_v<O, Op::Hyperbolic>) return "HYP " + trigName(o.trig);
            else if constexpr (std::is_same_v<O, Op::InverseHyperbolic>) return "HYP-1 " + trigName(o.trig);
            else if constexpr (kKeyboardOnly<O>) return std::string();
            else static_assert(kNoHandlerFor<O>, "a stored instruction without its mnemonic");
        },
        op.base());
}

// readProgramLine compares this text with that of joined(), so both must separate codes by exactly
// one blank.
std::string codesText(const Listing& codes) {
    std::string text;
    for (std::size_t i = 0; i < codes.count; ++i) {
        if (i > 0) text += ' ';
        text += codes.codes[i].text();
    }
    return text;
}

namespace {

// The widest listing, "44 20 .3": the mnemonics line up after it.
constexpr std::size_t kCodesColumn = 8;

} // namespace

std::string writeListing(std::span<const Calculator::Instruction> program) {
    std::string text(kListingHeader);
    text += '\n';
    for (std::size_t i = 0; i < program.size(); ++i) {
        const Calculator::Instruction& line = program[i];
        char numberText[8];
        // Program lines count from 1 while the span counts from 0. Each digit is taken separately
        // to keep leading zeros: 42 gives "042".
        const int lineNumber = static_cast<int>(i + 1);
        numberText[0] = static_cast<char>('0' + lineNumber / 100 % 10);
        numberText[1] = static_cast<char>('0' + lineNumber / 10 % 10);
        numberText[2] = static_cast<char>('0' + lineNumber % 10);
        text.append(numberText, 3);
        // Marked or not, this takes two columns, so the key codes start in the same place on each
        // line.
        text += line.user ? "u " : "  ";
        std::string codes = codesText(listing(line.op));
        // Short codes are padded and longer ones are left whole: "44 11" has five characters and
        // gets three blanks.
        if (codes.size() < kCodesColumn) codes.append(kCodesColumn - codes.size(), ' ');
        text += codes;
        text += "  ";
        text += mnemonic(line.op);
        text += '\n';
    }
    return text;
}

namespace {

// --- reading ----------------------------------------------------------------------

bool isBlank(char c) { return c == ' ' || c == '\t'; }
// Accepts ASCII digits only, whatever the locale, because the callers compute values with c - '0'.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The text is a view into the line that was split, so a Word must not outlive the caller's text.
struct Word {
    std::string_view text;
    std::size_t end; // offset just past the word in its line
};

std::vector<Word> words(std::string_view line) {
    std::vector<Word> result;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        // Blanks at the end of the line leave an empty run here, which must not count as a word. A
        // blank line therefore gives an empty vector.
        if (i > start) result.push_back({line.substr(start, i - start), i});
    }
    return result;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Spacing and letter case do not matter when a mnemonic is compared.
std::string comparable(std::string_view text) {
    // Word breaks still count: "sto   + .3" matches "STO + .3", but "STO+ .3" does not.
    std::string result;
    for (const Word& word : words(text)) {
        if (!result.empty()) result += ' ';
        // std::tolower is undefined for negative values other than EOF, which a plain char can
        // hold for bytes outside ASCII, hence the cast to unsigned char.
        for (char c : word.text) result += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}

// The keys of one key code: "7" a digit key, "42" the key with that code,
// ".3" the point and a digit. Nothing when the text is no key code.
std::optional<std::vector<Key>> keysOfCode(std::string_view code) {
    // A point code stands for two key presses, so ".3" yields the point key followed by the key
    // whose digit value is 3.
    if (code.size() == 2 && code[0] == '.' && isDigit(code[1])) {
        for (const KeyInfo& info : kKeyTable) {
            if (digitValue(info.key) == code[1] - '0') return std::vector<Key>{Key::dot, info.key};
        }
    }
    if (code.empty() || code.size() > 2 || !std::all_of(code.begin(), code.end(), isDigit)) return std::nullopt;
    // from_chars would read "07" as 7, so a leading zero has to be refused before the conversion.
    if (code.size() == 2 && code[0] == '0') return std::nullopt;
    int value = 0;
    std::from_chars(code.data(), code.data() + code.size(), value);
    for (const KeyInfo& info : kKeyTable) {
        // The ON key is passed over, so its code counts as no key.
        if (info.code == value && info.key != Key::on) return std::vector<Key>{info.key};
    }
    return std::nullopt;
}

// Tests the shape only; whether such a key exists is left to keysOfCode. "07" passes here and is
// then refused as an unknown code, while "LBL" fails here and ends the run of codes.
bool looksLikeCode(std::string_view word) {
    if (word.size() == 2 && word[0] == '.') return isDigit(word[1]);
    return !word.empty() && word.size() <= 2 && std::all_of(word.begin(), word.end(), isDigit);
}

std::string joined(const std::vector<std::string_view>& codes) {
    std::string text;
    for (std::string_view code : codes) {
        if (!text.empty()) text += ' ';
        text += code;
    }
    return text;
}

struct ReadLine {
    Calculator::Instruction instruction;
    int textLine;
};

// The caller must have matched the header prefix already, since it is cut off by length. The
// version is what follows the last blank of kListingHeader, here "1"; a header ending in "2" is
// refused, and so is one with no version.
void checkHeader(std::string_view line, int textLine) {
    const std::string_view prefix = kListingHeader.substr(0, kListingHeader.rfind(' '));
    const std::string_view rest = trimmed(line.substr(prefix.size()));
    const std::string_view version = kListingHeader.substr(kListingHeader.rfind(' ') + 1);
    if (rest != version) {
        throw ListingError(textLine, "this is a program listing of format \"" + excerpt(rest) +
                                         "\"; this version reads format " + std::string(version));
    }
}

// The line must hold at least one word, because the first is read without a check; readLines skips
// blank lines before calling.
Calculator::Instruction readProgramLine(std::string_view line, int textLine, int expectedNumber) {
    // This always throws, so the code after a failed check can rely on the condition, as when
    // codeKeys is dereferenced.
    const auto fail = [textLine](const std::string& reason) { throw ListingError(textLine, reason); };
    const std::vector<Word> all = words(line);
    std::size_t at = 0;
    bool user = false;

    // The line number, with the user mark, or the mark alone.
    const std::string_view first = all[0].text;
    // Key codes have at most two characters, so a word of three digits can only be a line number.
    // Any other first word, such as "42", stays in place and is read as a key code, which is how
    // the number may be left out.
    if (first == "u") {
        user = true;
        ++at;
    } else if ((first.size() == 3 || (first.size() == 4 && first[3] == 'u')) &&
               std::all_of(first.begin(), first.begin() + 3, isDigit)) {
        const int given = (first[0] - '0') * 100 + (first[1] - '0') * 10 + (first[2] - '0');
        if (given != expectedNumber) {
            char expected[4] = {static_cast<char>('0' + expectedNumber / 100 % 10),
                                static_cast<char>('0' + expectedNumber / 10 % 10),
                                static_cast<char>('0' + expectedNumber % 10), '\0'};
            fail("numbered " + std::string(first.substr(0, 3)) + " where program line " + expected + " belongs");
        }
        user = first.size() == 4;
        ++at;
    }

    // The key codes, until they make a whole instruction.
    std::vector<Key> keys;
    std::vector<std::string_view> codes;
    std::optional<Op> op;
    // Stopping at the first whole instruction separates codes from a mnemonic that looks like one:
    // in "7  7" the first 7 completes a digit instruction and the second is checked as its
    // mnemonic.
    while (at < all.size() && !op) {
        const std::string_view code = all[at].text;
        if (!looksLikeCode(code)) break;
        const auto codeKeys = keysOfCode(code);
        if (!codeKeys) fail("there is no key with the code " + std::string(code));
        keys.insert(keys.end(), codeKeys->begin(), codeKeys->end());
        codes.push_back(code);
        ++at;
        // The whole sequence so far is decoded again after each code: with "42 21 11" the
        // instruction is complete only at the third. An outcome that is neither invalid nor
        // complete asks for another code.
        const Decoded decoded = decode(keys, false);
        if (decoded.outcome == Decoded::Outcome::invalid) fail("the keys " + joined(codes) + " are no instruction");
        if (decoded.outcome == Decoded::Outcome::complete) op = decoded.op;
    }
    // Having no codes also leaves op empty, so this test must come first to give the more exact
    // reason.
    if (codes.empty()) fail("no key codes where a program line belongs: \"" + excerpt(trimmed(line)) + "\"");
    if (!op) fail("the keys " + joined(codes) + " are not a whole instruction");
    if (!isProgrammable(*op)) fail("the keys " + joined(codes) + " are never stored as a program line");
    // A sequence may decode and still differ from the codes the calculator lists for that
    // instruction. Refusing it means that a listing read and written again keeps its codes.
    const std::string listed = codesText(listing(*op));
    if (listed != joined(codes)) fail("the keys " + joined(codes) + " are listed as " + listed);
    if (user && !canCarryUserFlag(*op)) {
        fail("the user mark \"u\" belongs only to STO or RCL of a matrix element or of (i) without arithmetic");
    }

    // The mnemonic, where one is given.
    if (at < all.size()) {
        // At least one code has been read by now, so at - 1 is valid. The rest is cut from the
        // line itself, which keeps the original spacing for the message.
        const std::string_view given = trimmed(line.substr(all[at - 1].end));
        const std::string own = mnemonic(*op);
        if (comparable(given) != comparable(own)) {
            fail("the mnemonic \"" + excerpt(given) + "\" does not match the keys " + listed + ", which are " + own);
        }
    }
    return {*op, user};
}

std::vector<ReadLine> readLines(std::string_view text) {
    std::vector<ReadLine> result;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would stick to the first word, and a header or line number there
    // would not be recognised.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    const std::string_view headerPrefix = kListingHeader.substr(0, kListingHeader.rfind(' '));
    int textLine = 0;
    while (!text.empty()) {
        ++textLine;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without a final line end, find gives npos: the last line is then everything left, and
        // emptying the text ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // isBlank does not cover the carriage return, so trimmed would leave it attached to the
        // last word.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string_view content = trimmed(line);
        if (content.empty()) continue;
        if (content.front() == '#') {
            // The prefix must end at a blank or at the end of the line, so a comment that merely
            // continues its last word is skipped as a comment. A header is checked wherever it
            // stands, not only on the first line.
            const bool header = content.starts_with(headerPrefix) &&
                                (content.size() == headerPrefix.size() || isBlank(content[headerPrefix.size()]));
            if (header) checkHeader(content, textLine);
            continue;
        }
        // The number comes from the instructions read so far, so skipped lines leave no gaps in
        // the numbering.
        const int number = static_cast<int>(result.size()) + 1;
        // Three digits number every line program memory can hold; a longer
        // listing is refused before its numbers wrap around.
        if (number > 999) {
            throw ListingError(textLine, "there is no program line " + std::to_string(number) +
                                             ": program memory holds at most " + std::to_string(kMaxProgramLines) +
                                             " lines");
        }
        result.push_back({readProgramLine(content, textLine, number), textLine});
    }
    return result;
}

} // namespace

std::vector<Calculator::Instruction> readListing(std::string_view text) {
    std::vector<Calculator::Instruction> program;
    for (const ReadLine& line : readLines(text)) program.push_back(line.instruction);
    return program;
}

void importListing(Calculator& calculator, std::string_view text) {
    // The whole text is read before the calculator is touched, so a fault in any line leaves it as
    // it was.
    const std::vector<ReadLine> lines = readLines(text);
    std::vector<Calculator::Instruction> program;
    program.reserve(lines.size());
    for (const ReadLine& line : lines) program.push_back(line.instruction);
    // The index returned refers to program, which was filled in the same order as lines, so it
    // also finds the text line to report.
    if (const auto full = replaceProgram(calculator, program)) {
        throw ListingError(lines[*full].textLine,
                           "program memory is full: the program up to this line needs more registers than are free");
    }
}

} // namespace vexor
