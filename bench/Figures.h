#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace bench {

/// Measurements by name: times in milliseconds, memory in megabytes.
using Figures = std::map<std::string, double>;

class Stopwatch {
public:
    /// The milliseconds since the last lap, or since it was made.
    double lap() {
        const auto start = start_;
        start_ = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::milli>(start_ - start).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

inline double percentile(std::vector<double> samples, double percent) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(percent / 100 * static_cast<double>(samples.size() - 1)));
}

/// The median of nine runs of something that returns its own time.
double typical(auto run) {
    std::vector<double> samples(9);
    std::ranges::generate(samples, run);
    return percentile(samples, 50);
}

/// "VmRSS" is this process's resident memory now, "VmHWM" its peak.
inline double memory(const std::string& field) {
    std::ifstream status{"/proc/self/status"};
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == field + ":") status >> kilobytes;
    }
    return kilobytes / 1024;
}

/// How long SDL2_image takes to save that picture and load it again.
double saveAndLoadWithSdl(const std::string& picture);

// Each of these needs a fresh process, so that neither memory nor warm caches carry over.

/// What the bare libraries need for the least that a game does.
Figures measureYardsticks();
Figures measureBareWindow();

Figures measureLaunch();
/// Frame times by scene, and peak memory, over one play-through with every frame drawn; then the frame times
/// while the cloth wipes the horse level's dusty cart.
Figures measurePlay();
Figures measureBuildsAndCapture();
/// Growth from the first play-through to the tenth.
Figures measureRepeatedPlay();
/// Growth from the first minute to the tenth of rubbing one spot of the horse level's cart, stroke after
/// stroke, without ever wiping it clean.
Figures measureWipingOneSpot();
/// Growth during an hour on the home screen (0), in a level, on the map (9) or with the prince (10).
Figures measureIdleHour(int screen);
constexpr int kScreenCount = 11;

}  // namespace bench
