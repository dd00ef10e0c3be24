/*
 * Keeps a table of the game's global variables by name, so that tools can read them and each new
 * Driver can start from the same state. Every entry refers to the live variable and holds a copy
 * of its first value. The table is built during static initialisation, before a test can change
 * anything.
 */
#include "tests/replay/Globals.h"

#include <map>

#include "Classes/frame/Globals.h"

namespace replay {
namespace {

using namespace game;

// Hides the variable's type behind two functions, so that flags, numbers and other types fit in
// one map. The variable is held by reference and must outlive the entry.
struct Global {
    template <class T>
    Global(T& variable)
        : read([&variable] {
              if constexpr (std::is_arithmetic_v<T>) return static_cast<double>(variable);
              // A type that is not arithmetic is reduced to whether it converts to true, giving 1
              // or 0.
              return variable ? 1.0 : 0.0;
          }),
          reset([&variable, initial = variable] {
              // Constants can be listed and read like the rest; resetting them does nothing.
              if constexpr (!std::is_const_v<T>) variable = initial;
          }) {}

    std::function<double()> read;
    std::function<void()> reset;
};

std::map<std::string, Global> listGlobals() {
// Uses the variable's own spelling as its key, so the name and the reference cannot drift apart.
#define NAMED(variable) {#variable, variable}
    std::map<std::string, Global> all = {
        NAMED(RunningPhase),
        NAMED(viewstatus),
        NAMED(isPhase2PlayAgain),
        NAMED(isStatingScreen),
        NAMED(isTryPopupOpen),
        NAMED(isMultiLanguagePopupOpen),
        NAMED(isPerfumeOpen),
        NAMED(isJigsaw),
        NAMED(isPerfumeDone),
        NAMED(R1),
        NAMED(G1),
        NAMED(B1),
        NAMED(LanguageID),
        NAMED(music),
        NAMED(effects),
        NAMED(isIphone5),
        NAMED(isIphone),
        NAMED(I5_Height),
        NAMED(scaleY),
        NAMED(ScalePixels),
        NAMED(GlobalSizeX),
        NAMED(GlobalSizeY),
        NAMED(Selected_Dress),
        NAMED(Selected_Crown),
        NAMED(Selected_Glove),
        NAMED(Selected_Shoes),
        NAMED(Selected_Earring),
        NAMED(Selected_Neckless),
        NAMED(WhichCharacter),
        NAMED(SelectedShirt),
        NAMED(SelectedPent),
        NAMED(SelectedShoes),
        NAMED(SelectedCrown),
        NAMED(SelectedCoat),
        NAMED(shirtManage),
        NAMED(pentManage),
        NAMED(shoesManage),
        NAMED(crownManage),
        NAMED(coatManage),
        NAMED(isMainScreen),
        NAMED(isLevelScreen),
        NAMED(islevelstory),
        NAMED(isLanguageByDevice),
        NAMED(IsScaleWithAnimation),
    };
#undef NAMED
    for (std::size_t i = 0; i < IsFirstTimeStory.size(); ++i) {
        // Each element gets its own entry, with a key such as IsFirstTimeStory[0], and is reset
        // separately.
        all.emplace(format("IsFirstTimeStory[%zu]", i), IsFirstTimeStory[i]);
    }
    return all;
}

const std::map<std::string, Global> kGlobals = listGlobals();

}  // namespace

std::optional<double> globalValue(const std::string& name) {
    const auto global = kGlobals.find(name);
    return global == kGlobals.end() ? std::nullopt : std::optional{global->second.read()};
}

void resetGlobals() {
    // The stored copies are not used up, so this can be repeated for each new game.
    for (const auto& [name, global] : kGlobals) global.reset();
}

}  // namespace replay
