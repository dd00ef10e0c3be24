/*
 * Maps language codes to columns of the text table and looks texts up in it. The current language
 * is an index in a global, which is refreshed from the stored choice or the device at every text
 * lookup, so a choice lasts only if it is stored.
 */
#include "Classes/frame/Language.h"

#include <algorithm>

#include "Classes/frame/GameApplication.h"
#include "Classes/frame/Globals.h"
#include "engine/storage/Store.h"

namespace game {
namespace {

constexpr const char* kHasChosenKey = "IsLocalAppLanguage";
constexpr const char* kChoiceKey = "MyMultiLanguageID";

// Stored choices are places in this list, so its order must never change.
constexpr std::array kCodes = {"ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de",
                               "el", "em", "en", "eo", "es", "et", "fa", "fi", "fr", "he", "hi",
                               "hr", "hu", "id", "it", "ja", "ka", "kn", "ko", "lt", "lv", "mk",
                               "mr", "nl", "no", "pa", "pl", "pt", "px", "ro", "ru", "sk", "sl",
                               "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};

// Accepts 0 to 54, the places in the list, and turns anything else into English, including a
// stored number that is out of range.
int knownOrEnglish(std::ptrdiff_t index) {
    return index >= 0 && index < std::ssize(kCodes) ? static_cast<int>(index) : kEnglish;
}

}  // namespace

int languageIndex(const std::string& code) {
    // For an unknown code the search stops at the end, which gives 55, one past the last place,
    // and so English.
    return knownOrEnglish(std::find(kCodes.begin(), kCodes.end(), code) - kCodes.begin());
}

void refreshLanguage() {
    LanguageID = store().getBool(kHasChosenKey) ? knownOrEnglish(store().getInt(kChoiceKey))
                                                : GameApplication::current().DeviceLanguageIndex();
}

void chooseLanguage(int index) {
    isLanguageByDevice = true;
    LanguageID = index;
    // The flag tells a stored index of 0 from no choice at all; without it the number is ignored.
    store().setBool(kHasChosenKey, true);
    store().setNumber(kChoiceKey, index);
}

std::string QebMultiLanguageString(const std::string& key) {
    refreshLanguage();
    const std::vector<PropertyList>& texts = towerPositions[key].items;
    // With 20 entries for a key, language 30 gets entry 13. With 10 entries both tries fail and
    // the key itself is returned.
    for (const int language : {LanguageID, kEnglish}) {
        if (language < std::ssize(texts)) return texts[language].text;
    }
    return key;
}

// Indexes the code list directly and does not refresh, so the current language must already be a
// valid place.
TextStyle translatedTextStyle(float size) {
    return {.font = "Arial Rounded MT Bold", .size = size, .language = kCodes[LanguageID]};
}

}  // namespace game
