/*
 * Holds the table that pairs each level with its scene and the function that plays it, and chains
 * them into one run of the whole game.
 */
#include "tests/whole/PlayThrough.h"

#include "tests/levels/beauty/PlayBeautyCare.h"
#include "tests/levels/dressup/PlayDressup.h"
#include "tests/levels/horse/PlayHorse.h"
#include "tests/levels/photo/PlayPhoto.h"
#include "tests/levels/prince/PlayPrince.h"
#include "tests/levels/timed/PlayTimedGames.h"

namespace replay {

std::span<const LevelScript> levelScripts() {
    // Static, because the returned span only points to it. Level n must stand at index n - 1,
    // where RandomPlayer::playPartOf looks it up.
    static constexpr LevelScript kScripts[] = {
        {1, "Phase1_ReadyPrincess", playBeautyCare},
        {2, "Phase2_Music", game::timed::playMusicGame},
        {3, "Fruit_Crush_Game", game::timed::playFruitGame},
        {4, "Phase4", game::timed::playSortingGame},
        {5, "Dressup_View", [](Driver& driver) { game::playDressup(driver); }},
        {6, "Phase6", game::playHorse},
        {7, "Character_Selection", game::playPrince},
        {8, "Phase8_Capture", game::playPhotoShoot},
    };
    return kScripts;
}

// Only level 1 is opened directly. Each script's last tap leads to the next scene, so that scene
// is awaited before its script starts.
void playThrough(Driver& game) {
    game.openLevel(1);
    for (const LevelScript& level : levelScripts()) {
        game.waitForScene(level.scene);
        level.play(game);
    }
    game.backTo("MainScreen");
}

}  // namespace replay
