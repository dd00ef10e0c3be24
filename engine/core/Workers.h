#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// A few background threads that take jobs in order. Jobs not yet begun when they go are dropped.
class Workers {
public:
    Workers();

    void post(std::function<void()> job);

private:
    void work(const std::stop_token& stop);

    std::mutex guard_;
    std::condition_variable_any posted_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::jthread> threads_;
};

}  // namespace engine
