/*
 * Queues jobs under a lock and runs them one by one, letting the lock go during each, so that
 * posting need not wait for a running job.
 */
#include "engine/core/Worker.h"

namespace engine {

void Worker::post(std::function<void()> job) {
    const std::lock_guard lock{guard_};
    jobs_.push_back(std::move(job));
    posted_.notify_one();
}

void Worker::work(const std::stop_token& stop) {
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
