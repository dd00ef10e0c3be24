#include "Classes/menus/LevelChain.h"

#include "Classes/levels/dressup/Dressup_View.h"
#include "Classes/menus/LevelScreen.h"

namespace game {

Ptr<Scene> createLevelScene(int level) {
    switch (level) {
        case 5: return Dressup_View::createScene();
        default: return LevelScreen::createScene();
    }
}

}  // namespace game
