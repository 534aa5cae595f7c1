// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/program/TypedLine.h"

#include "engine/Decoder.h"
#include "engine/Listing.h"
#include "engine/OpRanges.h"
#include "persistence/Excerpt.h"
#include "persistence/ProgramListing.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

namespace vexor::program {

namespace {

// Turns typed text into one program instruction with the keys that store it, and tests whether a
// program can take it. Text is split into words; a mnemonic is looked up in a table made by
// decoding key sequences, while codes are taken as typed, and both forms end as a listing line for
// readListing. The result can then go to keysInMode, which finds keys that decode to the same
// instruction in a given mode, and to refusalToInsert, which tries the insertion on a copy. A
// ListingError caught on the way is returned as text.
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> result;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        const std::size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        // Blanks at the end of the text leave start at the end with nothing after it; the test
        // keeps that from becoming an empty word.
        if (i > start) result.emplace_back(text.substr(start, i - start));
    }
    return result;
}

// Joins the words from `from` on with single spaces in lower case, so "Sto   1" and "STO 1" both
// give "sto 1". The table's keys and the typed text must both pass through here, or lookups would
// miss.
std::string comparable(const std::vector<std::string>& all, std::size_t from) {
    std::string result;
    for (std::size_t i = from; i < all.size(); ++i) {
        if (!result.empty()) result += ' ';
        // The cast keeps bytes above 127 from reaching tolower as negative values, for which it is
        // undefined.
        for (char c : all[i]) result += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}

// Passes one or two digits, or a point and one digit: "44", "1" and ".3" do, "STO" and "123" do
// not. The answer decides whether readTypedLine takes the line as codes or as a mnemonic.
bool looksLikeCode(std::string_view word) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (word.size() == 2 && word[0] == '.') return digit(word[1]);
    return !word.empty() && word.size() <= 2 && std::all_of(word.begin(), word.end(), digit);
}

// Every storable instruction by its mnemonic (compared without case), found
// by decoding the key sequences the keyboard can make: the mnemonics are the
// listing's own, never written twice.
const std::map<std::string, Op>& instructionsByMnemonic() {
    // Built at the first call and kept, so the search through the key sequences is paid for once.
    static const std::map<std::string, Op> table = [] {
        std::map<std::string, Op> found;
        std::vector<std::vector<Key>> pending{{}};
        // Goes breadth first: each pass adds one key to the prefixes the decoder called
        // incomplete, so sequences of one to five keys are tried.
        for (int depth = 0; depth < 5 && !pending.empty(); ++depth) {
            std::vector<std::vector<Key>> longer;
            for (const std::vector<Key>& prefix : pending) {
                for (const KeyInfo& info : kKeyTable) {
                    if (info.key == Key::on) continue;
                    std::vector<Key> keys = prefix;
                    keys.push_back(info.key);
                    const Decoded decoded = decode(keys, false);
                    if (decoded.outcome == Decoded::Outcome::incomplete) longer.push_back(std::move(keys));
                    else if (decoded.outcome == Decoded::Outcome::complete && isProgrammable(decoded.op)) {
                        // emplace keeps an entry that is already there, so of several sequences
                        // with the same mnemonic the shortest, found in an earlier pass, supplies
                        // the instruction.
                        found.emplace(comparable(words(mnemonic(decoded.op)), 0), decoded.op);
                    }
                }
            }
            pending = std::move(longer);
        }
        return found;
    }();
    return table;
}

// The importer's reason without the "line N: " it puts before it.
std::string reasonOf(const ListingError& error) {
    const std::string what = error.what();
    const std::size_t colon = what.find(": ");
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

// The keys of the listed codes: "42" is the key with that code, "7" the
// digit key, ".3" the point and a digit.
std::vector<Key> keysOfListing(const Listing& codes) {
    std::vector<Key> keys;
    for (std::size_t i = 0; i < codes.count; ++i) {
        std::string_view code = codes.codes[i].text();
        // ".3" gives the point key here, and the remaining "3" is then looked up like a plain
        // digit.
        if (code.size() == 2 && code[0] == '.') {
            keys.push_back(Key::dot);
            code.remove_prefix(1);
        }
        const int value = std::stoi(std::string(code));
        for (const KeyInfo& info : kKeyTable) {
            if (info.key != Key::on && info.code == value) {
                keys.push_back(info.key);
                break;
            }
        }
    }
    return keys;
}

} // namespace

