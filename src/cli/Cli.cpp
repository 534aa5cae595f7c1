/*
 * Turns a command line into Options, checks the input, runs the tokens on one Calculator and then
 * writes the results. runCli keeps a fixed order: options, tokens, saved state, imported listing,
 * run, then save, export, tape, display and registers. A refusal before the run returns at once,
 * so no file has been written by then. A failed file write after the run changes the exit status
 * and lets the remaining outputs go on. Results for standard output go through CheckedOutput,
 * whose finish() comes last and turns a lost write into an error status.
 */
#include "cli/Cli.h"

#include "cli/Output.h"
#include "cli/ProgramFiles.h"
#include "cli/Runner.h"
#include "cli/Token.h"
#include "cli/TokenHistory.h"
#include "engine/Key.h"
#include "persistence/DocumentFile.h"
#include "persistence/Excerpt.h"
#include "persistence/ProgramListing.h"
#include "persistence/Restore.h"
#include "persistence/StateCodec.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <istream>
#include <iterator>
#include <ostream>

#ifndef VEXOR_VERSION
#define VEXOR_VERSION "unknown"
#endif

namespace vexor::cli {

namespace {

// Takes decimal digits and nothing else: from_chars skips no white space and, for an unsigned
// type, accepts no sign. "12x" stops at the x, so at != end refuses it, and 18446744073709551616
// (2^64) comes back as out of range. 0 is accepted and stops a program before its first step.
std::uint64_t parseCount(const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) {
        throw UsageError("--max-steps needs a whole number, not \"" + excerpt(text) + "\"");
    }
    return value;
}

// Standard output that could not take everything (a full disk, /dev/full, a
// closed pipe) is an error like a failed save: the caller would otherwise
// take an empty or cut output for the result. The system's reason is taken
// at the write that failed, before other calls can change errno.
class CheckedOutput {
public:
    explicit CheckedOutput(std::ostream& out) : out_(out) {}

    // Returns void, so insertions cannot be chained and each write gets its own note(). Callers
    // join the pieces into one string first, as the --version line does.
    template <class Text>
    void operator<<(const Text& text) {
        // A successful call may leave errno alone, so an old value would otherwise be reported as
        // the reason. 0 then means that no reason is known.
        errno = 0;
        out_ << text;
        note();
    }
    std::ostream& stream() { return out_; }

    // After a write straight to stream().
    void note() {
        // Keeps the first failure only. Once the stream has failed, later insertions write
        // nothing, and their errno of 0 would overwrite the real reason.
        if (!out_ && !failed_) {
            failed_ = true;
            error_ = errno;
        }
    }

