#pragma once

#include "engine/Calculator.h"
#include "engine/History.h"
#include "engine/Key.h"
#include "engine/LCD.h"
#include "engine/Tape.h"
#include "model/Scheduler.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexor {

// The one owner of the live calculator. It turns key events into key presses
// of the engine and adds everything that depends on time: a key held down,
// the delayed release after a tap, auto-repeat of SST and BST in program mode,
// a running program executed in slices with the PSE pause, the flashing
// running indicator, the blinking display while flag 9 (overflow) is set, and
// the saving of the whole state after every change.
//
// Everything happens on one thread: the public functions, the scheduler's
// callbacks and the hooks. The model is neither copyable nor movable; it
// shares ownership of its scheduler and withdraws its pending callbacks when
// it is destroyed.
//
// Hooks. `store` receives the calculator after every key down, key up, run
// end, undo, redo, paste and replacement (never during key repeat or between
// run slices); it must
// not throw and must be quick: it runs on the model's thread, so it copies the
// state and leaves encoding and the disk to another thread (StateWriter). The
// observer is called after anything a view shows may have changed (a key
// event, a repeated stroke, a run slice, a flash or blink phase, an undo or
// redo); it may read the model but must not send key events from inside the
// call. The beep is called when the calculator rejects a key.
class CalculatorModel {
public:
    using Duration = Scheduler::Duration;
    using StoreFunction = std::function<void(const Calculator& calculator)>;

    // The timing of the calculator.
    static constexpr Duration kTapRelease = std::chrono::milliseconds(1200);
    static constexpr Duration kRepeatDelay = std::chrono::milliseconds(600);
    static constexpr Duration kRepeatInterval = std::chrono::milliseconds(150);
    static constexpr int kSliceSteps = 25;
    // Slices fall due kSlicePause apart on the clock, counted from the start
    // of the run (or the end of a PSE pause), so that a late slice is made
    // up by the ones after it; a run more than kCatchUpLimit behind (the
    // machine was suspended) starts counting afresh instead of rushing.
    static constexpr Duration kSlicePause = std::chrono::milliseconds(15);
    static constexpr Duration kCatchUpLimit = std::chrono::milliseconds(150);
    static constexpr Duration kPausePause = std::chrono::seconds(1); // PSE
    static constexpr Duration kFlashPhase = std::chrono::milliseconds(300);
    static constexpr Duration kBlinkPhase = std::chrono::milliseconds(300);
    // At full speed a slice runs for this long on the model's clock, reading
    // the clock after every kFullSpeedCheckSteps steps, and the pause between
    // slices is only long enough for the window to take its events.
    static constexpr Duration kFullSpeedSlice = std::chrono::milliseconds(10);
    static constexpr int kFullSpeedCheckSteps = 64;
    static constexpr Duration kFullSpeedPause = std::chrono::milliseconds(1);

    // The computer-keyboard keys that, held while ON switches the calculator
    // on, form the ON combinations: "." (either the main or the keypad key)
    // exchanges the decimal point and the digit-group marks, "-" (either)
    // clears all memory. The face tracks them from its own key events.
    struct HeldComputerKeys {
        bool dot = false;
        bool minus = false;
        friend bool operator==(const HeldComputerKeys&, const HeldComputerKeys&) = default;
    };

    // `scheduler` must not be null.
    //
    // The calculator from the saved document: decoded and brought back
    // stopped, in run mode, with no temporary display, no held-key action, no
    // ON hold and no half-keyed prefix. No document gives the new calculator.
    // A document that does not decode (StateDecodingError) gives the new
    // calculator too, and refusal() tells why in a reader's words
    // ("it ends early, at byte 3001", see plainReason), so that the application can
    // keep the document aside and tell the user; any other exception passes.
    // Starts no task; the face calls updateBlinkTask once when it is first
    // shown.
    CalculatorModel(std::shared_ptr<Scheduler> scheduler, std::optional<std::string_view> saved, StoreFunction store);
    ~CalculatorModel();
    CalculatorModel(const CalculatorModel&) = delete;
    CalculatorModel& operator=(const CalculatorModel&) = delete;

    void setObserver(std::function<void()> observer) { observer_ = std::move(observer); }
    void setBeep(std::function<void()> beep) { beep_ = std::move(beep); }

    // A key goes down: cancels a pending tap release and key repeat, presses
    // the key (beep if rejected), checks the ON combinations after ON, saves,
    // restarts the run task and updates blinking; SST in program mode starts
    // its auto-repeat (BST when a g was pending before the key).
    void keyDown(Key key);

