// Prints, for every function of the reference table, the largest error in
// units of the tenth digit and the share of correctly rounded results.
//   vexor-firmware-accuracy [table]
#include "OracleTable.h"

#include <cstdio>
#include <map>
#include <string>

using namespace vexor::Firmware::Oracle;

namespace {

// One printed row. Errors and bounds are in ten-thousandths of a unit of the tenth digit, so 5000
// is half a unit.
struct Tally {
    int cases = 0;
    int rounded = 0;
    std::int64_t worstE4 = 0;
    std::string worstCase;
    std::int64_t bound = 0;
    int overBound = 0;
};

// Splits off four decimal places: 5300 becomes "0.5300", and the zero padding keeps 10005 from
// printing as "1.5". Values from 2^61 up stand for a result that missed altogether, which is
// marked by 2^62.
std::string fourPlaces(std::int64_t e4) {
    if (e4 >= (std::int64_t{1} << 61)) return "missed";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%lld.%04lld", static_cast<long long>(e4 / 10000),
                  static_cast<long long>(e4 % 10000));
    return buffer;
}

} // namespace

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : std::string(VEXOR_TEST_DATA_DIR) + "/firmware_oracle.txt";
    std::map<std::string, Tally> tallies;
    int failuresWrong = 0;
    for (const Case& c : loadTable(path)) {
        const auto result = evaluate(c);
        if (c.fails) {
            if (result) {
                ++failuresWrong;
                std::printf("expected a failure: %s\n", c.describe().c_str());
            }
            continue;
        }
        // Cases of the group below1 get a row of their own, so that their wider bound does not mix
        // with the function's other cases.
        const std::string key =
            c.function + (c.mode == "-" ? "" : " " + c.mode) + (c.group == "below1" ? " (below 1)" : "");
        Tally& t = tallies[key];
        t.bound = boundE4(c.group);
        ++t.cases;
        if (!result) {
            // A failure where a value was expected has no error to measure, so it takes the mark
            // that prints as "missed".
            t.worstE4 = std::int64_t{1} << 62;
            t.worstCase = c.describe() + " failed";
            ++t.overBound;
            continue;
        }
        const Measure m = measure(c, *result);
        if (m.correctlyRounded) ++t.rounded;
        if (m.errorE4 > t.bound) ++t.overBound;
        // The test for an empty name records the first case even when its error is zero; later
        // ties keep the earlier case.
        if (m.errorE4 > t.worstE4 || t.worstCase.empty()) {
            t.worstE4 = std::max(t.worstE4, m.errorE4);
            t.worstCase = c.describe();
        }
    }
    std::printf("%-26s %6s %10s %9s %8s  %s\n", "function", "cases", "max error", "rounded", "bound", "worst case");
    for (const auto& [name, t] : tallies) {
        std::printf("%-26s %6d %10s %8.1f%% %8s  %s%s\n", name.c_str(), t.cases, fourPlaces(t.worstE4).c_str(),
                    100.0 * t.rounded / t.cases, fourPlaces(t.bound).c_str(), t.worstCase.c_str(),
                    t.overBound ? "  OVER BOUND" : "");
    }
    // Only results where a failure was expected change the exit code; errors over the bound are
    // just marked in the table.
    return failuresWrong == 0 ? 0 : 1;
}
