// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/tape/TapeExport.h"

#include <ctime>

namespace vexor {

namespace {

// Writes the tape as plain text or as CSV. The text form takes the rows in the order the caller
// gives and skips those past the end; the CSV form covers the whole tape under a header row. Its
// fields are all quoted here, with inner quotes doubled.
std::string csvField(const std::string& value) {
    std::string out = "\"";
    for (const char c : value) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

// Spreadsheets may take a cell that starts with one of these signs as a formula. An apostrophe in
// front keeps it text: "+" becomes "'+".
std::string inertText(const std::string& value) {
    if (value.empty()) return value;
    const char first = value.front();
    const bool formulaLike =
        first == '=' || first == '+' || first == '-' || first == '@' || static_cast<unsigned char>(first) < 0x20;
    return formulaLike ? "'" + value : value;
}

std::string isoTime(std::int64_t milliseconds) {
    // The division drops the fraction: 1500 gives second 1, written as 1970-01-01T00:00:01Z.
    const std::time_t seconds = static_cast<std::time_t>(milliseconds / 1000);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

} // namespace

std::string tapeAsText(const Tape& tape, const std::vector<std::size_t>& rows) {
    std::string text;
    for (const std::size_t row : rows) {
        if (row < tape.size()) text += tapeText(tape.line(row)) + '\n';
    }
    return text;
}

std::string tapeAsCsv(const Tape& tape) {
    std::string csv = "time,instruction,x,full x\r\n";
    for (std::size_t i = 0; i < tape.size(); ++i) {
        const TapeLine& line = tape.line(i);
        csv += csvField(isoTime(line.time)) + ',' + csvField(inertText(instructionWithSteps(line))) + ',' +
               csvField(line.x) + ',' + csvField(line.fullX) + "\r\n";
    }
    return csv;
}

} // namespace vexor
