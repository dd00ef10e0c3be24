#pragma once

#include <string>

namespace game {

/// The one picture file that the game writes, in its writable folder.
constexpr const char* kPhotoFile = "Image_Save.png";

/// What the scenes ask of the host. It has no instance, and a request that the host does not know is skipped.
class demoClass {
public:
    demoClass() = delete;

    static void getInstance();
    static void QEBPromotion_ShowMoreButton();
    static void QEBPromotion_HideMoreButton();
    static void QEBPromotion_ShowHomeScreenPopup(bool homeScreenShows);
    static void My_LanguageCodeIs(int index);
    static void ShowFullScreenAd();
    static void Open_Share_Sheet();
    static void saveToGallry(const std::string& file);
    static void gameResumeCallback();
    static void ScaleMyView_Global();

    // The host sets its banner and its promotions up by itself.
    static void Initialize_AdmobBanner() {}
    static void LoadQEBPromotion() {}
};

}  // namespace game
