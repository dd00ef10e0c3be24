#pragma once

#include <functional>

// The hand-over from any thread to the frame loop. It works from the moment the library is loaded.
namespace engine {

/// Has `work` run at the start of the next frame, after all work that was posted earlier.
void postToFrameLoop(std::function<void()> work);

/// Called by the frame loop.
void runPostedWork();

}  // namespace engine
