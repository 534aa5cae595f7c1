/*
 * Turns legend markup into pieces and styled runs in two separate scans. legendPieces cuts the
 * string at the glyph characters and leaves the delimiters in the text it hands on; legendRuns
 * reads those delimiters, and styledRun gives each run its font, size and shift. Both scans gather
 * characters in a pending string and flush it at every boundary. They share no state, so a style
 * does not carry across a glyph: "{a↑b}" becomes the texts "{a" and "b}" around an arrow, and the
 * b comes out plain.
 */
#include "ui/legends/LegendMarkup.h"

namespace vexor {

namespace {

constexpr char16_t kExchange = u'\u2277';
constexpr char16_t kArrowUp = u'\u2191';
constexpr char16_t kArrowDown = u'\u2193';
constexpr char16_t kRadical = u'\u221A';

// The weight reaches only plain and subscript runs; the serif styles have one fixed font each. At
// size 10 a superscript is 9.5 points raised by 3.4, a subscript 7.2 points lowered by 1.6.
TextRun styledRun(const Legend::Run& run, Legend::Weight weight, double size, double tracking) {
    switch (run.style) {
    case Legend::Style::variable: return {run.text, "TimesNewRomanPS-BoldItalicMT", 1.3 * size, 0, tracking};
    case Legend::Style::superscript:
        return {run.text, "TimesNewRomanPS-BoldItalicMT", 0.95 * size, 0.34 * size, tracking};
    case Legend::Style::subscript: return {run.text, legendSansFont(weight), 0.72 * size, -0.16 * size, tracking};
    case Legend::Style::registerName: return {run.text, "TimesNewRomanPSMT", 1.1 * size, 0, tracking};
    case Legend::Style::plain: break;
    }
    return {run.text, legendSansFont(weight), size, 0, tracking};
}

} // namespace

std::string_view legendSansFont(Legend::Weight weight) {
    switch (weight) {
    case Legend::Weight::medium: return "HelveticaNeue-Medium";
    case Legend::Weight::bold: return "Helvetica-Bold";
    case Legend::Weight::regular: break;
    }
    return "Helvetica";
}

std::vector<Legend::Run> legendRuns(const QString& markup) {
    std::vector<Legend::Run> runs;
    Legend::Style style = Legend::Style::plain;
    QString pending;
    // Stores the pending text under the current style, so each delimiter must flush before it
    // changes the style.
    const auto flush = [&] {
        if (!pending.isEmpty()) runs.push_back({pending, style});
        pending.clear();
    };
    for (QChar c : markup) {
        switch (c.unicode()) {
        case u'{':
            flush();
            style = Legend::Style::variable;
            break;
        case u'[':
            flush();
            style = Legend::Style::subscript;
            break;
        case u'<':
            flush();
            style = Legend::Style::superscript;
            break;
        case u'}':
        case u']':
        case u'>':
            flush();
            style = Legend::Style::plain;
            break;
        case u'|':
            flush();
            // One character both opens and closes, so the current style decides. In "{x|y" the bar
            // ends the variable x and starts the register name y.
            style = style == Legend::Style::registerName ? Legend::Style::plain : Legend::Style::registerName;
            break;
        default: pending += c; break;
        }
    }
    // Text after the last delimiter is still pending here and would be lost without this.
    flush();
    return runs;
}

AttributedText legendAttributedText(const QString& markup, Legend::Weight weight, double size, double tracking) {
    AttributedText text;
    for (const Legend::Run& run : legendRuns(markup)) text.runs.push_back(styledRun(run, weight, size, tracking));
    return text;
}

std::vector<LegendPiece::Piece> legendPieces(const QString& markup) {
    std::vector<LegendPiece::Piece> pieces;
    QString pending;
    const auto flush = [&] {
        if (!pending.isEmpty()) pieces.emplace_back(LegendPiece::Text{pending});
        pending.clear();
    };
    for (qsizetype i = 0; i < markup.size(); ++i) {
        const char16_t c = markup[i].unicode();
        if (c == kExchange) {
            flush();
            pieces.emplace_back(LegendPiece::Exchange{});
        } else if (c == kArrowUp || c == kArrowDown) {
            flush();
            pieces.emplace_back(LegendPiece::Arrow{c == kArrowUp});
        } else if (c == kRadical) {
            flush();
            // The search starts past the opening brace. For "√{x}" with i = 0, close is 3 and
            // mid(1, 3) yields "{x}", braces kept so that legendRuns styles the radicand. With no
            // closing brace the radicand is empty and the "{" is scanned next as ordinary text.
            const qsizetype close = i + 1 < markup.size() && markup[i + 1] == u'{' ? markup.indexOf(u'}', i + 2) : -1;
            if (close >= 0) {
                pieces.emplace_back(LegendPiece::Radical{markup.mid(i + 1, close - i)});
                // Stops on the closing brace; the loop's own increment steps past it.
                i = close;
            } else {
                pieces.emplace_back(LegendPiece::Radical{QString()});
            }
        } else {
            pending += markup[i];
        }
    }
    flush();
    return pieces;
}

} // namespace vexor