    // The flush brings out an error that buffering has hidden until now. A failure replaces
    // whatever status was passed in, kExitStepBound included.
    int finish(std::ostream& err, int status) {
        errno = 0;
        out_.flush();
        note();
        if (!failed_) return status;
        err << "vexor-cli: cannot write to standard output" << (error_ != 0 ? ": " : "")
            << (error_ != 0 ? std::strerror(error_) : "") << "\n";
        return kExitUsage;
    }

private:
    std::ostream& out_;
    bool failed_ = false;
    int error_ = 0;
};

// Reads to the end of the input before returning, so no token runs while input is still coming.
// Empty input gives an empty vector.
std::vector<std::string> readTokens(std::istream& in) {
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// Every key's name from the key table, in face order, as one paragraph of
// lines under 80 columns (no indent: the manual page keeps it one paragraph).
std::string keyNamesParagraph() {
    std::string text = "Key names, row by row from the top left:";
    std::size_t lineStart = 0;
    for (const KeyInfo& info : kKeyTable) {
        // The 1 is the separating space. With 75 characters on the line, a three-letter name gives
        // 75 + 1 + 3 = 79 and fits; a four-letter one gives 80 and starts a new line. lineStart
        // then moves just past the newline, so only the current line is measured.
        if (text.size() - lineStart + 1 + info.name.size() > 79) {
            text += '\n';
            lineStart = text.size();
        } else {
            text += ' ';
        }
        text += info.name;
    }
    return text + '\n';
}

} // namespace

// The undo levels, file size limit, default step bound and key names are inserted from their
// definitions and follow a change there. Option names and exit statuses are typed out, so they
// have to be kept in step with parseOptions and Cli.h by hand.
std::string usageText() {
    // One line: help2man reads the synopsis from the usage line alone.
    return "Usage: vexor-cli [--state FILE] [--save FILE] [--import-program FILE] [--export-program FILE] [--json] "
           "[--trace] [--registers] [--tape FILE] [--max-steps N] [TOKEN ...]\n"
           "\n"
           "Runs keystrokes on the calculator without a window and prints the display.\n"
           "\n"
           "Tokens (from the arguments; with none, or a lone \"-\", read from standard input,\n"
           "separated by white space):\n"
           "  KEY          one full stroke of the key with that name\n"
           "  HELD+KEY     HELD held down while KEY is stroked; with the calculator off,\n"
           "               on+subtract clears all memory and on+dot exchanges point and comma\n"
           "  down:KEY     the key goes down and stays down\n"
           "  up           the key that is down comes up\n"
           "  undo         take back the last keystroke (a stroke, a held stroke, or down:KEY\n"
           "               with its up, including the program run it started)\n"
           "  redo         put back the keystroke the last undo took back; any new keystroke\n"
           "               forgets what could be redone (at least " +
           std::to_string(History::kDefaultLevels) +
           " levels; not saved)\n"
           "\n" +
           keyNamesParagraph() +
           "\n"
           "After every key-up a running program is run to its end, with no pauses.\n"
           "\n"
           "Options:\n"
           "  --state FILE     start from the saved state in FILE (a missing file gives a new\n"
           "                   calculator); it comes back stopped, in run mode, nothing pending;\n"
           "                   FILE must be a regular file of at most " +
           std::string(kDocumentSizeLimitText) +
           "\n"
           "  --save FILE      write the final state to FILE, replaced in one step; an existing\n"
           "                   file keeps its permissions, and a link is written through\n"
           "  --import-program FILE\n"
           "                   replace program memory with the program listing in FILE before\n"
           "                   the tokens run (line 000 afterwards); a listing that is refused\n"
           "                   is reported as \"line N: reason\"\n"
           "  --export-program FILE\n"
           "                   write the program listing to FILE after the tokens have run;\n"
           "                   with \"-\" it goes to standard output instead of the display\n"
           "  --json           print {\"display\":..., \"annunciators\":[...], \"state\":{...}}\n"
           "  --trace          first print one line per token: the token, the display and the\n"
           "                   annunciators (with --json, one object per line)\n"
           "  --registers      after the output, print every register, one per line: its\n"
           "                   name, a tab and its value: X Y Z T LASTX; R0 up to the\n"
           "                   highest storage register (R.9 unless DIM (i) changed it),\n"
           "                   those beyond by number (R20 ...); I; the matrices A ... E as\n"
           "                   rows x columns (\"2x3\"); RESULT; the set FLAGS; the pool's\n"
           "                   shares MEM.DATA MEM.FREE MEM.PROGRAM MEM.PROGRAMBYTES\n"
           "                   MEM.MATRICES MEM.COMPLEX MEM.SOLVER. Numbers with all ten\n"
           "                   digits, a point and \"e\" (\"-1.5e-7\"), \"a+bi\" in complex\n"
           "                   mode; with --json, one line {\"registers\":{NAME:VALUE,...}}\n"
           "  --tape FILE      write the tape after the tokens have run: one line per completed\n"
           "                   operation, the instruction as keyed (a number keyed leads the\n"
           "                   operation that ends it), a tab, and X as the display shows it;\n"
           "                   with \"-\" it goes to standard output before the display\n"
           "  --max-steps N    stop a running program after N steps following one key\n"
           "                   (default " +
           std::to_string(kDefaultMaxSteps) +
           "); the remaining tokens are not run\n"
           "  --help           print this text\n"
           "  --version        print the version\n"
           "\n"
           "Output: the display text (each cell's character, then \",\" for a lit comma or\n"
           "\".\" for a lit point) and the lit annunciators (USER f g RAD GRAD C PRGM).\n"
           "\n"
           "Exit status: 0 done; 2 bad arguments, unknown token, unreadable state file,\n"
           "refused program listing, or failed save, export or write of standard output\n"
           "(nothing is run or saved when the input is refused); 3 a program reached\n"
           "--max-steps.\n";
}

// One pass from left to right; a repeated option overwrites the earlier value. An argument that
// does not begin with "--" becomes a token unchecked, "-" included, and is judged later by runCli.
Options parseOptions(std::span<const std::string> arguments) {
    Options options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument.compare(0, 2, "--") != 0) {
            options.tokens.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Only the first "=" divides, so "--state=a=b" names the file "a=b". Without one, find
        // yields npos and substr takes the whole argument as the name.
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        // Moves i past the argument it takes, so the loop does not see it again. That argument is
        // taken whatever it looks like: in "--state --json" the file is named "--json". "--state="
        // gives an empty value, not a missing one.
        const auto value = [&]() -> std::string {
            if (equals != std::string::npos) return argument.substr(equals + 1);
            if (i + 1 >= arguments.size()) throw UsageError(name + " needs a value");
            return arguments[++i];
        };
        const auto flag = [&]() {
            if (equals != std::string::npos) throw UsageError(name + " takes no value");
            return true;
        };
        if (name == "--state") options.stateFile = value();
        else if (name == "--save") options.saveFile = value();
        else if (name == "--import-program") options.importProgram = value();
        else if (name == "--export-program") options.exportProgram = value();
        else if (name == "--tape") options.tapeFile = value();
        else if (name == "--max-steps") options.maxSteps = parseCount(value());
        else if (name == "--json") options.json = flag();
        else if (name == "--trace") options.trace = flag();
        else if (name == "--registers") options.registers = flag();
        else if (name == "--help") options.help = flag();
        else if (name == "--version") options.version = flag();
        else throw UsageError("unknown option " + excerpt(name));
    }
    return options;
}

