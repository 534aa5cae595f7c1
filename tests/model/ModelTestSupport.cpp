/*
 * Drives a calculator model from short text scripts on virtual time and turns its display into
 * text that tests can compare. A script is split into words; each word is an action or the name of
 * a key, which goes to the model as key down and key up. What the model does in return is
 * collected in the rig: encoded states, change notifications and beeps. Time moves only through
 * the wait action or the rig's scheduler, so a callback stays queued until a test lets it run.
 */
#include "ModelTestSupport.h"

#include "persistence/StateCodec.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vexor::test {

namespace {

// The words are views into the caller's text and last only as long as it does. Runs of blanks
// count as one separator, and empty or blank text gives no words.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        const std::size_t stop = text.find(' ', start);
        found.push_back(text.substr(start, stop == std::string_view::npos ? text.size() - start : stop - start));
        at = stop == std::string_view::npos ? text.size() : stop;
    }
    return found;
}

// Throws on an unknown name, so a misspelt key in a script ends the test instead of being skipped.
Key keyFrom(std::string_view name) {
    const std::optional<Key> key = keyNamed(name);
    if (!key) throw std::invalid_argument("no key named " + std::string(name));
    return *key;
}

} // namespace

std::vector<Key> keys(std::string_view names) {
    std::vector<Key> found;
    for (std::string_view name : words(names)) found.push_back(keyFrom(name));
    return found;
}

// A comma goes before a dot if both are lit. Leading blanks stay, which is why expected texts such
// as " 7,0000" begin with one.
std::string shownText(const LCD& display) {
    std::string text;
    for (const LCD::Cell& cell : display.cells) {
        text.push_back(cell.character);
        if (cell.comma) text.push_back(',');
        else if (cell.dot) text.push_back('.');
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

ModelRig::ModelRig(bool honoursCancel, std::optional<std::string> saved)
    : scheduler_(std::make_shared<TestScheduler>(honoursCancel)) {
    // The view points into the saved parameter, which lives until the constructor returns. Without
    // a saved document it stays empty.
    std::optional<std::string_view> bytes;
    if (saved) bytes = *saved;
    // The model hands over the calculator; the rig keeps the document a
    // writer would write for it.
    model_ = std::make_unique<CalculatorModel>(
        scheduler_, bytes, [this](const Calculator& calculator) { stored.push_back(encodeState(calculator)); });
    // Set after the model is built, so the count does not include notifications from its
    // construction. The hooks capture the rig itself; its public records are declared before the
    // model and so outlive it.
    model_->setObserver([this] { ++notifications; });
    model_->setBeep([this] { ++beeps; });
}

void ModelRig::strokes(std::string_view names) {
    for (Key key : keys(names)) {
        model_->keyDown(key);
        model_->keyUp();
    }
}

void ModelRig::program(std::string_view names) {
    strokes("shiftG rs");
    strokes(names);
    strokes("shiftG rs shiftG gsb");
}

long ModelRig::elapsed() const {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(scheduler_->now()).count());
}

// Actions run strictly in order and an empty script does nothing. A word that matches no action is
// taken as a key name, so a misspelt action throws as well.
void ModelRig::perform(std::string_view script) {
    for (std::string_view action : words(script)) {
        if (action == "up") {
            model_->keyUp();
        } else if (action.starts_with("down:")) {
            model_->keyDown(keyFrom(action.substr(5)));
        } else if (action.starts_with("tap:")) {
            model_->tap(keyFrom(action.substr(4)));
        } else if (action.starts_with("wait:")) {
            wait(std::stol(std::string(action.substr(5))));
        } else if (action == "held:dot") {
            model_->setHeldComputerKeys({.dot = true, .minus = false});
        } else if (action == "held:minus") {
            model_->setHeldComputerKeys({.dot = false, .minus = true});
        } else if (action == "held:both") {
            model_->setHeldComputerKeys({.dot = true, .minus = true});
        } else if (action == "held:none") {
            model_->setHeldComputerKeys({});
        } else if (action == "destroy") {
            // The rig keeps the scheduler, so waiting still works after this and leftover
            // callbacks can run. Key actions, held keys and the display need the model and must
            // not follow.
            model_.reset();
        } else {
            model_->keyDown(keyFrom(action));
            model_->keyUp();
        }
    }
}

} // namespace vexor::test
