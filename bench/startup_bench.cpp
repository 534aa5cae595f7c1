// Start-up: `vexor --screenshot` (a new calculator, drawn as its window
// first appears, then exit) beside the Qt Widgets hello-world doing the
// same with its own window, run in pairs in one process so both see the
// same machine. A start normally finds the face's picture kept by the one
// before (the warm figures); the cold benchmark empties the cache folder
// before every start, as after an update or a font change. Each child's CPU time (user + system) and peak resident
// memory come from wait4. The benchmark's time is the application's CPU
// time; the counters give both programs' figures and the ratios, whose
// goals are at most 1.5 (time) and 1.2 (memory).
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Usage {
    double cpuSeconds;
    double maxRssKiB;
};

double seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

// Runs `program --screenshot FILE` with its own empty settings store and
// cache folder and yields its CPU time and peak memory.
Usage run(const std::string& program, const std::filesystem::path& dir) {
    const std::string png = (dir / "shot.png").string();
    std::vector<std::string> env{"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + (dir / "config").string(),
                                 "XDG_CACHE_HOME=" + (dir / "cache").string(), "XDG_RUNTIME_DIR=" + dir.string()};
    for (const char* name : {"PATH", "HOME", "LANG", "LC_ALL"}) {
        if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
    }
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string arg0 = program, arg1 = "--screenshot", arg2 = png;
    char* argv[] = {arg0.data(), arg1.data(), arg2.data(), nullptr};

    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0)
        throw std::runtime_error("cannot start " + program);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program + " --screenshot failed");
    std::filesystem::remove(png);
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime), static_cast<double>(usage.ru_maxrss)};
}

void startupBesideHelloWorld(benchmark::State& state, bool cold) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vexor-startup-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "config");
    double vexorCpu = 0, helloCpu = 0, vexorRss = 0, helloRss = 0;
    std::int64_t pairs = 0;
    try {
        // One pair first, unmeasured: both start from a warm disk cache.
        run(VEXOR_APP_PATH, dir);
        run(VEXOR_HELLO_PATH, dir);
        for (auto _ : state) {
            const Usage hello = run(VEXOR_HELLO_PATH, dir);
            if (cold) std::filesystem::remove_all(dir / "cache");
            const Usage vexor = run(VEXOR_APP_PATH, dir);
            state.SetIterationTime(vexor.cpuSeconds);
            vexorCpu += vexor.cpuSeconds;
            helloCpu += hello.cpuSeconds;
            vexorRss = std::max(vexorRss, vexor.maxRssKiB);
            helloRss = std::max(helloRss, hello.maxRssKiB);
            ++pairs;
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
    std::filesystem::remove_all(dir);
    if (pairs == 0) return;
    state.counters["vexor_cpu_ms"] = vexorCpu / static_cast<double>(pairs) * 1e3;
    state.counters["hello_cpu_ms"] = helloCpu / static_cast<double>(pairs) * 1e3;
    state.counters["cpu_ratio"] = vexorCpu / helloCpu;
    state.counters["vexor_rss_MiB"] = vexorRss / 1024;
    state.counters["hello_rss_MiB"] = helloRss / 1024;
    state.counters["rss_ratio"] = vexorRss / helloRss;
}
void BM_StartupBesideHelloWorld(benchmark::State& state) { startupBesideHelloWorld(state, false); }
void BM_StartupColdBesideHelloWorld(benchmark::State& state) { startupBesideHelloWorld(state, true); }
BENCHMARK(BM_StartupBesideHelloWorld)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupColdBesideHelloWorld)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
