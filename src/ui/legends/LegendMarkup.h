#pragma once

#include "ui/drawing/AttributedText.h"

#include <QString>

#include <string_view>
#include <variant>
#include <vector>

namespace vexor {

// The legend markup of the keyboard. Plain characters are sans-serif text;
// "{…}" is a variable (bold italic serif, 1.3 × size), "<…>" a superscript
// (bold italic serif, 0.95 × size, raised 0.34 × size), "[…]" a subscript
// (sans-serif, 0.72 × size, lowered 0.16 × size) and "|…|" a register name
// (upright serif, 1.1 × size). Delimiters are never drawn and do not nest:
// an opener ends the current run and starts its own style, any closer
// returns to plain text whatever opened the run, and an unclosed opener
// styles the rest of the string.
struct Legend {
    enum class Weight { regular, medium, bold };
    enum class Style { plain, variable, superscript, subscript, registerName };

    // A stretch of markup text in one style, delimiters removed.
    struct Run {
        QString text;
        Style style;
        friend bool operator==(const Run&, const Run&) = default;
    };

    Legend() = delete;
};

// The sans-serif font of a weight: "Helvetica", "HelveticaNeue-Medium" or
// "Helvetica-Bold".
std::string_view legendSansFont(Legend::Weight weight);

// The styled runs of markup text, in order; empty runs are never produced
// (so an empty markup gives no runs).
std::vector<Legend::Run> legendRuns(const QString& markup);

// The legend text builder: the markup set as one line of styled runs at
// `size` points, every run with the extra spacing `tracking`. The glyph
// characters √, ↑, ↓ and ≷ are ordinary characters here.
AttributedText legendAttributedText(const QString& markup, Legend::Weight weight, double size, double tracking);

// The pieces a legend is drawn from: text, and the vector glyphs that take
// the place of the radical, the arrows and the exchange sign.
struct LegendPiece {
    struct Text {
        QString markup;
        friend bool operator==(const Text&, const Text&) = default;
    };
    struct Arrow {
        bool up;
        friend bool operator==(const Arrow&, const Arrow&) = default;
    };
    // A radical over its radicand, itself markup ("{x}" in √{x}); empty when
    // the √ is not followed by a braced variable.
    struct Radical {
        QString radicand;
        friend bool operator==(const Radical&, const Radical&) = default;
    };
    struct Exchange {
        friend bool operator==(const Exchange&, const Exchange&) = default;
    };
    using Piece = std::variant<Text, Arrow, Radical, Exchange>;

    LegendPiece() = delete;
};

// Splits markup into pieces: "≷" becomes Exchange, "↑" and "↓" Arrows, "√"
// a Radical taking the following "{…}" (through the first "}") as its
// radicand when there is one; everything between is Text. "→" and every
// other character stay text. Empty text pieces are never produced.
std::vector<LegendPiece::Piece> legendPieces(const QString& markup);

} // namespace vexor
