#pragma once

#include <optional>
#include <string>

// The host's classes that the game calls, as a Java host names them.
namespace game {

constexpr const char* kHostActivity = "com/zirvel/druvane/GameActivity";
constexpr const char* kEngineActivity = "com/zirvel/druvane/EngineActivity";
constexpr const char* kNativeBridge = "com/zirvel/druvane/AndroidJNI";
constexpr const char* kAnalytics = "com/zirvel/druvane/Analytics";

/// Calls a static method that returns nothing and takes a text or nothing. False if the host lacks it.
bool callHost(const char* hostClass, const char* method, const std::optional<std::string>& text = {});

/// Calls a static method of the host activity that returns the activity, and drops the answer.
void callHostActivity(const char* method);

}  // namespace game
