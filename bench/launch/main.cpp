// SPDX-License-Identifier: GPL-3.0-or-later
// vexor-launch PROGRAM [ARGUMENT...]: runs PROGRAM with the arguments and
// this process's environment as a child, waits for it and prints one line
// on standard output: "STATUS CPU_SECONDS PEAK_KIB", the exit status (or 128
// plus the signal), user plus system CPU time and the peak resident memory
// from wait4. The child's standard output goes to standard error, so that
// the line stays alone.
//
// Why a launcher: Linux charges a program started by exec with the peak
// resident memory of the process image it replaced. A program spawned
// straight from a large benchmark process (posix_spawn shares its memory
// until exec) reports that process's peak instead of its own. Started from
// this small process, by fork and exec, it inherits at most this process's
// few hundred kilobytes, far below any Qt program's own peak.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: vexor-launch PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("vexor-launch: fork");
        return 1;
    }
    if (pid == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execv(argv[1], argv + 1);
        std::perror("vexor-launch: exec");
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        std::perror("vexor-launch: wait4");
        return 1;
    }
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    std::printf("%d %.6f %ld\n", code, cpu, usage.ru_maxrss);
    return 0;
}
