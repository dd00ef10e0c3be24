// Measures the game against what the bare libraries need on the same machine and GL driver, in one run.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "bench/Figures.h"

namespace {

using namespace bench;

// Runs a measurement in a forked child and brings its figures back through a temporary file,
// opened before the fork so that both processes hold it.
Figures inFreshProcess(const std::function<Figures()>& measure) {
    // The child inherits any text still buffered and would print it a second time when it exits.
    std::fflush(nullptr);
    std::FILE* results = std::tmpfile();
    if (fork() == 0) {
        for (const auto& [name, value] : measure()) std::fprintf(results, "%f %s\n", value, name.c_str());
        // A normal exit flushes the results to the file for the parent to read.
        std::exit(0);
    }
    int status = 0;
    // An exception that escapes the measurement kills the child and gives a nonzero status. If the
    // fork itself failed, there is no child to wait for, and the run ends here as well.
    if (wait(&status) < 0 || status != 0) {
        std::fputs("a measurement failed\n", stderr);
        std::exit(1);
    }
    // Parent and child share one file offset, which the child's writing left at the end.
    std::rewind(results);
    Figures figures;
    double value = 0;
    // The value comes first because names may hold spaces: "12.500000 median/Phase6 wiping" gives
    // 12.5 and the rest of the line. A name must stay within 99 characters, or its tail would
    // upset the next read.
    for (char name[100]; std::fscanf(results, "%lf %99[^\n]", &value, name) == 2;) figures[name] = value;
    std::fclose(results);
    return figures;
}

// A ratio equal to the limit passes: 6 ms against 4 ms is 1.5, which is ok at 1.5. A miss marks
// the row and neither stops the run nor changes the exit status.
void printRatio(const std::string& what, double time, double yardstick, double limit) {
    std::printf("| %-40s | %7.2f ms | %7.2f ms | %6.2f x  | %5.1f x  | %-4s |\n", what.c_str(), time,
                yardstick, time / yardstick, limit, time / yardstick <= limit ? "ok" : "MISS");
}

// The two time columns stay blank, and shrinking memory, a negative growth, passes.
void printGrowth(const std::string& what, double megabytes, double limit) {
    std::printf("| %-40s | %10s | %10s | %+6.1f MB | %+5.0f MB | %-4s |\n", what.c_str(), "", "", megabytes,
                limit, megabytes <= limit ? "ok" : "MISS");
}

/// Calls `print` with the scene and the value of each figure named "group/scene".
void forEachScene(const Figures& figures, const std::string& group, const auto& print) {
    for (const auto& [name, value] : figures) {
        if (name.starts_with(group + "/")) print(name.substr(group.size() + 1), value);
    }
}

}  // namespace

int main() {
    std::printf("| %-40s | %10s | %10s | %9s | %8s |      |\n|---|--:|--:|--:|--:|---|\n", "what", "game",
                "yardstick", "result", "at most");
    const Figures bare = inFreshProcess(measureYardsticks);
    const Figures play = inFreshProcess(measurePlay);
    const Figures builds = inFreshProcess(measureBuildsAndCapture);
    const auto ratios = [](const char* title, double yardstick, double limit) {
        // The inner function copies the title, yardstick and limit, since it is called after the
        // outer one has returned.
        return
            [=](const std::string& scene, double time) { printRatio(title + scene, time, yardstick, limit); };
    };
    forEachScene(play, "median", ratios("median frame: ", bare.at("frame"), 1.5));
    forEachScene(play, "p99", ratios("99th percentile: ", bare.at("frame"), 4));
    forEachScene(builds, "build", ratios("build, first frame: ", bare.at("backdrop"), 8));
    printRatio("capture", builds.at("capture"), builds.at("save and load"), 1);
    // Both sides are medians of nine fresh processes, so no launch profits from the one before.
    printRatio("launch to the home screen",
               typical([] { return inFreshProcess(measureLaunch).at("launch"); }),
               typical([] { return inFreshProcess(measureBareWindow).at("window"); }), 3);

    // Subtracting the bare loop's peak leaves out what the window and driver need by themselves.
    printGrowth("peak memory over the bare loop's", play.at("peak") - bare.at("peak"), 120);
    printGrowth("ten play-throughs over one", inFreshProcess(measureRepeatedPlay).at("growth"), 5);
    printGrowth("ten minutes of wiping over one", inFreshProcess(measureWipingOneSpot).at("wiping"), 5);
    for (int screen = 0; screen < kScreenCount; ++screen) {
        // The scene's name is known to the child alone, so it is read back from the figure's name
        // after "idle/".
        forEachScene(
            inFreshProcess([screen] { return measureIdleHour(screen); }), "idle",
            [](const std::string& scene, double growth) { printGrowth("idle hour: " + scene, growth, 5); });
    }
}
