#pragma once

#include <array>

#include "Classes/frame/OverlayFlag.h"
#include "engine/storage/PropertyList.h"

// All the state that passes between scenes. It lives for one run, and only the frame loop touches it.
namespace game {

constexpr int kHomePhase = 0;
constexpr int kMapPhase = 9;
constexpr int kEnglish = 13;

// Flow

/// Where the player is: the home screen, a level from 1 to 8, or the map.
inline int RunningPhase = kHomePhase;
/// By phase: its story has been told.
inline std::array<bool, kMapPhase + 1> IsFirstTimeStory{};
/// What the result popup shows: 1 won, 0 failed.
inline int viewstatus = 1;
inline bool isPhase2PlayAgain = false;

/// A story card is up.
inline OverlayFlag isStatingScreen;
/// The result popup is up; the fruit game also locks its start with it.
inline OverlayFlag isTryPopupOpen;
inline OverlayFlag isMultiLanguagePopupOpen;
inline OverlayFlag isPerfumeOpen;
inline OverlayFlag isJigsaw;

/// A perfume of the colour R1, G1, B1 waits to be bottled.
inline bool isPerfumeDone = false;
inline int R1 = 0, G1 = 0, B1 = 0;

// Language and sound

inline int LanguageID = kEnglish;
/// The home screen's two switches: 1 on, 0 off.
inline int music = 1, effects = 1;
/// The text table.
inline PropertyList towerPositions;

// Screen

inline bool isIphone5 = false;
inline constexpr bool isIphone = false;
/// How much further from the centre a squeezed layer puts what belongs at the top or bottom edge.
inline int I5_Height = 0;
/// The vertical scale that undoes a tall window's stretch.
inline float scaleY = 0;
/// The share of the window's height that the host's banner leaves, in percent.
inline float ScalePixels = 100;
inline float GlobalSizeX = 0, GlobalSizeY = 0;
inline Size My_ScreenSize;

// The princess's clothes: item numbers from 1, or 0 for none

inline int Selected_Dress = 0, Selected_Crown = 0, Selected_Glove = 0;
inline int Selected_Shoes = 0, Selected_Earring = 0, Selected_Neckless = 0;

// The prince, his clothes and their hues in radians

inline int WhichCharacter = 1;
inline int SelectedShirt = 1, SelectedPent = 1, SelectedShoes = 1, SelectedCrown = 0, SelectedCoat = 0;
inline float shirtManage = 0, pentManage = 0, shoesManage = 0, crownManage = 0, coatManage = 0;

// Recorded for inspection; no behaviour depends on them

inline bool isMainScreen = false, isLevelScreen = false, islevelstory = false;
inline bool isLanguageByDevice = false, IsScaleWithAnimation = false;

}  // namespace game
