/*
 * Holds the sprites of the map so that touches can be tested against them after init has built
 * them. Each level and each pair of trees is kept as one entry, because a touch on either sprite
 * of it counts the same.
 */
#pragma once

#include "Classes/menus/SceneLayer.h"
#include "Classes/toolkit/ParticleSetup.h"

namespace game {

/// The level map, the hub of the game: eight places that each open a level, among trees and drifting clouds.
class LevelScreen : public Screen<LevelScreen> {
private:
    struct Level {
        Handle<Sprite> picture;
        Handle<Sprite> plate;
    };
    struct Trees {
        Handle<Sprite> big;
        Handle<Sprite> small;
    };

    void init() override;
    Handle<Sprite> addStanding(const std::string& file, Vec2 foot);
    Handle<Sprite> addTree(const std::string& file, Vec2 foot, int number);
    Handle<Sprite> addButton(const std::string& file, Vec2 position);
    void Cloud_Animation();
    void showAds();

    void onTouchBegan() override;
    void onBackKey() override;
    void openLanguagePicker();
    void goHome();
    void chooseLevel(int number);
    void Navigation();
    void rustleTree();
    // The background's own actions are the flag, so any action run on it, even a bare wait, blocks
    // the levels.
    bool isBusy() const { return background_->hasActions(); }

    Handle<Sprite> background_;
    // In level order, with level 1 at index 0.
    std::vector<Level> levels_;
    std::vector<Trees> trees_;
    Handle<Sprite> hiddenTapArea_;
    Handle<Sprite> homeButton_;
    Handle<Sprite> languageButton_;
    Handle<ParticleSetup> LvlParticle;
    // Set when the picker opens, and meaningful only while isMultiLanguagePopupOpen is raised.
    Handle<Node> Language1;
    int cloudTicks_ = 0;
};

}  // namespace game
