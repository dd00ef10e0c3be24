#pragma once

#include <string>

namespace game {

/// Passes the tracker id and screen views on to the host's analytics class. It has no instance.
class GoogleAnalytics {
public:
    GoogleAnalytics() = delete;

    static void setTrackerWithTrackingId(const std::string& id);
    static void sendScreen(const std::string& name);
};

}  // namespace game
