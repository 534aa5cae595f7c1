#include "cli/Cli.h"

#include "cli/Output.h"
#include "cli/ProgramFiles.h"
#include "cli/Runner.h"
#include "cli/Token.h"
#include "cli/TokenHistory.h"
#include "engine/Key.h"
#include "persistence/DocumentFile.h"
#include "persistence/ProgramListing.h"
#include "persistence/Restore.h"
#include "persistence/StateCodec.h"

#include <charconv>
#include <istream>
#include <iterator>
#include <ostream>

#ifndef VEXOR_VERSION
#define VEXOR_VERSION "unknown"
#endif

namespace vexor::cli {

namespace {

std::uint64_t parseCount(const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) {
        throw UsageError("--max-steps needs a whole number, not \"" + text + "\"");
    }
    return value;
}

std::vector<std::string> readTokens(std::istream& in) {
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// Every key's name, in key order, wrapped before the 85th column.
std::string keyNamesText() {
    constexpr std::size_t kWidth = 84;
    std::string text;
    std::string line = "Key names:";
    for (const KeyInfo& info : kKeyTable) {
        if (line.size() + 1 + info.name.size() > kWidth) {
            text += line + '\n';
            line = " ";
        }
        line += ' ';
        line += info.name;
    }
    return text + line + '\n';
}

} // namespace

std::string usageText() {
    return "Usage: vexor-cli [--state FILE] [--save FILE] [--json] [--trace] [--max-steps N] [TOKEN ...]\n"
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
           std::to_string(History::kDefaultLevels) + " levels; not saved)\n" + keyNamesText() +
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
           "refused program listing, or failed save or export (nothing is run or saved\n"
           "when the input is refused); 3 a program reached --max-steps.\n";
}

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
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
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
        else if (name == "--max-steps") options.maxSteps = parseCount(value());
        else if (name == "--json") options.json = flag();
        else if (name == "--trace") options.trace = flag();
        else if (name == "--help") options.help = flag();
        else if (name == "--version") options.version = flag();
        else throw UsageError("unknown option " + name);
    }
    return options;
}

int runCli(std::span<const std::string> arguments, std::istream& in, std::ostream& out, std::ostream& err) {
    Options options;
    try {
        options = parseOptions(arguments);
    } catch (const UsageError& e) {
        err << "vexor-cli: " << e.what() << "\n"
            << "Try 'vexor-cli --help'.\n";
        return kExitUsage;
    }
    if (options.help) {
        out << usageText();
        return kExitOk;
    }
    if (options.version) {
        out << "vexor-cli " << VEXOR_VERSION << "\n";
        return kExitOk;
    }

    std::vector<std::string> words = options.tokens;
    if (words.empty() || (words.size() == 1 && words[0] == "-")) words = readTokens(in);
    std::vector<Token> tokens;
    tokens.reserve(words.size());
    for (const std::string& word : words) {
        const auto token = parseToken(word);
        if (!token) {
            err << "vexor-cli: unknown token \"" << word << "\"; nothing was run\n";
            return kExitUsage;
        }
        tokens.push_back(*token);
    }

    Calculator calculator;
    if (options.stateFile) {
        try {
            calculator = restoreForLaunch(readDocumentFile(*options.stateFile));
        } catch (const DocumentFileError& e) {
            err << "vexor-cli: " << e.what() << "\n";
            return kExitUsage;
        } catch (const StateDecodingError& e) {
            err << "vexor-cli: " << *options.stateFile << " is not a saved calculator state: " << e.what() << "\n";
            return kExitUsage;
        }
    }

    if (options.importProgram) {
        try {
            importProgramFile(calculator, *options.importProgram);
        } catch (const DocumentFileError& e) {
            err << "vexor-cli: " << e.what() << "\n";
            return kExitUsage;
        } catch (const ListingError& e) {
            err << "vexor-cli: " << *options.importProgram << ": " << e.what() << "; nothing was run\n";
            return kExitUsage;
        }
    }

    RunEnd end = RunEnd::finished;
    TokenHistory history;
    try {
        for (const Token& token : tokens) {
            end = history.apply(calculator, token, options.maxSteps);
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
        out.flush();
        err << "vexor-cli: internal failure: " << e.what() << "\n";
        return kExitInternal;
    }

    int status = end == RunEnd::stepBound ? kExitStepBound : kExitOk;
    if (options.saveFile) {
        try {
            writeDocumentFile(*options.saveFile, encodeState(calculator));
        } catch (const DocumentFileError& e) {
            err << "vexor-cli: " << e.what() << "\n";
            status = kExitUsage;
        }
    }
    if (options.exportProgram) {
        try {
            exportProgramFile(calculator, *options.exportProgram, out);
        } catch (const DocumentFileError& e) {
            err << "vexor-cli: " << e.what() << "\n";
            status = kExitUsage;
        }
    }
    if (options.exportProgram != "-") out << finalOutput(calculator, options.json);
    out.flush();
    return status;
}

} // namespace vexor::cli
