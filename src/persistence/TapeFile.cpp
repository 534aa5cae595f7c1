// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/TapeFile.h"

#include "persistence/StateCodec.h"

#include <nlohmann/json.hpp>

namespace vexor {

namespace {

using nlohmann::json;

// Written by encodeTape and demanded exactly by decodeTape, so raising it makes tapes saved under
// the old number unreadable.
constexpr int kVersion = 1;

// Finds a required field of one tape line. A missing field and one of the wrong type give the same
// message. The index is zero-based and shown from 1. The result refers into the parsed document
// and lives only as long as it does.
const json& member(const json& object, const char* name, json::value_t kind, std::size_t line) {
    const auto found = object.find(name);
    // The parser stores non-negative integers as unsigned, so asking for number_integer must
    // accept both kinds. Asking for number_unsigned refuses negatives, and a fraction such as 3.0
    // fits neither.
    const bool matches =
        found != object.end() &&
        (found->type() == kind || (kind == json::value_t::number_integer && found->is_number_unsigned()));
    if (!matches) {
        throw TapeDecodingError("line " + std::to_string(line + 1) + " has no proper \"" + name + "\"");
    }
    return *found;
}

} // namespace

std::string encodeTape(const Tape::Saved& tape) {
    json lines = json::array();
    for (const Tape::Record& record : tape.records) {
        // Keys are stored by name, which keyNamed turns back on reading, so a renamed key makes
        // older tapes fail to decode.
        json keys = json::array();
        for (const Key key : record.keys) keys.push_back(std::string(keyName(key)));
        json line = {
            {"kind", record.line.kind == TapeLine::Kind::marker ? "marker" : "operation"},
            {"instruction", record.line.instruction},
            {"x", record.line.x},
            {"fullX", record.line.fullX},
            {"time", record.line.time},
            {"steps", record.line.programSteps},
            {"programMode", record.line.programMode},
            {"hasState", record.hasState},
            {"keys", std::move(keys)},
        };
        // The encoded state is parsed again so that it nests as JSON and not as a quoted string; a
        // line without a copy gets null.
        line["state"] = record.copy ? json::parse(encodeState(*record.copy)) : json(nullptr);
        lines.push_back(std::move(line));
    }
    const json document = {{"version", kVersion}, {"first", tape.first}, {"lines", std::move(lines)}};
    // Compact output. Bytes that are not valid UTF-8 become replacement characters, where the
    // default handler would throw and lose the whole tape.
    return document.dump(-1, ' ', false, json::error_handler_t::replace);
}

Tape::Saved decodeTape(std::string_view text) {
    json document;
    try {
        document = json::parse(text);
    } catch (const json::exception&) {
        throw TapeDecodingError("it is not a tape document (its text does not read as JSON)");
    }
    if (!document.is_object()) throw TapeDecodingError("it is not a tape document");
    const auto version = document.find("version");
    if (version == document.end() || !version->is_number_integer()) throw TapeDecodingError("it has no version");
    // Older and newer numbers are refused alike; nothing is converted.
    if (*version != kVersion) throw TapeDecodingError("it was written by another version of Vexor");
    const auto first = document.find("first");
    const auto lines = document.find("lines");
    if (first == document.end() || !first->is_number_unsigned() || lines == document.end() || !lines->is_array()) {
        throw TapeDecodingError("it is not a tape document");
    }
    // Filled locally and returned only at the end, so one bad line refuses the whole document and
    // no partial tape gets out.
    Tape::Saved tape;
    tape.first = first->get<std::size_t>();
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const json& line = (*lines)[i];
        if (!line.is_object()) throw TapeDecodingError("line " + std::to_string(i + 1) + " is not a line");
        Tape::Record record;
        const std::string kind = member(line, "kind", json::value_t::string, i).get<std::string>();
        // Without this test the conditional below would read any unknown word as an operation.
        if (kind != "marker" && kind != "operation") {
            throw TapeDecodingError("line " + std::to_string(i + 1) + " is of no known kind");
        }
        record.line.kind = kind == "marker" ? TapeLine::Kind::marker : TapeLine::Kind::operation;
        record.line.instruction = member(line, "instruction", json::value_t::string, i).get<std::string>();
        record.line.x = member(line, "x", json::value_t::string, i).get<std::string>();
        record.line.fullX = member(line, "fullX", json::value_t::string, i).get<std::string>();
        // May be negative, unlike the step count that follows.
        record.line.time = member(line, "time", json::value_t::number_integer, i).get<std::int64_t>();
        const json& steps = member(line, "steps", json::value_t::number_unsigned, i);
        record.line.programSteps = steps.get<std::uint64_t>();
        record.line.programMode = member(line, "programMode", json::value_t::boolean, i).get<bool>();
        record.hasState = member(line, "hasState", json::value_t::boolean, i).get<bool>();
        for (const json& name : member(line, "keys", json::value_t::array, i)) {
            // An entry that is not a string becomes an empty result, and so meets the same refusal
            // as an unknown name.
            const std::optional<Key> key = name.is_string() ? keyNamed(name.get<std::string>()) : std::nullopt;
            if (!key) throw TapeDecodingError("line " + std::to_string(i + 1) + " names a key there is none of");
            record.keys.push_back(*key);
        }
        const auto state = line.find("state");
        // A missing state and a null one both leave the copy empty.
        if (state != line.end() && !state->is_null()) {
            try {
                // decodeState takes text, so the nested object is written out again first. Its
                // error is turned into a tape error that tells which line it came from.
                record.copy = std::make_shared<const Calculator>(decodeState(state->dump()));
            } catch (const StateDecodingError& e) {
                throw TapeDecodingError("the calculator kept with line " + std::to_string(i + 1) +
                                        " cannot be read: " + plainReason(e));
            }
        }
        tape.records.push_back(std::move(record));
    }
    return tape;
}

} // namespace vexor