int runCli(std::span<const std::string> arguments, std::istream& in, std::ostream& standardOutput, std::ostream& err) {
    CheckedOutput out(standardOutput);
    Options options;
    try {
        options = parseOptions(arguments);
    } catch (const UsageError& e) {
        err << "vexor-cli: " << e.what() << "\n"
            << "Try 'vexor-cli --help'.\n";
        return kExitUsage;
    }
    // Answered before standard input or a file is touched, so --help does not wait for input. With
    // both flags given, help wins over version.
    if (options.help) {
        out << usageText();
        return out.finish(err, kExitOk);
    }
    if (options.version) {
        out << "vexor-cli " + std::string(VEXOR_VERSION) + "\n";
        return out.finish(err, kExitOk);
    }

    std::vector<std::string> words = options.tokens;
    // Only a lone "-" stands for standard input; among other words it goes to parseToken like the
    // rest. Having no words at all is valid: the loop below does nothing and the starting state is
    // printed.
    if (words.empty() || (words.size() == 1 && words[0] == "-")) words = readTokens(in);
    std::vector<Token> tokens;
    tokens.reserve(words.size());
    // All words are parsed before the first one runs, so a mistake in the last token cannot leave
    // the earlier ones carried out.
    for (const std::string& word : words) {
        const auto token = parseToken(word);
        if (!token) {
            err << "vexor-cli: unknown token \"" << excerpt(word) << "\"; nothing was run\n";
            return kExitUsage;
        }
        tokens.push_back(*token);
    }

    Calculator calculator;
    if (options.stateFile) {
        try {
            calculator = restoreForLaunch(readDocumentFile(*options.stateFile));
        } catch (const DocumentFileError& e) {
            err << "vexor-cli: " << e.what() << "; nothing was run\n";
            return kExitUsage;
        } catch (const StateDecodingError& e) {
            err << "vexor-cli: " << printable(*options.stateFile) << " is not a Vexor calculator: " << plainReason(e)
                << "; it was left as it is and nothing was run\n";
            return kExitUsage;
        }
    }

    // Comes after the state is loaded, so the listing replaces the program that --state brought
    // in.
    if (options.importProgram) {
        try {
            importProgramFile(calculator, *options.importProgram);
        } catch (const DocumentFileError& e) {
            err << "vexor-cli: " << e.what() << "; nothing was run\n";
            return kExitUsage;
        } catch (const ListingError& e) {
            err << "vexor-cli: " << printable(*options.importProgram)
                << " is not a program listing Vexor can read: " << e.what() << "; nothing was run\n";
            return kExitUsage;
        }
    }

    // Holds the result of the last token applied. That is enough, since the loop ends at the first
    // stepBound; with no tokens it stays finished.
    RunEnd end = RunEnd::finished;
    TokenHistory history;
    try {
        for (const Token& token : tokens) {
            // The bound is counted afresh after each key-up, not over the whole list. With
            // --max-steps 100, two tokens may run 100 steps each, and a program that stops by
            // itself on its 100th step counts as finished.
            end = history.apply(calculator, token, options.maxSteps);
            // Printed before the bound is looked at, so the token that reached it still gets its
            // trace line.
            if (options.trace) out << traceLine(token.text, calculator, options.json);
            if (end == RunEnd::stepBound) {
                err << "vexor-cli: the program was stopped after " << options.maxSteps
                    << " steps; the remaining tokens were not run\n";
                break;
            }
        }
    } catch (const std::exception& e) {
        // A gap in the calculator itself, never a calculator error (those end
        // on the display).
        out.stream().flush();
        err << "vexor-cli: internal failure: " << e.what() << "\n";
        // Leaves before the save, export and tape writes, so a calculator caught halfway through a
        // token overwrites no file.
        return kExitInternal;
    }

    // Reaching the bound does not skip the outputs: the stopped calculator is saved and shown like
    // any other.
    int status = end == RunEnd::stepBound ? kExitStepBound : kExitOk;
    if (options.saveFile) {
        try {
            writeDocumentFile(*options.saveFile, encodeState(calculator));
        } catch (const DocumentFileError& e) {
            err << "vexor-cli: " << e.what() << "; the state was not saved and the file is as it was\n";
            // Replaces kExitStepBound too, and does not return: export, tape and display are still
            // tried.
            status = kExitUsage;
        }
    }
    if (options.exportProgram) {
        try {
            // For "-" the listing is written straight to the stream, past CheckedOutput's
            // operator, so the errno reset and the note() are done by hand around the call.
            errno = 0;
            exportProgramFile(calculator, *options.exportProgram, out.stream());
            out.note();
        } catch (const DocumentFileError& e) {
            err << "vexor-cli: " << e.what() << "; the program was not exported and the file is as it was\n";
            status = kExitUsage;
        }
    }
    if (options.tapeFile) {
        std::string text;
        const Tape& tape = history.tape();
        for (std::size_t i = 0; i < tape.size(); ++i) text += tapeText(tape.line(i)) + '\n';
        if (*options.tapeFile == "-") {
            out << text;
        } else {
            try {
                writeDocumentFile(*options.tapeFile, text);
            } catch (const DocumentFileError& e) {
                err << "vexor-cli: " << e.what() << "; the tape was not written and the file is as it was\n";
                status = kExitUsage;
            }
        }
    }
    // An empty optional compares unequal to "-", so the display is left out only when the listing
    // took its place on standard output. The registers are printed in either case.
    if (options.exportProgram != "-") out << finalOutput(calculator, options.json);
    if (options.registers) out << registersOutput(calculator, options.json);
    // Comes last so that the flush covers all the output above. Files already written stay written
    // even if this yields an error status.
    return out.finish(err, status);
}

} // namespace vexor::cli
