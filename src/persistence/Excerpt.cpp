// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/Excerpt.h"

#include <cstdint>
#include <cstdio>
#include <limits>

namespace vexor {

namespace {

void appendHexByte(std::string& out, unsigned char byte) {
    char text[5];
    std::snprintf(text, sizeof text, "\\x%02X", byte);
    out += text;
}

// The length of the valid UTF-8 sequence at the start of `text` and its code
// point, or 0 when the first byte does not begin one (overlong forms,
// surrogates and values past U+10FFFF are not valid).
std::size_t utf8Sequence(std::string_view text, char32_t& point) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        value = (value << 6) | (byte(i) & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    point = value;
    return length;
}

bool invisible(char32_t c) {
    return (c >= 0x80 && c <= 0x9F) || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF || c == 0x00AD;
}

std::string escaped(std::string_view text, std::size_t limit) {
    std::string out;
    std::size_t characters = 0;
    while (!text.empty()) {
        if (characters == limit) {
            out += "\u2026";
            break;
        }
        ++characters;
        const auto lead = static_cast<unsigned char>(text.front());
        if (lead < 0x80) {
            switch (lead) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default:
                if (lead < 0x20 || lead == 0x7F) appendHexByte(out, lead);
                else out += static_cast<char>(lead);
            }
            text.remove_prefix(1);
            continue;
        }
        char32_t point = 0;
        const std::size_t length = utf8Sequence(text, point);
        if (length == 0) {
            appendHexByte(out, lead);
            text.remove_prefix(1);
        } else if (invisible(point)) {
            char code[16];
            std::snprintf(code, sizeof code, "\\u{%04X}", static_cast<unsigned>(point));
            out += code;
            text.remove_prefix(length);
        } else {
            out += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    return out;
}

} // namespace

std::string excerpt(std::string_view text, std::size_t limit) { return escaped(text, limit); }

std::string printable(std::string_view text) { return escaped(text, std::numeric_limits<std::size_t>::max()); }

} // namespace vexor
