// Start-up: `vexor --screenshot` (a new calculator, drawn as its window
// first appears, then exit) beside the Qt Widgets hello-world doing the
// same with its own window, run in pairs in one process so both see the
// same machine. A start normally finds the face's picture kept by the one
// before (the warm figures); the cold benchmark empties the cache folder
// before every start, as after an update or a font change. Each program is
// started through vexor-launch (bench/launch), which reports its CPU time
// (user + system) and peak resident memory from wait4: started straight
// from this process, a child would be charged this process's own peak. The
// benchmark's time is the application's CPU time; the counters give both
// programs' figures and the ratios, whose goals are at most 1.5 (time) and
// 1.2 (memory), and this process's own peak beside them.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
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
    std::string launcher = VEXOR_LAUNCH_PATH, arg0 = program, arg1 = "--screenshot", arg2 = png;
    char* argv[] = {launcher.data(), arg0.data(), arg1.data(), arg2.data(), nullptr};

    // The launcher's one line of output comes back through a pipe.
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the launcher");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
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
    Usage usage{};
    if (std::sscanf(line.c_str(), "%d %lf %lf", &code, &usage.cpuSeconds, &usage.maxRssKiB) != 3 || code != 0)
        throw std::runtime_error(program + " --screenshot failed");
    std::filesystem::remove(png);
    return usage;
}

// This process's own peak resident memory so far, in KiB.
double ownPeakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss);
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
    state.counters["bench_rss_MiB"] = ownPeakKiB() / 1024;
}
void BM_StartupBesideHelloWorld(benchmark::State& state) { startupBesideHelloWorld(state, false); }
void BM_StartupColdBesideHelloWorld(benchmark::State& state) { startupBesideHelloWorld(state, true); }
BENCHMARK(BM_StartupBesideHelloWorld)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupColdBesideHelloWorld)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
