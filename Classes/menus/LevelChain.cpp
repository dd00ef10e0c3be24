#include "Classes/menus/LevelChain.h"

#include "Classes/menus/LevelScreen.h"

namespace game {

Ptr<Scene> createLevelScene(int level) {
    switch (level) {
        default: return LevelScreen::createScene();
    }
}

}  // namespace game
