#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// One background thread that does jobs in order. Jobs not yet begun when it is destroyed are dropped.
class Worker {
public:
    void post(std::function<void()> job);

private:
    void work(const std::stop_token& stop);

    std::mutex guard_;
    std::condition_variable_any posted_;
    std::deque<std::function<void()>> jobs_;
    std::jthread thread_{[this](const std::stop_token& stop) { work(stop); }};
};

}  // namespace engine
