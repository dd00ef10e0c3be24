/*
 * Parks nodes in one shared list; emptying it repeats, since a dying node may park others.
 */
#include "engine/scene/Handle.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

std::vector<Ptr<void>> kept;

}  // namespace

void keepUntilFrameEnd(Ptr<void> node) { kept.push_back(std::move(node)); }

void releaseKeptNodes() {
    while (!kept.empty()) std::exchange(kept, {}).clear();
}

}  // namespace engine
