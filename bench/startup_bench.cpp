// Start-up to the first frame: `vexor --first-frame` (a plain start of the
// application, reporting once its window's first frame has been painted and
// handed to the window system) beside the Qt Widgets hello-world doing the
// same with its own window, run in pairs in one process so both see the
// same machine. Each program prints the CPU time (user + system, all
// threads) and the peak resident memory it had used by then.
//
// The starts, each with its own empty settings, data and cache folders:
//   firstStart   the first start after an install: the window at its usual
//                size, no kept picture; the face comes from the pictures
//                shipped beside the program.
//   zoomedFirst  the first start at a zoom of 150 %, a size no picture is
//                shipped for (as after a font change at any size): the face
//                is drawn and kept.
//   zoomedWarm   the next start at that zoom: the kept picture.
// The hello-world's window is given the size the application's window has.
// On the off-screen platform (a 1920 × 1080 screen) and, when DISPLAY names
// an X server, on it (the rows skip otherwise).
//
// Each program is started through vexor-launch (bench/launch): started
// straight from this process, a child is charged this process's own peak.
// The benchmark's time is the application's CPU time to its first frame; the
// counters give both programs' figures and the ratios, whose goals are at
// most 1.3 (time) and 1.2 (memory), and this process's own peak beside them.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Usage {
    double cpuSeconds;
    double peakKiB;
    std::string size; // the window's, WIDTHxHEIGHT in points
};

enum class Start { firstStart, zoomedFirst, zoomedWarm };
enum class Platform { offscreen, x11 };

// The off-screen platform's one screen, large enough for the zoomed window.
constexpr const char* kScreen =
    R"({"screens":[{"name":"bench","x":0,"y":0,"width":1920,"height":1080,"logicalDpiX":96,"logicalDpiY":96}]})";

// Runs `program --first-frame [--size SIZE]` through the launcher with
// `dir`'s folders and yields what it reported at its first frame.
Usage run(const std::string& program, const fs::path& dir, Platform platform, const std::string& size = {}) {
    std::vector<std::string> env{
        "XDG_CONFIG_HOME=" + (dir / "config").string(), "XDG_CACHE_HOME=" + (dir / "cache").string(),
        "XDG_DATA_HOME=" + (dir / "data").string(), "XDG_RUNTIME_DIR=" + (dir / "run").string()};
    if (platform == Platform::offscreen) {
        env.push_back("QT_QPA_PLATFORM=offscreen:configfile=" + (dir / "screen.json").string());
    } else {
        env.emplace_back("QT_QPA_PLATFORM=xcb");
    }
    for (const char* name : {"PATH", "HOME", "LANG", "LC_ALL", "DISPLAY", "XAUTHORITY"}) {
        if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
    }
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string launcher = VEXOR_LAUNCH_PATH, arg0 = program, arg1 = "--first-frame", arg2 = "--size", arg3 = size;
    char* argv[] = {launcher.data(), arg0.data(), arg1.data(), size.empty() ? nullptr : arg2.data(),
                    arg3.data(),     nullptr};

    // The launcher's line comes on its stdout, the program's (and anything
    // else it prints) on the launcher's stderr, kept in a file.
    const fs::path report = dir / "report.txt";
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the launcher");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, report.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, launcher.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string line;
    char buffer[256];
    for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;) line.append(buffer, n);
    close(out[0]);
    if (spawned != 0) throw std::runtime_error("cannot start " + launcher);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(launcher + " failed");
    int code = -1;
    if (std::sscanf(line.c_str(), "%d", &code) != 1 || code != 0) throw std::runtime_error(program + " failed");
    std::ifstream in(report);
    for (std::string text; std::getline(in, text);) {
        Usage usage{};
        char size[32] = {};
        if (std::sscanf(text.c_str(), "first-frame %lf %lf %31s", &usage.cpuSeconds, &usage.peakKiB, size) == 3) {
            usage.size = size;
            return usage;
        }
    }
    throw std::runtime_error(program + " reported no first frame");
}

