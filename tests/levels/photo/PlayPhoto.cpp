/*
 * Taps through the photo level and waits after the slower steps, so that the next touch finds the
 * scene ready for it.
 */
#include "tests/levels/photo/PlayPhoto.h"

namespace game {

void takePhoto(replay::Driver& game) {
    game.tapOn("Phase8_CameraBtn.png");
    game.wait(3.1);
}

void closePhoto(replay::Driver& game) {
    game.tapOn("Story_Close.png");
    game.wait(1.1);
}

void playPhotoShoot(replay::Driver& game) {
    game.tapOn("Phase8_BgChangeBtn.png");
    game.wait(0.5);
    takePhoto(game);
    closePhoto(game);
    game.tapOn("UI_menu.png");
}

}  // namespace game