    // The key goes up: cancels a pending tap release and key repeat, checks
    // the ON combinations, carries out what the held key left for its release
    // (start the run, one program step, remove the temporary display), saves,
    // restarts the run task and updates blinking.
    void keyUp();

    // A whole stroke without a separate release: keyDown, then keyUp at once,
    // or after 1.2 s when the key shows a temporary display (a program line,
    // a memory report, a matrix descriptor) so that it stays readable; any
    // later key event cancels that release and its own release performs it.
    void tap(Key key);

    // Tells the model which of the combination keys of the computer keyboard
    // are held. Call it on every key-down and key-up of those keys, before
    // forwarding the event. The keyboard handler's order for every event of
    // a mapped key: update the held keys, drop the event when isKeyTakenByOn
    // says so, otherwise forward it as keyDown or keyUp.
    void setHeldComputerKeys(HeldComputerKeys held) noexcept { heldComputerKeys_ = held; }

    // True when `key` was already used by an ON combination formed with the
    // computer keyboard, so that the keyboard handler drops its event; for a
    // release it also forgets the key (and notifies the observer).
    bool isKeyTakenByOn(Key key, bool isRelease);

    // The clipboard. copyText: X as other programs read it (NumberText.h);
    // nothing while X does not show a number: a matrix descriptor, an error
    // or the power-error notice shown, switched off, program mode. paste:
    // the number the text reads as (a+bi, a-bi or bi too in complex mode),
    // entered as if keyed and its entry ended, one step of the history
    // ("Paste"). Text that is no number the calculator can hold, or a
    // calculator that cannot take a number now (program mode, a pending
    // prefix, a running program, an error shown, switched off), beeps,
    // changes nothing and yields why. Cancels a pending tap release and key
    // repeat like any key; saves after a change.
    enum class PasteRefusal : std::uint8_t {
        notANumber,
        tooManyDigits,
        outOfRange,
        complexOff,  // a complex number while complex mode is off
        programMode, // the calculator shows program memory
        notNow,      // switched off, an error shown, a prefix pending, a program running
    };
    std::optional<std::string> copyText() const;
    std::optional<PasteRefusal> paste(std::string_view text);

    // Starts blinking when the calculator is on, flag 9 is set and no program
    // runs (a blinking display is left alone); otherwise stops it and shows
    // the display steadily.
    void updateBlinkTask();

    // What the display shows: the calculator's display, with blank cells in
    // the hidden phase of the running indicator (unless an error is shown)
    // or of the blinking display. The annunciators stay as composed.
    LCD lcd() const;

    // Undo and redo, one step at a time: a completed keystroke (a key-down
    // and its key-up, or a tap; a prefix such as f, g, STO, GTO or f FIX and
    // the keys that complete its instruction are one keystroke; a program
    // run belongs to the keystroke that started it, and a key that stops a
    // run is part of that run), a paste, an opened calculator, an imported
    // program. While a program
    // runs or pauses, both only stop it, as any key would, and yield false.
    // A keystroke still held or waiting for its tap release is taken back
    // whole, its held action never carried out. A restored state is saved
    // and shown like any other; false when there was nothing to do.
    bool undo();
    bool redo();
    // The step the next undo (redo) acts on; nothing when there is none.
    std::optional<Step> undoStep() const;
    std::optional<Step> redoStep() const;

    const Calculator& calculator() const noexcept { return calculator_; }

    // The tape: a line for every completed operation (keystrokes as the
    // history groups them, a program run when it stops, paste, undo, redo,
    // replacements). Views observe it through Tape::setObserver.
    Tape& tape() noexcept { return tape_; }
    const Tape& tape() const noexcept { return tape_; }
    // Makes the calculator what it was just after tape line `index`, as one
    // step of the history ("Go Back Here") and a line of the tape; what was
    // in progress ends and a running program stops first. False, with
    // nothing changed, when the tape cannot give that moment.
    bool goBackTo(std::size_t index);

    // Make Program: the instructions of tape lines `rows` (in that order;
    // markers skipped) keyed in program mode after the current program
    // line, as one step of the history, the calculator staying in the mode
    // it was in. A line that is no instruction a program can hold (keyed in
    // program mode, a paste or undo, an ON combination, a key that leaves
    // program mode or stores nothing) is named in `refused`, and then
    // nothing changes; `notNow` while a program runs, an error is shown, a
    // prefix or a number is half keyed, or the calculator is off.
    struct MadeProgram {
        bool done = false;
        bool notNow = false;
        std::vector<std::string> refused; // the refused lines as the tape shows them
    };
    MadeProgram makeProgram(const std::vector<std::size_t>& rows);

