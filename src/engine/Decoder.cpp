#include "engine/Decoder.h"

#include "engine/Fn.h"

#include <optional>

namespace vexor {

namespace {

// True for the key whose gold legend names this register (I or (i)).
constexpr bool names(Key key, KeyOperand operand) noexcept { return keyInfo(key).operand == operand; }

std::optional<Trig> trigValue(Key key) noexcept {
    switch (key) {
    case Key::sin: return Trig::sin;
    case Key::cos: return Trig::cos;
    case Key::tan: return Trig::tan;
    default: return std::nullopt;
    }
}

std::optional<Arithmetic> arithmeticValue(Key key) noexcept {
    switch (key) {
    case Key::add: return Arithmetic::add;
    case Key::subtract: return Arithmetic::subtract;
    case Key::multiply: return Arithmetic::multiply;
    case Key::divide: return Arithmetic::divide;
    default: return std::nullopt;
    }
}

// Reads the keys after the first one. Every grammar ends as incomplete when
// the keys run out, as invalid at the first key no rule accepts, and as
// complete only when no key is left over.
class Reader {
public:
    explicit Reader(std::span<const Key> keys) noexcept : keys_(keys) {}

    bool atEnd() const noexcept { return next_ >= keys_.size(); }
    // Reads without a bounds check, so atEnd() must have been false just before the call.
    Key take() noexcept { return keys_[next_++]; }

