/*
 * Forwards the tracker id and the screen names to the host's analytics class, both through one
 * helper that deals with a failed call.
 */
#include "Classes/bridge/GoogleAnalytics.h"

#include "Classes/bridge/HostClasses.h"
#include "engine/core/Log.h"

namespace game {
namespace {

constexpr const char* kTag = "GoogleAnalyticsJni";

void send(const char* method, const std::string& text) {
    // A host without the method costs one debug line; the caller is not told.
    if (!callHost(kAnalytics, method, text)) {
        engine::logDebug(std::string{"Failed to find static method of "} + method, kTag);
    }
}

}  // namespace

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id) {
    send("setTrackerWithTrackingId", id);
}

void GoogleAnalytics::sendScreen(const std::string& name) {
    engine::logDebug("called", kTag);
    send("sendScreen", name);
}

}  // namespace game
