#pragma once

#include "Classes/menus/SceneLayer.h"

namespace game {

/// The card that ends a timed game, won or failed as `viewstatus` says, with Replay, the map and, after a
/// win, Next. The game adds it as a child, and `isTryPopupOpen` is raised for as long as it is there.
class TryAgain_Popup : public Screen<TryAgain_Popup> {
private:
    void init() override;
    void Create_PlayArea();
    void onTouchBegan() override;
    void press(Node& button, void (TryAgain_Popup::*action)());

    void Replace_Screen();
    void RemoveObject();
    void Next_Screen();

    Handle<Sprite> dimSheet_;
    Handle<Sprite> replayButton_;
    Handle<Sprite> mapButton_;
    Handle<Sprite> nextButton_;
};

}  // namespace game
