#include "engine/core/FrameQueue.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

std::mutex guard;
std::vector<std::function<void()>> posted;

}  // namespace

void postToFrameLoop(std::function<void()> work) {
    const std::lock_guard lock{guard};
    posted.push_back(std::move(work));
}

void runPostedWork() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock{guard};
        due.swap(posted);
    }
    for (const auto& work : due) work();
}

}  // namespace engine
