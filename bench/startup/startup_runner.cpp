// Starts two programs alternately and times each from its spawn to the first complete paint it
// reports (see first_paint_reporter.h). Prints a Markdown summary; writes every run to a CSV.
//
//   varnolix-startup-runner [--runs N] [--warmup N] [--csv FILE] [--launcher COMMAND]
//                           [--clock monotonic|monotonic-raw] LABEL=PROGRAM LABEL=PROGRAM
//
// The first program is compared with the second (the reference). With --launcher each program is
// started as "COMMAND PROGRAM", e.g. a Windows program by wine; a name without a slash is looked
// up in PATH. --clock names the clock the programs report their moments on: CLOCK_MONOTONIC (the
// Linux programs) or CLOCK_MONOTONIC_RAW (Windows programs under Wine).
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program; through it the children inherit the runner's
// environment.
extern char** environ;

namespace {

// The clock the children report on.
clockid_t childClock = CLOCK_MONOTONIC;

// Has to read the clock the children use, because runOnce() subtracts its spawn moment from
// theirs.
std::int64_t monotonicNs() {
    timespec now{};
    clock_gettime(childClock, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The moments a child reports, in milliseconds after its spawn.
constexpr std::array<const char*, 5> phases{"main", "application", "window", "shown", "painted"};

// One start of one program. Every time in it, exitedMs included, counts from just before the
// spawn, except cpuMs, which is processor time used.
struct Run {
    std::string label;
    int round = 0;
    std::array<double, phases.size()> ms{};
    double exitedMs = 0;
    long hwmKiB = 0;
    double cpuMs = 0;                  // user + system, all threads, up to the first paint
    std::optional<long> minorFaults{}; // not reported by programs that do not count them
};

struct Program {
    std::string label;
    std::string path;
};

// Started before each program, when given.
std::string launcher;

// Collects the child's output until end of file, which comes once no process holds the pipe's
// write end. The deadline covers the whole output, not each read.
std::string readAll(int fd, pid_t child) {
    std::string text;
    const std::int64_t deadline = monotonicNs() + 30'000'000'000;
    char buffer[512];
    for (;;) {
        // Worked out anew for each wait: 12 s after the start, poll may wait 18000 ms at most.
        const int left = int((deadline - monotonicNs()) / 1'000'000);
        pollfd pending{fd, POLLIN, 0};
        if (left <= 0 || poll(&pending, 1, left) == 0) {
            kill(child, SIGKILL);
            throw std::runtime_error("no first paint within 30 s");
        }
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return text;
        text.append(buffer, std::size_t(n));
    }
}

// Starts the program, reads its report, waits for its end and converts the reported moments. A
// failure throws, which ends the whole measurement, so an incomplete run never reaches the
// results.
Run runOnce(const Program& program, int round) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The order matters: the write end becomes the child's stdout first, then both original
    // descriptors are closed.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    // Holds borrowed pointers into launcher and program.path. With a launcher, that is what gets
    // started and the program's path is its argument.
    std::vector<char*> argv;
    if (!launcher.empty())
        argv.push_back(launcher.data());
    argv.push_back(const_cast<char*>(program.path.c_str()));
    argv.push_back(nullptr);

    // Taken before the call, so the cost of creating the process is part of every phase.
    const std::int64_t spawned = monotonicNs();
    pid_t child = 0;
    const int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the runner kept its own write end open, readAll() would never see end of file.
    close(pipeFds[1]);
    if (failed != 0) {
        close(pipeFds[0]);
        throw std::runtime_error("cannot start " + program.path + ": " + std::strerror(failed));
    }
    const std::string output = readAll(pipeFds[0], child);
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const std::int64_t exited = monotonicNs();
    // A program that reported its paint but then crashed or returned an error doesn't count as a
    // run.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program.label + " did not exit with code 0");

    Run run{.label = program.label, .round = round, .exitedMs = double(exited - spawned) / 1e6};
    // Fields are found by name, so their order is free and words without '=' are ignored. A value
    // that isn't a number makes stoll throw.
    std::map<std::string, long long> reported;
    std::istringstream fields(output);
    for (std::string field; fields >> field;)
        if (const auto eq = field.find('='); eq != std::string::npos)
            reported[field.substr(0, eq)] = std::stoll(field.substr(eq + 1));
    for (std::size_t i = 0; i < phases.size(); ++i) {
        if (!reported.contains(phases[i]))
            throw std::runtime_error(program.label + " reported no '" + phases[i] + "'");
        // Spawned at 5000000000 and painted at 5250000000 gives 250 ms.
        run.ms[i] = double(reported[phases[i]] - spawned) / 1e6;
    }
    // Unlike a missing phase, a missing figure here reads as 0, since operator[] inserts it. Page
    // faults are looked up with contains() so that they stay empty instead.
    run.hwmKiB = long(reported["hwm_kib"]);
    run.cpuMs = double(reported["user_us"] + reported["sys_us"]) / 1e3;
    if (reported.contains("minor_faults"))
        run.minorFaults = long(reported["minor_faults"]);
    return run;
}

// Needs at least one value. 1, 2, 4, 9 gives 3, the mean of the middle two; an odd count gives the
// middle one.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Keeps the order of the runs, which the pairing in printSummary() relies on.
std::vector<double> column(const std::vector<Run>& runs, const std::string& label, auto pick) {
    std::vector<double> values;
    for (const Run& run : runs)
        if (run.label == label)
            values.push_back(pick(run));
    return values;
}

// The header and the rows list their columns separately, so a change to one needs the same change
// in the other. Uncounted page faults leave the last field empty.
void writeCsv(const std::string& path, const std::vector<Run>& runs) {
    std::ofstream csv(path);
    csv << "program,round";
    for (const char* phase : phases)
        csv << ',' << phase << "_ms";
    csv << ",exited_ms,hwm_kib,cpu_ms,minor_faults\n";
    for (const Run& run : runs) {
        csv << run.label << ',' << run.round;
        for (double ms : run.ms)
            csv << ',' << ms;
        csv << ',' << run.exitedMs << ',' << run.hwmKiB << ',' << run.cpuMs << ',';
        if (run.minorFaults)
            csv << *run.minorFaults;
        csv << '\n';
    }
}

void printSummary(const std::vector<Run>& runs, const Program& product, const Program& reference) {
    const std::array labels{product.label, reference.label};
    const std::array<const char*, phases.size()> names{"spawn → main()", "application object ready",
                                                       "window built", "show() returned",
                                                       "first complete paint"};
    std::printf("| median, ms after spawn | %s | %s | difference |\n|---|---:|---:|---:|\n",
                labels[0].c_str(), labels[1].c_str());
    // The difference is first program minus reference: 180 against 200 prints -20.0, so a minus
    // sign means the first needs less.
    const auto row = [&](const char* name, auto pick, int decimals = 1) {
        const double a = median(column(runs, labels[0], pick));
        const double b = median(column(runs, labels[1], pick));
        std::printf("| %s | %.*f | %.*f | %+.*f |\n", name, decimals, a, decimals, b, decimals,
                    a - b);
    };
    for (std::size_t i = 0; i < phases.size(); ++i)
        row(names[i], [i](const Run& r) { return r.ms[i]; });
    row("process ended (after quitting at first paint)", [](const Run& r) { return r.exitedMs; });
    row("CPU time to first paint, ms (user + system, all threads)",
        [](const Run& r) { return r.cpuMs; });
    // One run without the count drops the row, as the lambda below reads the optional unchecked.
    if (std::ranges::all_of(runs, [](const Run& r) { return r.minorFaults.has_value(); }))
        row(
            "page faults to first paint", [](const Run& r) { return double(*r.minorFaults); }, 0);
    row("VmHWM at first paint, MiB", [](const Run& r) { return double(r.hwmKiB) / 1024; });

    const auto painted = [](const Run& r) { return r.ms.back(); };
    const std::vector<double> a = column(runs, labels[0], painted);
    const std::vector<double> b = column(runs, labels[1], painted);
    // Entry i of both columns comes from the same round, so each ratio compares two starts made
    // close together. A slowdown of the machine over the session hits both and largely cancels:
    // 200/160 and 250/200 are both 1.25.
    std::vector<double> ratios;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        ratios.push_back(a[i] / b[i]);
    std::printf("\nRuns: %zu of each, alternated. First paint: %s %.1f ms, %s %.1f ms; "
                "ratio of the medians %.3f; median of the %zu paired ratios %.3f; "
                "fastest %.1f / %.1f ms.\n",
                a.size(), labels[0].c_str(), median(a), labels[1].c_str(), median(b),
                median(a) / median(b), ratios.size(), median(ratios),
                *std::min_element(a.begin(), a.end()), *std::min_element(b.begin(), b.end()));
}

} // namespace

int main(int argc, char** argv) {
    int runs = 30;
    int warmup = 3;
    std::string csvPath;
    std::vector<Program> programs;
    bool understood = true;
    // An option given last, without its value, matches no branch and leads to the usage text. A
    // program argument is split at its first '=', so the path may contain more of them.
    for (int i = 1; i < argc && understood; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (arg == "--warmup" && i + 1 < argc)
            warmup = std::atoi(argv[++i]);
        else if (arg == "--csv" && i + 1 < argc)
            csvPath = argv[++i];
        else if (arg == "--launcher" && i + 1 < argc)
            launcher = argv[++i];
        else if (arg == "--clock" && i + 1 < argc) {
            const std::string clock = argv[++i];
            if (clock == "monotonic-raw")
                childClock = CLOCK_MONOTONIC_RAW;
            else
                understood = clock == "monotonic";
        } else if (const auto eq = arg.find('='); eq != std::string::npos)
            programs.push_back({arg.substr(0, eq), arg.substr(eq + 1)});
        else
            understood = false;
    }
    if (!understood || programs.size() != 2 || runs < 1 || warmup < 0) {
        std::cerr << "usage: " << argv[0]
                  << " [--runs N] [--warmup N] [--csv FILE] [--launcher COMMAND]"
                     " [--clock monotonic|monotonic-raw] LABEL=PROGRAM LABEL=PROGRAM\n";
        return 2;
    }
    try {
        std::vector<Run> timed;
        // Warm-up rounds have negative numbers: with 3, rounds -3 to -1 run like the others but
        // are not kept.
        for (int round = -warmup; round < runs; ++round) {
            // Each round starts with the other program, so neither always follows the other.
            const bool swap = round % 2 != 0;
            // The bool serves as index: round 0 starts with programs[0], round 1 with programs[1].
            // Odd negative rounds give -1 for % 2, so they swap too.
            for (const Program* program : {&programs[swap], &programs[!swap]}) {
                Run run = runOnce(*program, round);
                if (round >= 0)
                    timed.push_back(std::move(run));
            }
        }
        // Written only after all rounds have succeeded, and before the summary; a failed run
        // leaves neither.
        if (!csvPath.empty())
            writeCsv(csvPath, timed);
        printSummary(timed, programs[0], programs[1]);
    } catch (const std::exception& error) {
        std::cerr << "startup runner: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
