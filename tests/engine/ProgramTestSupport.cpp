/*
 * Helpers that carry a program through its test life: key it in and rewind, render the stored
 * lines as text for comparison, and step it until it stops or a bound is reached.
 */
#include "ProgramTestSupport.h"

#include "EngineTestSupport.h"
#include "engine/Engine.h"
#include "engine/Listing.h"

namespace vexor::test {

Calculator programmed(std::string_view programKeys) {
    Calculator calculator;
    stroke(calculator, "shiftG rs");
    stroke(calculator, programKeys);
    stroke(calculator, "shiftG rs");
    // Keying leaves the calculator on the last stored line, so it is rewound here.
    calculator.pc = 0;
    return calculator;
}

std::string listingText(const Calculator& calculator) {
    std::string text;
    for (const Calculator::Instruction& line : calculator.program) {
        if (!text.empty()) text += " / ";
        if (line.user) text += "u";
        bool first = true;
        for (const std::string& code : listing(line.op).strings()) {
            if (!first) text += ",";
            text += code;
            first = false;
        }
    }
    return text;
}

long runProgram(Calculator& calculator, long maxSteps) {
    long steps = 0;
    // A program that stops on its last allowed step also returns maxSteps; only the running flag
    // tells the two apart.
    while (calculator.running && steps < maxSteps) {
        step(calculator);
        ++steps;
    }
    return steps;
}

} // namespace vexor::test