std::variant<TypedLine, std::string> readTypedLine(std::string_view text) {
    const std::vector<std::string> all = words(text);
    if (all.empty()) return std::string("type an instruction, as a mnemonic (STO 1) or as key codes (44 1)");
    std::size_t at = 0;
    std::string listingLine;
    if (all[0] == "u" || all[0] == "U") {
        listingLine = "u ";
        // After a lone "u" this is already past the last word, hence the bounds checks below.
        ++at;
    }
    if (at < all.size() && looksLikeCode(all[at])) {
        // A mnemonic typed after the codes goes along, so it is left to readListing to judge the
        // two together.
        for (std::size_t i = at; i < all.size(); ++i) listingLine += all[i] + ' ';
    } else {
        // The prefix key that starts an instruction is part of its codes, not
        // of its mnemonic.
        if (at < all.size() && (all[at] == "f" || all[at] == "g")) ++at;
        const auto& table = instructionsByMnemonic();
        const auto found = table.find(comparable(all, at));
        if (found == table.end()) return "there is no instruction \"" + excerpt(text) + "\"";
        // The typed words are replaced by the table's codes and mnemonic, so the reader gets a
        // line with codes in this case too, still behind the "u " if there was one.
        listingLine += codesText(listing(found->second)) + "  " + mnemonic(found->second);
    }
    try {
        const std::vector<Calculator::Instruction> read = readListing(listingLine);
        // front() below needs a line to be there, and a typed line stands for exactly one
        // instruction.
        if (read.size() != 1) return std::string("type one instruction");
        // The keys come from the instruction that was read, not from the typed words, so codes and
        // mnemonic lead to the same keys.
        return TypedLine{read.front(), keysOfListing(listing(read.front().op))};
    } catch (const ListingError& error) {
        return reasonOf(error);
    }
}

// Tries the listed keys first, then the same keys with a leading f taken off or, if there was
// none, put in front. Each candidate is decoded in the given mode, so no rule about which keys
// exchange is repeated here.
std::optional<std::vector<Key>> keysInMode(const TypedLine& line, bool userMode) {
    std::vector<std::vector<Key>> candidates{line.keys};
    if (!line.keys.empty() && line.keys.front() == Key::shiftF) {
        candidates.emplace_back(line.keys.begin() + 1, line.keys.end());
    } else {
        std::vector<Key> withF{Key::shiftF};
        withF.insert(withF.end(), line.keys.begin(), line.keys.end());
        candidates.push_back(std::move(withF));
    }
    for (const std::vector<Key>& keys : candidates) {
        const Decoded decoded = decode(keys, userMode);
        // A complete sequence is not enough: in the other mode the same keys may store a different
        // instruction.
        if (decoded.outcome == Decoded::Outcome::complete && decoded.op == line.instruction.op) return keys;
    }
    return std::nullopt;
}

std::string refusalToInsert(const Calculator& calculator, const Calculator::Instruction& line) {
    std::vector<Calculator::Instruction> program = calculator.program;
    // The clamp keeps the insertion point inside the program. With pc 0 the new line becomes the
    // first, with pc 3 it follows the third.
    const auto at = static_cast<std::size_t>(std::clamp(calculator.pc, 0, static_cast<int>(program.size())));
    program.insert(program.begin() + static_cast<std::ptrdiff_t>(at), line);
    // The importer's own memory check, on a copy.
    Calculator trial = calculator;
    try {
        // The whole program with the new line is written out and read back, so the answer rests on
        // the full result and not on the new line alone.
        importListing(trial, writeListing(program));
    } catch (const ListingError& error) {
        return reasonOf(error);
    }
    return {};
}

} // namespace vexor::program
