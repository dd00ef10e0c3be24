#pragma once

#include <string>

#include "engine/text/TextStyle.h"

namespace game {

/// A two-letter code's place in the text table; English for any other.
int languageIndex(const std::string& code);

/// Sets `LanguageID` to the player's stored choice, or else to the device's language.
void refreshLanguage();
/// Makes the language the current one, for this run and all later ones.
void chooseLanguage(int index);

/// The key's text in the current language. English stands in for a missing entry, the key for a missing text.
std::string QebMultiLanguageString(const std::string& key);
/// How translated texts are set: in a system font, which has every script.
engine::TextStyle translatedTextStyle(float size);

}  // namespace game