    // Call this only once the operand's last key has been taken: a key left over makes the result
    // invalid and drops op.
    Decoded finish(Op op) const noexcept { return atEnd() ? Decoded::complete(std::move(op)) : Decoded::invalid(); }

private:
    std::span<const Key> keys_;
    std::size_t next_ = 0;
};

// shift is the meaning to look up, not always the prefix pressed: gold passes Shift::none for a
// letter key in user mode.
Decoded functionOf(Reader& in, Shift shift, Key key) {
    if (auto fn = fnForKey(shift, key)) return in.finish(Op::Fn{*fn});
    return Decoded::invalid();
}

// Grammar A and B: a digit, a letter, or "." and a digit; A (GTO, GSB) also
// takes I, meaning the label number comes from the index register.
template <class Make>
Decoded labelOperand(Reader& in, bool acceptsIndex, Make make) {
    if (in.atEnd()) return Decoded::incomplete();
    const Key key = in.take();
    if (auto d = digitValue(key)) return in.finish(make(std::optional<int>(*d)));
    if (auto l = letterValue(key)) return in.finish(make(std::optional<int>(20 + *l)));
    if (names(key, KeyOperand::index) && acceptsIndex) return in.finish(make(std::optional<int>()));
    if (key == Key::dot) {
        if (in.atEnd()) return Decoded::incomplete();
        if (auto d = digitValue(in.take())) return in.finish(make(std::optional<int>(10 + *d)));
    }
    return Decoded::invalid();
}

// GTO CHS followed by exactly three digits: a program line, leading zeros allowed.
Decoded lineOperand(Reader& in) {
    int line = 0;
    for (int i = 0; i < 3; ++i) {
        if (in.atEnd()) return Decoded::incomplete();
        auto d = digitValue(in.take());
        if (!d) return Decoded::invalid();
        // Keys 0, 4, 2 take line through 0, 4 and 42, so the result lies in 0-999. Whether the
        // program is that long is not known here; it is checked when the operation is carried out.
        line = line * 10 + *d;
    }
    return in.finish(Op::GotoLine{line});
}

// Grammar C: the register operand.
template <class Make>
Decoded registerOperand(Reader& in, Make make) {
    if (in.atEnd()) return Decoded::incomplete();
    const Key key = in.take();
    if (auto d = digitValue(key)) return in.finish(make(Register::Direct{*d}));
    if (auto l = letterValue(key)) return in.finish(make(Register::Matrix{*l}));
    if (names(key, KeyOperand::index)) return in.finish(make(Register::Index{}));
    if (names(key, KeyOperand::indirect)) return in.finish(make(Register::Indirect{}));
    if (key == Key::dot) {
        if (in.atEnd()) return Decoded::incomplete();
        if (auto d = digitValue(in.take())) return in.finish(make(Register::Direct{10 + *d}));
    }
    return Decoded::invalid();
}

// A digit operand (flags, tests, MATRIX, display places), optionally I.
template <class Make>
Decoded digitOperand(Reader& in, bool acceptsIndex, Make make) {
    if (in.atEnd()) return Decoded::incomplete();
    const Key key = in.take();
    if (auto d = digitValue(key)) return in.finish(make(std::optional<int>(*d)));
    if (names(key, KeyOperand::index) && acceptsIndex) return in.finish(make(std::optional<int>()));
    return Decoded::invalid();
}

template <class Make>
Decoded letterOperand(Reader& in, Make make) {
    if (in.atEnd()) return Decoded::incomplete();
    if (auto l = letterValue(in.take())) return in.finish(make(*l));
    return Decoded::invalid();
}

// A DIM or RCL DIM operand: a letter, I, or (i) for the register file.
template <class Make>
Decoded dimensionOperand(Reader& in, Make make) {
    if (in.atEnd()) return Decoded::incomplete();
    const Key key = in.take();
    if (auto l = letterValue(key)) return in.finish(make(Dimension::Matrix{*l}));
    if (names(key, KeyOperand::index)) return in.finish(make(Dimension::Index{}));
    if (names(key, KeyOperand::indirect)) return in.finish(make(Dimension::Registers{}));
    return Decoded::invalid();
}

template <class Make>
Decoded trigOperand(Reader& in, Make make) {
    if (in.atEnd()) return Decoded::incomplete();
    if (auto t = trigValue(in.take())) return in.finish(make(*t));
    return Decoded::invalid();
}

// Grammar D, after STO (`store`) or RCL.
Decoded storage(Reader& in, bool store) {
    if (in.atEnd()) return Decoded::incomplete();
    const Key key = in.take();
    auto plain = [store](Register reg) -> Op {
        if (store) return Op::Sto{reg, std::nullopt};
        return Op::Rcl{reg, std::nullopt};
    };
    if (auto a = arithmeticValue(key)) {
        return registerOperand(in, [store, a](Register reg) -> Op {
            if (store) return Op::Sto{reg, a};
            return Op::Rcl{reg, a};
        });
    }
    switch (key) {
    case Key::chs:
        return letterOperand(in, [store](int m) -> Op {
            if (store) return Op::StoMatrix{m};
            return Op::RclMatrix{m};
        });
    case Key::shiftG: {
        if (in.atEnd()) return Decoded::incomplete();
        const Key operand = in.take();
        std::optional<int> matrix;
        if (auto l = letterValue(operand)) matrix = *l;
        else if (!names(operand, KeyOperand::indirect)) return Decoded::invalid();
        if (store) return in.finish(Op::StoElement{matrix});
        return in.finish(Op::RclElement{matrix});
    }
    case Key::eex:
        if (store) return in.finish(Op::StoResult{});
        return in.finish(Op::RclResult{});
    case Key::enter:
        if (store) return in.finish(Op::StoRandom{});
        return in.finish(Op::RclRandom{});
    case Key::sigmaPlus:
        if (store) return Decoded::invalid();
        return in.finish(Op::RclSigma{});
    case Key::sin:
        if (store) return Decoded::invalid();
        return dimensionOperand(in, [](Dimension d) -> Op { return Op::RclDim{d}; });
    default: break;
    }
    // Every other key is read afresh as a register operand.
    if (auto d = digitValue(key)) return in.finish(plain(Register::Direct{*d}));
    if (auto l = letterValue(key)) return in.finish(plain(Register::Matrix{*l}));
    if (names(key, KeyOperand::index)) return in.finish(plain(Register::Index{}));
    if (names(key, KeyOperand::indirect)) return in.finish(plain(Register::Indirect{}));
    if (key == Key::dot) {
        if (in.atEnd()) return Decoded::incomplete();
        if (auto d = digitValue(in.take())) return in.finish(plain(Register::Direct{10 + *d}));
    }
    return Decoded::invalid();
}

// The caller passes only d7, d8 or d9, so the final return stands for d7.
DecimalFloat::Format formatOfKey(Key key) noexcept {
    if (key == Key::d8) return DecimalFloat::Format::sci;
    if (key == Key::d9) return DecimalFloat::Format::eng;
    return DecimalFloat::Format::fix;
}

Decoded gold(Reader& in, bool userMode) {
    if (in.atEnd()) return Decoded::incomplete();
    const Key key = in.take();
    // The letters are tested before the switch, so none of the five can be given a case of its own
    // below. With user mode off, f then sqrt becomes Gsb 20.
    if (auto l = letterValue(key)) {
        // User mode exchanges the letter keys' plain and gold meanings.
        if (userMode) return functionOf(in, Shift::none, key);
        return in.finish(Op::Gsb{20 + *l});
    }
    switch (key) {
    // acceptsIndex is false, so d holds a digit whenever this lambda runs and can be dereferenced.
    case Key::chs: return digitOperand(in, false, [](std::optional<int> d) -> Op { return Op::Matrix{*d}; });
    case Key::d7:
    case Key::d8:
    case Key::d9: {
        const DecimalFloat::Format format = formatOfKey(key);
        // An empty d is passed on as it is and means that the number of places comes from I.
        return digitOperand(in, true, [format](std::optional<int> d) -> Op { return Op::Display{format, d}; });
    }
    case Key::divide: return labelOperand(in, false, [](std::optional<int> l) -> Op { return Op::Solve{*l}; });
    case Key::sst: return labelOperand(in, false, [](std::optional<int> l) -> Op { return Op::Label{*l}; });
    case Key::multiply: return labelOperand(in, false, [](std::optional<int> l) -> Op { return Op::Integrate{*l}; });
    case Key::gto: return trigOperand(in, [](Trig t) -> Op { return Op::Hyperbolic{t}; });
    case Key::sin: return dimensionOperand(in, [](Dimension d) -> Op { return Op::Dim{d}; });
    case Key::cos: return in.finish(Op::Imaginary{});
    case Key::eex: return letterOperand(in, [](int m) -> Op { return Op::Result{m}; });
    case Key::d4: return registerOperand(in, [](Register r) -> Op { return Op::Exchange{r}; });
    case Key::d5: return registerOperand(in, [](Register r) -> Op { return Op::Dse{r}; });
    case Key::d6: return registerOperand(in, [](Register r) -> Op { return Op::Isg{r}; });
    case Key::rollDown: return in.finish(Op::ClearProgram{});
    case Key::bsp: return in.finish(Op::ClearPrefix{});
    case Key::rcl: return in.finish(Op::User{});
    // Only keys without a case above get this far; a table entry under f for one of the others
    // would never be looked up from here.
    default: return functionOf(in, Shift::f, key);
    }
}

// Takes no user-mode argument: after g the letter keys fall to the default branch and mean the
// same in either mode.
Decoded blue(Reader& in) {
    if (in.atEnd()) return Decoded::incomplete();
    const Key key = in.take();
    switch (key) {
    case Key::sst: return in.finish(Op::Bst{});
    case Key::gto: return trigOperand(in, [](Trig t) -> Op { return Op::InverseHyperbolic{t}; });
    case Key::d4: return digitOperand(in, true, [](std::optional<int> n) -> Op { return Op::SetFlag{n}; });
    case Key::d5: return digitOperand(in, true, [](std::optional<int> n) -> Op { return Op::ClearFlag{n}; });
    case Key::d6: return digitOperand(in, true, [](std::optional<int> n) -> Op { return Op::TestFlag{n}; });
    case Key::subtract: return digitOperand(in, false, [](std::optional<int> n) -> Op { return Op::Test{*n}; });
    case Key::rs: return in.finish(Op::ProgramMode{});
    case Key::bsp: return in.finish(Op::Clx{});
    case Key::rcl: return in.finish(Op::Memory{});
    default: return functionOf(in, Shift::g, key);
    }
}

} // namespace

Decoded decode(std::span<const Key> keys, bool userMode) noexcept {
    // Has to come before the first take(), which would otherwise read past the end of an empty
    // span.
    if (keys.empty()) return Decoded::invalid();
    Reader in(keys);
    const Key first = in.take();
    if (auto d = digitValue(first)) return in.finish(Op::Digit{*d});
    if (auto l = letterValue(first)) {
        // User mode changes a letter as first key or after f only. After STO, for example, sqrt
        // still names matrix 0, because storage is not told the mode.
        if (userMode) return in.finish(Op::Gsb{20 + *l});
        return functionOf(in, Shift::none, first);
    }
    switch (first) {
    case Key::dot: return in.finish(Op::Dot{});
    case Key::eex: return in.finish(Op::Eex{});
    case Key::chs: return in.finish(Op::Chs{});
    case Key::enter: return in.finish(Op::Enter{});
    case Key::bsp: return in.finish(Op::Backspace{});
    case Key::sst: return in.finish(Op::Sst{});
    case Key::gto:
        // keys[1] is in range because atEnd() was false after one key was taken. The key is looked
        // at without being taken, so any other key is still there for labelOperand, and GTO alone
        // comes back from it as incomplete.
        if (!in.atEnd() && keys[1] == Key::chs) {
            in.take();
            return lineOperand(in);
        }
        return labelOperand(in, true, [](std::optional<int> l) -> Op { return Op::Gto{l}; });
    case Key::gsb: return labelOperand(in, true, [](std::optional<int> l) -> Op { return Op::Gsb{l}; });
    case Key::sto: return storage(in, true);
    case Key::rcl: return storage(in, false);
    case Key::shiftF: return gold(in, userMode);
    case Key::shiftG: return blue(in);
    case Key::on: return Decoded::invalid();
    default: return functionOf(in, Shift::none, first);
    }
}

} // namespace vexor
