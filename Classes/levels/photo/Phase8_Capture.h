#pragma once

#include "Classes/levels/prince/LayeredPrince.h"
#include "Classes/menus/SceneLayer.h"
#include "Classes/toolkit/Capture.h"

namespace game {

/// Level 8, the photo shoot: the princess and the prince, dressed as the player left them, are posed on one
/// of three backdrops and photographed for the gallery. It changes nothing that outlives it. Its scene owns
/// it.
class Phase8_Capture : public Screen<Phase8_Capture> {
public:
    void Tap_Sound() override;

private:
    enum class Dragging { Nobody, Princess, Prince };

    // The scene, its buttons and the photo: Phase8_Capture.cpp
    void init() override;
    void Create_PlayArea();
    void addPhotoPopup();
    void Start_Vocal() override;
    void onTouchBegan() override;
    void onBackKey() override;
    bool isFree() const { return !Camera_Locked && !Photo_CloseButton->hasActions(); }
    void changeBackdrop();
    void takePhoto();
    Photo photograph();
    void keepPhoto(const Photo& photo);
    void showPhoto(const Ptr<Texture>& picture);
    void closePhoto();
    void CameraEnable() { Camera_Locked = false; }
    void hideUI() { scaleButtons(0); }
    void showUI() { scaleButtons(upright()); }
    void scaleButtons(Scale scale);

    // The couple: Phase8_CaptureCouple.cpp
    void addPrince();
    void addPrincess();
    void RandomExpression();
    /// Takes up whoever is under the finger; false if nobody is.
    bool takeUp();
    void onTouchMoved() override;
    void onTouchEnded() override;

    /// Also the lock that keeps a new photo up for a while.
    Handle<Sprite> Background;
    int Background_Index = 0;
    Handle<Sprite> Btn_Menu, Btn_Camera, Btn_BgChange;

    Handle<LayeredPrince> Prince_Layer;
    Handle<Layer> Princess_Layer;
    Handle<Skeleton> Princess_Skeleton;
    Handle<Sprite> Princess_HitArea;
    Dragging Drag_Mode = Dragging::Nobody;

    Handle<Sprite> Photo_Flash, Photo_Dim, Photo_Image, Photo_Frame, Photo_CloseButton;
    /// From a capture until the photo has spun out again.
    bool Camera_Locked = false;
};

}  // namespace game
