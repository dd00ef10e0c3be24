#pragma once

#include <string>

namespace game {

/// What the host tells the game. Each may be called on any thread: the work is done on the frame loop, in the
/// order of the calls.
class AndroidJNI {
public:
    AndroidJNI() = delete;

    /// The banner leaves the game that many percent of the window's height, plus one.
    static void ScaleMyView(const std::string& text);
    static void saveShareCallback();
    static void isAdColonyAdAvailable();
    static void AdColonyVideoShown();
};

}  // namespace game
