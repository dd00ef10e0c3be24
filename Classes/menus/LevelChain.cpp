/*
 * Maps a level number to a new scene, which lets the map open a level without knowing its class.
 */
#include "Classes/menus/LevelChain.h"

#include "Classes/levels/beauty/Phase1_ReadyPrincess.h"
#include "Classes/levels/dressup/Dressup_View.h"
#include "Classes/levels/horse/Phase6.h"
#include "Classes/levels/photo/Phase8_Capture.h"
#include "Classes/levels/prince/Character_Selection.h"
#include "Classes/levels/timed/Fruit_Crush_Game.h"
#include "Classes/levels/timed/Phase2_Music.h"
#include "Classes/levels/timed/Phase4.h"
#include "Classes/menus/LevelScreen.h"

namespace game {

// The numbers are those the map stores in RunningPhase, so a new level needs a case here as well
// as a higher kLevelCount.
Ptr<Scene> createLevelScene(int level) {
    switch (level) {
        case 1: return Phase1_ReadyPrincess::createScene();
        case 2: return Phase2_Music::createScene();
        case 3: return Fruit_Crush_Game::createScene();
        case 4: return Phase4::createScene();
        case 5: return Dressup_View::createScene();
        case 6: return Phase6::createScene();
        case 7: return Character_Selection::createScene();
        case 8: return Phase8_Capture::createScene();
        // A number outside 1 to 8 leads to the map, so 9 gives a LevelScreen rather than no scene.
        default: return LevelScreen::createScene();
    }
}

}  // namespace game
