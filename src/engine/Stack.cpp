#include "engine/Stack.h"

#include "engine/Engine.h"
#include "engine/FunctionRules.h"
#include "engine/Owners.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vexor {

namespace {

// The point is not counted, so 3.141592653 already has the full ten digits.
int mantissaDigits(const std::string& mantissa) noexcept {
    return static_cast<int>(
        std::count_if(mantissa.begin(), mantissa.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

bool mantissaIsZero(const std::string& mantissa) noexcept {
    return std::all_of(mantissa.begin(), mantissa.end(), [](char c) { return c == '0' || c == '.'; });
}

bool hasNonZeroDigit(const std::string& mantissa) noexcept {
    return std::any_of(mantissa.begin(), mantissa.end(), [](char c) { return c >= '1' && c <= '9'; });
}

// A new entry begins by pushing a zero, so that the keyed number takes its
// place in X under the push rule.
void startEntry(Calculator& c) {
    // The stack moves only here; later commits rewrite X alone, so keying more digits does not
    // lift it again.
    push(c, Value(DecimalFloat::zero()), DecimalFloat::zero());
    c.entry.mantissa.clear();
    c.entry.negative = false;
    c.entry.exponent.reset();
    c.entry.exponentNegative = false;
    c.entering = true;
}

} // namespace

void push(Calculator& c, const Value& value, const DecimalFloat& imaginary) {
    // Copies first: the value may be one of the stack levels about to move.
    const Value v = value;
    const DecimalFloat i = imaginary;
    // Levels move from the top down so that none is overwritten before it is copied; the old T is
    // lost.
    if (c.liftEnabled) {
        c.t = std::move(c.z);
        c.z = std::move(c.y);
        c.y = std::move(c.x);
        c.ti = c.zi;
        c.zi = c.yi;
        c.yi = c.xi;
        c.xi = i;
    } else if (!c.keepsImaginary) {
        c.xi = i;
    }
    c.x = v;
    c.liftEnabled = true;
    c.keepsImaginary = false;
}

void commitEntry(Calculator& c) {
    const DecimalFloat::Rounded rounded = decimalValue(c.entry);
    const bool zero = rounded.value.isZero();
    if (zero) c.entry.negative = false;
    if (rounded.overflow) setOverflowFlag(c, true);
    c.x = Value(rounded.value);
    c.liftEnabled = true;
    // A number too large for the calculator, or one that an exponent made
    // vanish, ends the entry: the next digit starts a new number.
    const bool underflow = zero && c.entry.exponent && hasNonZeroDigit(c.entry.mantissa);
    if (rounded.overflow || underflow) c.entering = false;
}

void enterDigit(Calculator& c, int digit) {
    const char d = static_cast<char>('0' + digit);
    if (!c.entering) {
        startEntry(c);
    } else if (c.entry.exponent) {
        // Exponent digits scroll through the two places.
        std::string& exponent = *c.entry.exponent;
        // Keying 1, 2, 3 after 00 gives 01, 12 and then 23.
        exponent = std::string{exponent.empty() ? '0' : exponent.back(), d};
        commitEntry(c);
        return;
    } else if (mantissaDigits(c.entry.mantissa) >= 10) {
        return;
    }
    c.entry.mantissa.push_back(d);
    commitEntry(c);
}

void enterPoint(Calculator& c) {
    if (!c.entering) startEntry(c);
    if (c.entry.exponent || c.entry.mantissa.find('.') != std::string::npos) return;
    // The leading zero keeps a digit before the point, and it counts toward the ten digits.
    if (c.entry.mantissa.empty()) c.entry.mantissa = "0.";
    else c.entry.mantissa.push_back('.');
    commitEntry(c);
}

void enterExponent(Calculator& c) {
    if (!c.entering) {
        startEntry(c);
        c.entry.mantissa = "1";
        c.entry.exponent = "00";
        commitEntry(c);
        return;
    }
    if (c.entry.exponent) return;
    // A zero mantissa, including 0.00, becomes 1, so that the exponent has something to scale.
    if (mantissaIsZero(c.entry.mantissa)) {
        c.entry.mantissa = "1";
    } else {
        const std::size_t point = c.entry.mantissa.find('.');
        const std::size_t integerPart = point == std::string::npos ? c.entry.mantissa.size() : point;
        // More than seven integer digits leave no room for the exponent.
        if (std::max<std::size_t>(integerPart, 1) > 7) return;
    }
    c.entry.exponent = "00";
    commitEntry(c);
}

bool changeSign(Calculator& c) {
    if (c.entering) {
        if (c.entry.exponent) {
            // Once an exponent is present the sign key acts on it alone, even at 00, and the
            // mantissa's sign can no longer change.
            c.entry.exponentNegative = !c.entry.exponentNegative;
        } else if (!decimalValue(c.entry).value.isZero()) {
            // A zero entry cannot be made negative.
            c.entry.negative = !c.entry.negative;
        }
        commitEntry(c);
        return true;
    }
    if (!c.x.isNumber()) {
        negateMatrixInX(c);
        return true;
    }
    const DecimalFloat& x = *c.x.number();
    // This is the one case that returns false: zero in X outside an entry, with nothing changed.
    if (x.isZero()) return false;
    c.x = Value(x.negated());
    return true;
}

void backspace(Calculator& c) {
    if (isOverflowFlagSet(c)) {
        // The first back-arrow only stops the overflow blinking.
        setOverflowFlag(c, false);
        return;
    }
    if (c.entering) {
        if (c.entry.exponent) {
            std::string& exponent = *c.entry.exponent;
            if (exponent == "00") {
                if (c.entry.exponentNegative) c.entry.exponentNegative = false;
                else c.entry.exponent.reset();
            } else {
                exponent = std::string{'0', exponent.empty() ? '0' : exponent.front()};
            }
        } else if (!c.entry.mantissa.empty()) {
            c.entry.mantissa.pop_back();
        }
        if (!c.entry.mantissa.empty()) {
            commitEntry(c);
            return;
        }
    }
    // Nothing left to edit: the back-arrow clears X as CLx does.
    c.entering = false;
    c.x = Value(DecimalFloat::zero());
    c.liftEnabled = false;
    c.keepsImaginary = true;
}

void enter(Calculator& c) {
    liftUnconditionally(c);
    // The next push overwrites X instead of raising it, and replaces its imaginary part too,
    // unlike after clearX.
    c.liftEnabled = false;
    c.keepsImaginary = false;
}

void clearX(Calculator& c) {
    c.x = Value(DecimalFloat::zero());
    // The next push replaces this zero without moving the stack, so only the real part of X
    // changes.
    c.liftEnabled = false;
    c.keepsImaginary = true;
}

namespace {

// Turns the four stack levels by `places` (1 down, 3 up): level i takes the
// value of level i + places, counting round from T back to X.
template <class Level>
void turnStack(const std::array<Level*, 4>& levels, std::size_t places) {
    std::array<Level, 4> old{std::move(*levels[0]), std::move(*levels[1]), std::move(*levels[2]),
                             std::move(*levels[3])};
    for (std::size_t i = 0; i < levels.size(); ++i) *levels[i] = std::move(old[(i + places) % levels.size()]);
}

void roll(Calculator& c, std::size_t places) {
    turnStack<Value>({&c.x, &c.y, &c.z, &c.t}, places);
    turnStack<DecimalFloat>({&c.xi, &c.yi, &c.zi, &c.ti}, places);
}

} // namespace

void rollDown(Calculator& c) { roll(c, 1); }

void rollUp(Calculator& c) { roll(c, 3); }

void swapXY(Calculator& c) {
    std::swap(c.x, c.y);
    std::swap(c.xi, c.yi);
}

void recallLastX(Calculator& c) { push(c, c.lastX, c.lastXi); }

void setDisplayFormat(Calculator& c, DecimalFloat::Format format, std::optional<int> places) {
    int newPlaces = 0;
    if (places) {
        newPlaces = std::clamp(*places, 0, 9);
    } else {
        const DecimalFloat* i = c.indexRegister.number();
        if (i == nullptr) throw Calculator::CalcError(ErrorCode::improperMatrixUse);
        if (i->negative) {
            newPlaces = 0;
        } else {
            const std::optional<std::int64_t> whole = DecimalFloat::integerMagnitude(*i);
            newPlaces = (!whole || *whole >= 9) ? 9 : static_cast<int>(*whole);
        }
    }
    // Both fields are set only after the descriptor check, so an error leaves the old format in
    // force.
    c.format = format;
    c.places = newPlaces;
}

} // namespace vexor
