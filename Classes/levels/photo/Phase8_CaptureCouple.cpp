/*
 * Lets a finger drag the prince and the princess about the stage and turn them round. takeUp()
 * tests the finger once and keeps the result in Drag_Mode until the touch ends, so a fast finger
 * that slips off a figure still moves it. Each figure has a layer of its own, and dragging moves
 * that layer.
 */
#include "Classes/levels/dressup/Outfit.h"
#include "Classes/levels/photo/Phase8_Capture.h"

namespace game {
namespace {

using enum LayeredPrince::Part;

constexpr LayeredPrince::Place kStack[] = {
    {Wear_CoatBack, {439, 515}},  {Prince_Body, {428, 425}},      {Prince_EyeWhite, {450, 876}},
    {Prince_Eyeball, {450, 876}}, {Prince_Face, {453, 895}},      {Prince_Lips, {450, 830}},
    {Prince_Eyebrow, {450, 886}}, {Prince_EyeClosed, {452, 895}}, {Wear_Pent, {457, 300}},
    {Wear_Shirt, {428, 548}},     {Wear_CoatFront, {439, 517}},   {Wear_Shoes, {467, 146}},
    {Wear_Crown, {450, 945}},
};

/// How much higher the couple is held on a tall screen.
constexpr float Y_Offset = 44;

/// How a character follows the finger: on each axis only while the finger is strictly between the bounds.
struct Leash {
    Vec2 low, high;
    /// The point of the character's layer that is held under the finger.
    Vec2 grip;
};
constexpr Leash kPrincessLeash{{150, 320 + 2 * Y_Offset}, {600, 480 + 3 * Y_Offset}, {184, 380 + Y_Offset}};
constexpr Leash kPrinceLeash{{150, 420}, {600, 550 + 2 * Y_Offset}, {384, 412 + 2 * Y_Offset}};

// An axis whose bound is passed keeps its last value while the other goes on. With kPrinceLeash a
// finger at (300, 500) puts the layer at (-84, 0); moved on to (700, 510), it leaves x at -84 and
// makes y 10.
void follow(Node& character, const Leash& leash, Vec2 finger) {
    Vec2 place = character.position();
    if (leash.low.x < finger.x && finger.x < leash.high.x) place.x = finger.x - leash.grip.x;
    if (leash.low.y < finger.y && finger.y < leash.high.y) place.y = finger.y - leash.grip.y;
    character.setPosition(place);
}

// The inverse of the layer's transform takes out its place, scale and mirroring, so the prince can
// still be hit after a flip. It climbs one level only: the part's parent must be a direct child of
// the scene.
bool isUnder(Vec2 finger, const Handle<Node>& part) {
    return part->contains(part->parent()->toParent().inverse().apply(finger));
}

void mirror(Node& figure) { figure.setScaleX(-figure.scale().x); }

void putInFront(Node& front, Node& back) {
    front.setZOrder(2);
    back.setZOrder(1);
}

}  // namespace

void Phase8_Capture::addPrince() {
    Prince_Layer = add(LayeredPrince::create(kStack), {.at = {81, 23}, .scale = upright(0.9f), .z = 1});
    Prince_Layer->part(Prince_Lips)->setPicture(format("Phase7_Lips_CH_%d.png", WhichCharacter));
}

void Phase8_Capture::addPrincess() {
    Princess_Layer = add(Layer::create(), {.z = 1});
    Princess_Skeleton =
        Princess_Layer->add(createPrincess(), {.at = {211, 6 + Y_Offset}, .scale = upright(), .z = 1});
    Princess_Skeleton->setAnimation(kTrack, "Idle_EB", true);
    Princess_HitArea =
        Princess_Layer->add(Sprite::create("Phase1_UseDress.png"),
                            {.at = {216, 443}, .scale = {0.85f, scaleY}, .z = 1, .visible = false});
    schedule(&Phase8_Capture::RandomExpression, 8.0f);
}

void Phase8_Capture::RandomExpression() {
    constexpr std::array kExpressions{"Idle_Right", "Idle_Left", "Happy_EB", "Laughing"};
    const std::string expression = randomOf(kExpressions);
    if (expression == "Laughing") audio().playEffect("girl_dressup_laughing.mp3");
    playAnimations(*Princess_Skeleton, {expression, "Idle", "Idle_EB", "Idle", "Idle_EB"});
    Princess_Skeleton->addAnimation(kTrack, "Idle", true);
}

// The princess is tested first, so where the two overlap she is taken, even if he is drawn in
// front.
bool Phase8_Capture::takeUp() {
    if (isUnder(Touch_Point, Princess_HitArea)) {
        Drag_Mode = Dragging::Princess;
        putInFront(*Princess_Layer, *Prince_Layer);
        // Only the skeleton is flipped, not her layer, so her hit area stays as it is.
        mirror(*Princess_Skeleton);
    } else if (isUnder(Touch_Point, Prince_Layer->part(Prince_Body)) ||
               isUnder(Touch_Point, Prince_Layer->part(Wear_CoatBack))) {
        Drag_Mode = Dragging::Prince;
        putInFront(*Prince_Layer, *Princess_Layer);
        mirror(*Prince_Layer);
    } else {
        return false;
    }
    Tap_Sound();
    return true;
}

void Phase8_Capture::onTouchMoved() {
    if (Drag_Mode == Dragging::Nobody) return;
    // Done here and not in takeUp(), so that a mere tap, which just turns a figure round, leaves
    // the buttons in view.
    hideUI();
    if (Drag_Mode == Dragging::Princess) {
        follow(*Princess_Layer, kPrincessLeash, Touch_Point);
    } else {
        follow(*Prince_Layer, kPrinceLeash, Touch_Point);
    }
}

void Phase8_Capture::onTouchEnded() {
    Drag_Mode = Dragging::Nobody;
    showUI();
}

}  // namespace game
