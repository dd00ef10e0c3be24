/*
 * Several threads share one locked queue. Each takes the oldest job and runs it unlocked, so jobs
 * begin in order but may finish out of it.
 */
#include "engine/core/Workers.h"

#include <algorithm>

namespace engine {

Workers::Workers() {
    // Half the reported cores, held between 1 and 4: 6 give 3, and an unknown number, reported as
    // 0, still gives 1.
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
    while (threads_.size() < count)
        threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

void Workers::post(std::function<void()> job) {
    const std::lock_guard lock{guard_};
    jobs_.push_back(std::move(job));
    posted_.notify_one();
}

void Workers::work(const std::stop_token& stop) {
    std::unique_lock lock{guard_};
    while (posted_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        const auto job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace engine
