#include "engine/Decoder.h"
#include "engine/Engine.h"
#include "engine/Owners.h"

namespace vexor {

namespace {

constexpr bool isShift(Key key) noexcept { return key == Key::shiftF || key == Key::shiftG; }

void restartWith(Calculator& c, Key key) {
    c.entryKeys.clear();
    c.entryKeys.push_back(key);
}

} // namespace

Gathered gatherKey(Calculator& c, Key key) {
    const bool fPending = c.fAfterPrefix == true;
    if (key == Key::shiftG) {
        // g after STO or RCL begins the element forms; anywhere else it
        // starts a new sequence.
        const bool storage = c.entryKeys.size() == 1 && (c.entryKeys[0] == Key::sto || c.entryKeys[0] == Key::rcl);
        if (storage && !fPending) c.entryKeys.push_back(key);
        else restartWith(c, key);
        c.fAfterPrefix.reset();
        return {true, std::nullopt};
    }
    if (key == Key::shiftF) {
        // f inside a prefix is held aside: it lights the annunciator and may
        // be dropped by the next key.
        if (!c.entryKeys.empty() && !isShift(c.entryKeys.back()) && !fPending) {
            c.fAfterPrefix = true;
        } else {
            restartWith(c, key);
            c.fAfterPrefix.reset();
        }
        return {true, std::nullopt};
    }
    if (fPending) {
        c.fAfterPrefix.reset();
        const bool blocked = (c.entryKeys.size() == 1 && c.entryKeys[0] == Key::gto && key == Key::chs) ||
                             (c.entryKeys.size() == 2 && c.entryKeys[1] == Key::gto);
        bool keepPrefix = false;
        if (keyInfo(key).finishesPrefix && !blocked) {
            c.entryKeys.push_back(key);
            keepPrefix = decode(c.entryKeys, c.userMode).outcome != Decoded::Outcome::invalid;
            c.entryKeys.pop_back();
        }
        // Otherwise the pending prefix is abandoned and the f starts anew.
        if (!keepPrefix) restartWith(c, Key::shiftF);
    }

    c.entryKeys.push_back(key);
    Decoded decoded = decode(c.entryKeys, c.userMode);
    switch (decoded.outcome) {
    case Decoded::Outcome::incomplete: return {true, std::nullopt};
    case Decoded::Outcome::invalid: {
        const std::size_t count = c.entryKeys.size();
        if (count == 1) {
            c.entryKeys.clear();
            return {false, std::nullopt};
        }
        // An invalid key cancels the prefix and is taken afresh, keeping a
        // shift that stood directly before it.
        const Key previous = c.entryKeys[count - 2];
        c.entryKeys.clear();
        if (isShift(previous) && count >= 3) c.entryKeys.push_back(previous);
        return gatherKey(c, key);
    }
    case Decoded::Outcome::complete: break;
    }
    c.entryKeys.clear();
    return {true, std::move(decoded.op)};
}

bool collect(Calculator& c, Key key) {
    Gathered gathered = gatherKey(c, key);
    if (!gathered.op) return gathered.accepted;
    if (c.programMode) return programModeKey(c, *gathered.op);
    performKeyboard(c, *gathered.op);
    return true;
}

bool press(Calculator& c, Key key) {
    c.transient.reset();
    c.heldAction.reset();
    c.pausing = false;

    if (key == Key::on) {
        c.isOn = !c.isOn;
        c.entryKeys.clear();
        c.fAfterPrefix.reset();
        c.entering = false;
        c.error.reset();
        c.powerError = false;
        c.programMode = false;
        setOverflowFlag(c, false);
        c.wakingWithOn = c.isOn;
        // ON is a key like any other for a running program: it stops it, so
        // a program never goes on running in a switched-off calculator.
        c.running = false;
        return true;
    }
    if (!c.isOn) return true;
    if (c.wakingWithOn) {
        // A key pressed while ON is still held from switching on: only the
        // two ON combinations do anything.
        if (*c.wakingWithOn && key == Key::subtract) {
            c = Calculator{};
            c.powerError = true;
        } else if (*c.wakingWithOn && key == Key::dot) {
            c.marksSwapped = !c.marksSwapped;
        }
        c.wakingWithOn = false;
        return true;
    }
    if (c.powerError) {
        c.powerError = false;
        return true;
    }
    if (c.error) {
        c.error.reset();
        c.entryKeys.clear();
        c.fAfterPrefix.reset();
        return true;
    }
    if (c.running) {
        // A key stops the program and ends the number it was keying in.
        c.running = false;
        c.entering = false;
        return true;
    }
    return collect(c, key);
}

void releaseHeldKey(Calculator& c) {
    c.wakingWithOn.reset();
    c.transient.reset();
    if (c.heldAction == Calculator::HeldAction::run) c.running = true;
    else if (c.heldAction == Calculator::HeldAction::step) step(c);
    c.heldAction.reset();
}

void step(Calculator& c) { programStep(c); }

} // namespace vexor
