// startup-bench PAIRS MINIMAL PROGRAM WIDTH HEIGHT [PROGRAM WIDTH HEIGHT ...]
//
// Measures, side by side in one run, the time from starting each program until its main window
// is first painted, its peak memory at that moment and the part of it that is the program's own
// (anonymous: heap, stacks; the rest is shared, read-only pages of libraries and font files),
// against the minimal dialog of the same
// size, empty and with one line of Chinese text (what any dialog showing text pays for the font
// database and a CJK font): PAIRS rounds per program in rotating order, reported as the median
// ratio of the times and the median difference of the peaks. Needs a display (bench/startup.sh
// brings Xvfb).

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Sample {
    double ms;
    long peakKiB;
    long anonymousKiB;
};

// The value of the "KEY:" line of a /proc file, in KiB.
long ProcKiB(const std::string& path, const std::string& key) {
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind(key, 0) == 0) {
            return std::atol(line.c_str() + key.size());
        }
    }
    return -1;
}

// Starts the command and waits for its "visible" line on the probe pipe.
Sample Measure(const std::vector<std::string>& command) {
    int fds[2];
    if (pipe(fds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        setenv("HVAC_STARTUP_PROBE", std::to_string(fds[1]).c_str(), 1);
        std::vector<char*> argv;
        for (const std::string& arg : command) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        std::perror(argv[0]);
        _exit(127);
    }
    close(fds[1]);
    char buffer[16] = {};
    const ssize_t got = read(fds[0], buffer, sizeof buffer - 1);
    const auto visible = std::chrono::steady_clock::now();
    const std::string proc = "/proc/" + std::to_string(pid);
    const long peak = ProcKiB(proc + "/status", "VmHWM:");
    const long anonymous = ProcKiB(proc + "/smaps_rollup", "Anonymous:");
    close(fds[0]);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (got <= 0) {
        std::fprintf(stderr, "%s never showed a window\n", command[0].c_str());
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(visible - start).count(), peak, anonymous};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 6 || (argc - 3) % 3 != 0) {
        std::fprintf(stderr,
                     "usage: startup-bench PAIRS MINIMAL PROGRAM WIDTH HEIGHT [PROGRAM W H ...]\n");
        return 2;
    }
    const int pairs = std::max(1, std::atoi(argv[1]));
    const std::string minimal = argv[2];
    for (int p = 3; p + 2 < argc; p += 3) {
        const std::string program = argv[p];
        // The program, the empty dialog of its size, and the same with one line of Chinese text.
        const std::vector<std::vector<std::string>> commands{
            {program},
            {minimal, argv[p + 1], argv[p + 2]},
            {minimal, argv[p + 1], argv[p + 2], "总水量："},
        };
        for (const auto& command : commands) {
            Measure(command); // warm the caches once, untimed
        }
        std::vector<std::vector<Sample>> samples(commands.size());
        for (int i = 0; i < pairs; ++i) {
            // Rotate the order, so that none always runs on a warmer machine.
            for (size_t k = 0; k < commands.size(); ++k) {
                const size_t which = (i + k) % commands.size();
                samples[which].push_back(Measure(commands[which]));
            }
        }
        const std::string name = program.substr(program.find_last_of('/') + 1);
        for (size_t floor = 1; floor < commands.size(); ++floor) {
            std::vector<double> ratios, extraMiB, extraOwnMiB, programMs, floorMs;
            for (int i = 0; i < pairs; ++i) {
                ratios.push_back(samples[0][i].ms / samples[floor][i].ms);
                extraMiB.push_back((samples[0][i].peakKiB - samples[floor][i].peakKiB) / 1024.0);
                extraOwnMiB.push_back(
                    (samples[0][i].anonymousKiB - samples[floor][i].anonymousKiB) / 1024.0);
                programMs.push_back(samples[0][i].ms);
                floorMs.push_back(samples[floor][i].ms);
            }
            const double ratio = Median(ratios);
            const double extra = Median(extraMiB);
            std::printf("%s against the minimal dialog%s: start-up %.2f x (median of %d pairs; "
                        "%.1f ms against %.1f ms), peak memory %+.1f MiB (own memory %+.1f MiB): "
                        "%s\n",
                        name.c_str(), floor == 1 ? "" : " with one line of text", ratio, pairs,
                        Median(programMs), Median(floorMs), extra, Median(extraOwnMiB),
                        ratio <= 1.2 && extra <= 5 ? "within 1.2 x and 5 MiB"
                                                   : "above 1.2 x or 5 MiB");
        }
    }
    return 0;
}
