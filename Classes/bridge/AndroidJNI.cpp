/*
 * Turns each report from the host into a task for the frame loop, because the globals and the
 * running scene are handled there. Even the text of a report is parsed inside the task, not on the
 * calling thread.
 */
#include "Classes/bridge/AndroidJNI.h"

#include <sstream>

#include "Classes/bridge/HostClasses.h"
#include "Classes/bridge/demoClass.h"
#include "Classes/frame/Globals.h"
#include "engine/core/FrameQueue.h"
#include "engine/host/Host.h"
#include "engine/storage/Store.h"

namespace game {
namespace {

void makeBannerRoom(const std::string& text) {
    int percent = 0;
    // Empty text, text that does not start with a number, a number too big for an int and a
    // negative one all leave the old room in place.
    if (!(std::istringstream{text} >> percent) || percent < 0) {
        return logInfo("ignored a banner room of \"" + text + "\"");
    }
    // A text of "90" gives 91 here, which the squeeze turns into a scale of 0.91.
    ScalePixels = static_cast<float>(percent) + 1;
    IsScaleWithAnimation = true;
    // The squeeze uses the running scene without a check, so it must not be asked for before there
    // is one.
    if (director().runningScene()) {
        demoClass::ScaleMyView_Global();
    } else {
        callHost(kNativeBridge, "taskbarRemoveCallback");
    }
    logDebug(format("%d View Scale", percent));
}

// The task keeps only the pointer, so the message must outlive the call, as a string literal does.
void announceVideo(const char* message, bool available) {
    postToFrameLoop([message, available] {
        host().showMessageBox(message, message);
        store().setBool("isAdColonyAdAvailable", available);
    });
}

}  // namespace

void AndroidJNI::ScaleMyView(const std::string& text) {
    postToFrameLoop([text] { makeBannerRoom(text); });
}

void AndroidJNI::saveShareCallback() {
    postToFrameLoop([] {
        if (RunningPhase == kHomePhase) demoClass::QEBPromotion_ShowMoreButton();
        logDebug("Sharing Done");
    });
}

void AndroidJNI::isAdColonyAdAvailable() { announceVideo("AdColony ad Available", true); }

void AndroidJNI::AdColonyVideoShown() { announceVideo("AdColony Video Compelte", false); }

}  // namespace game
