#pragma once

#include "Classes/menus/SceneLayer.h"

namespace game {

/// The story card that slides in over a level or the map and is read aloud. When it closes it starts the
/// screen that owns it, and removes itself; a story already told closes at once, unseen.
class StartingScreen : public Screen<StartingScreen> {
public:
    /// The hand-off.
    void view_complete1();

private:
    void init() override;
    void Create_PlayArea();
    void addText();
    void Start_Vocal() override;
    void onTouchBegan() override;
    void view_complete();

    Handle<Sprite> dimmer_;
    Handle<Layer> slide_;
    Handle<Sprite> closeButton_;
};

}  // namespace game