// This process's own peak resident memory so far, in KiB.
double ownPeakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss);
}

// A fresh user for each start: settings (with the zoom), no data, no cache
// unless the start keeps the previous one.
void prepare(const fs::path& dir, Start start) {
    if (start != Start::zoomedWarm) fs::remove_all(dir / "cache");
    fs::remove_all(dir / "data");
    fs::remove_all(dir / "config");
    fs::create_directories(dir / "config" / "Vexor");
    fs::create_directories(dir / "run");
    fs::permissions(dir / "run", fs::perms::owner_all, fs::perm_options::replace);
    std::ofstream settings(dir / "config" / "Vexor" / "Vexor.conf");
    settings << "[General]\nwindowZoom=" << (start == Start::firstStart ? "1" : "1.5") << "\n";
}

void startupBesideHelloWorld(benchmark::State& state, Start start, Platform platform) {
    if (platform == Platform::x11 && std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no X server: DISPLAY is not set");
        return;
    }
    const fs::path dir = fs::temp_directory_path() / ("vexor-startup-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "screen.json") << kScreen;
    double vexorCpu = 0, helloCpu = 0, vexorPeak = 0, helloPeak = 0;
    std::int64_t pairs = 0;
    try {
        // One pair first, unmeasured: both start from a warm disk cache, and
        // a warm start finds the picture the first one kept.
        prepare(dir, start == Start::zoomedWarm ? Start::zoomedFirst : start);
        const std::string size = run(VEXOR_APP_PATH, dir, platform).size;
        run(VEXOR_HELLO_PATH, dir, platform, size);
        for (auto _ : state) {
            prepare(dir, start);
            const Usage hello = run(VEXOR_HELLO_PATH, dir, platform, size);
            if (hello.size != size) throw std::runtime_error("the hello-world's window is not " + size);
            const Usage vexor = run(VEXOR_APP_PATH, dir, platform);
            state.SetIterationTime(vexor.cpuSeconds);
            vexorCpu += vexor.cpuSeconds;
            helloCpu += hello.cpuSeconds;
            vexorPeak = std::max(vexorPeak, vexor.peakKiB);
            helloPeak = std::max(helloPeak, hello.peakKiB);
            ++pairs;
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
    fs::remove_all(dir);
    if (pairs == 0) return;
    state.counters["vexor_cpu_ms"] = vexorCpu / static_cast<double>(pairs) * 1e3;
    state.counters["hello_cpu_ms"] = helloCpu / static_cast<double>(pairs) * 1e3;
    state.counters["cpu_ratio"] = vexorCpu / helloCpu;
    state.counters["vexor_rss_MiB"] = vexorPeak / 1024;
    state.counters["hello_rss_MiB"] = helloPeak / 1024;
    state.counters["rss_ratio"] = vexorPeak / helloPeak;
    state.counters["bench_rss_MiB"] = ownPeakKiB() / 1024;
}

void BM_FirstFrameBesideHelloWorld(benchmark::State& state, Start start, Platform platform) {
    startupBesideHelloWorld(state, start, platform);
}
#define VEXOR_STARTUP_ROW(start, platform)                                                                             \
    BENCHMARK_CAPTURE(BM_FirstFrameBesideHelloWorld, start##_##platform, Start::start, Platform::platform)             \
        ->UseManualTime()                                                                                              \
        ->Iterations(20)                                                                                               \
        ->Unit(benchmark::kMillisecond)
VEXOR_STARTUP_ROW(firstStart, offscreen);
VEXOR_STARTUP_ROW(zoomedFirst, offscreen);
VEXOR_STARTUP_ROW(zoomedWarm, offscreen);
VEXOR_STARTUP_ROW(firstStart, x11);
VEXOR_STARTUP_ROW(zoomedFirst, x11);
VEXOR_STARTUP_ROW(zoomedWarm, x11);

} // namespace