    // Full speed (off unless turned on): a running program's slices last
    // kFullSpeedSlice instead of kSliceSteps steps, with kFullSpeedPause
    // between them. The indicator still flashes, PSE still pauses, and any
    // key still stops the program before the next slice. Takes effect from
    // the next slice.
    void setFullSpeed(bool on) noexcept { fullSpeed_ = on; }
    bool fullSpeed() const noexcept { return fullSpeed_; }

    // Where a running program is to stop (a debugger's breakpoints): asked
    // with the number of the line a run is about to execute, before each
    // step but the first of a run, so that R/S on a marked line goes on from
    // it. A true answer stops the program before that line exactly as a key
    // pressed there would: the line stays the current one, the number being
    // keyed is ended, and SST or R/S go on from it. Nothing set (the
    // default) costs the run nothing. The predicate must not touch the model.
    using StopBefore = std::function<bool(int line)>;
    void setStopBefore(StopBefore stopBefore) { stopBefore_ = std::move(stopBefore); }

    // Puts another calculator in the place of the live one (an opened
    // calculator file, an imported program: `command` names the step in the
    // history, and undo brings back the calculator as it was just before):
    // what was in progress ends, the new one comes back as at launch
    // (stopped, in run mode, nothing pending), and it is saved and shown.
    // The caller refuses to replace a running program (programRuns).
    void replaceCalculator(Calculator calculator, Command command);

    // A program runs or sleeps in a PSE pause.
    bool programRuns() const noexcept;
    std::optional<Key> keyTakenByOn() const noexcept { return keyTakenByOn_; }
    // Why the saved document given at construction was refused; nothing when
    // there was none or it was restored.
    const std::optional<std::string>& refusal() const noexcept { return refusal_; }
    bool runningShown() const noexcept { return runningShown_; }
    bool blinkShown() const noexcept { return blinkShown_; }

private:
    // One cancellable background task: the pending callback of its current
    // sleep, and a generation that every cancellation advances, so that a
    // callback of an earlier life of the task never acts.
    struct Task {
        std::optional<Scheduler::Id> pending;
        std::uint64_t generation = 0;
        bool live = false; // started and not yet ended or cancelled
    };
    using TaskSlot = Task CalculatorModel::*;
    using TaskBody = void (CalculatorModel::*)();

    void cancel(Task& task) noexcept;
    void start(Task& task) noexcept;
    void end(Task& task) noexcept;
    // The task's sleep: `then` runs after `delay` unless the task is
    // cancelled or the model is gone by then.
    void sleep(TaskSlot slot, Duration delay, TaskBody then);

    void checkOnCombination();
    void beginKeystroke(Key key);
    // Ends a keystroke in progress and clears what its release would have
    // carried out, so that the state is a whole step.
    void settleKeystroke();
    bool stopForHistory();
    void settleAfterRestore();
    void save();
    void notify();
    void updateRunTask();
    bool refreshBlinkTask();
    void startRepeat(bool gPending);

    void tapRelease();
    void repeatStroke();
    void runSlice();
    void runSliceSteps();
    // The slice's steps when a stop predicate is set.
    void runSliceStepsWatched();
    bool stopsBeforeNextLine();
    // How long the run task sleeps before its next slice.
    Duration untilNextSlice();
    void resumeAfterPause();
    void endRun();
    void blinkPhase();
    bool blinkHolds() const noexcept;

    std::shared_ptr<Scheduler> scheduler_;
    // What the scheduled callbacks hold weakly; it dies with the model.
    std::shared_ptr<CalculatorModel*> self_;
    std::optional<std::string> refusal_;
    Calculator calculator_;
    StoreFunction store_;
    std::function<void()> observer_;
    std::function<void()> beep_;
    StopBefore stopBefore_;
    bool runJustStarted_ = false; // the next step is the run's first
    Task releaseTask_;
    Task repeatTask_;
    Task runTask_;
    Task blinkTask_;
    bool repeatWithG_ = false;
    Duration runStart_{};
    Duration sliceDue_{}; // when the slice running now fell due
    bool runningShown_ = true;
    bool blinkShown_ = true;
    bool fullSpeed_ = false;
    std::optional<Key> keyTakenByOn_;
    HeldComputerKeys heldComputerKeys_;
    History history_;
    KeystrokeRecorder recorder_{history_}; // which key events make one step
    Tape tape_;
    std::uint64_t runSteps_ = 0; // steps of the run the tape waits for
    bool runCut_ = false;        // a key stopped that run
    void tapeRunEnd();
};

} // namespace vexor
