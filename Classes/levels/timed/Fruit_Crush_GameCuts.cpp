/*
 * Throws the fruits and bombs and works out what the finger does to them. throwUp() gives each
 * sprite two actions, one that flies it and one that keeps testing it against the finger. A
 * touched bomb goes to explode() and a touched fruit to halve(), whose halves test themselves in
 * the same way through collectionChecking1(). The tag carries a sprite's identity through all of
 * this, and countCut() ends each cut by scoring it and removing the sprite.
 */
#include <cmath>

#include "Classes/levels/timed/Fruit_Crush_Game.h"

namespace game {
namespace {

// A thrown sprite's tag is the number of its picture; a half adds its side's offset to that.
constexpr int kFruitCount = 12;
// Also the number in the bomb's picture name, and one above the fruits, so that a random fruit is
// never a bomb.
constexpr int kBomb = 13;

// With 12 fruits, left halves have tags 16 to 27 and right halves 31 to 42. Keep the offsets
// further apart than the number of fruits, or the two ranges run into each other.
struct Side {
    char letter;
    int tagOffset;
    float outwards;
    const char* particles;
};
constexpr Side kLeft{'L', 15, -1, "Fruit_CuttingNew.plist"};
constexpr Side kRight{'R', 30, 1, "All_Fruit_Particle.plist"};

constexpr int kFlyingZ = 50;
constexpr int kBelowTheWindow = -200;
constexpr Size kCutArea{100, 100};

struct Fall {
    float toY, seconds;
};

/// Adds one of the two pieces of `whole`, which hops to its side and tumbles out of the window.
Handle<Sprite> addPiece(const Sprite& whole, const std::string& picture, const Side& side, Fall fall) {
    const Vec2 from = whole.position();
    // From x = 400, a left piece starts at 390, hops to 350 and falls towards 250; a right one
    // goes 410, 450, 550.
    const auto aside = [&](float distance) { return from.x + side.outwards * distance; };
    // Added to the parent and not to the whole, so that the piece outlives the whole, which
    // countCut() removes.
    const auto piece = whole.parent()->add(
        Sprite::create(picture),
        {.at = {aside(10), from.y}, .z = kFlyingZ, .rotation = std::trunc(whole.rotation())});
    // The turn of 2.0 seconds outlasts the fall, which ends after 1.82 seconds for a half and 1.22
    // for a quarter, so it is the turn that decides when the piece is removed.
    piece->run(
        sequence(together(jumpTo({aside(50), from.y}, 50, 1, 0.33f), rotateBy(side.outwards * 200, 2.0f),
                          sequence(wait(0.32f), moveTo({aside(150), fall.toY}, fall.seconds))),
                 removeSelf()));
    return piece;
}

Action shake() {
    // Moves out and back by the same amount, so nine of them leave the backdrop where it was.
    const Action jolt = sequence(moveBy({-10, -10}, 0.02f), moveBy({10, 10}, 0.02f));
    // The backdrop grows first, so that no edge of it comes into view.
    return sequence(scaleTo({1.05f, 1.35f}, 0.1f), wait(0.1f), repeat(9, jolt), scaleTo({1, 1.3f}, 0.1f));
}

}  // namespace

void Fruit_Crush_Game::fruitsDroppingEffect() {
    Fruit_Number = randomBetween(1, kFruitCount);
    const auto turn = static_cast<float>(randomBetween(260, 360));
    throwUp(Fruit_Number, coinToss() ? turn : -turn);
}

void Fruit_Crush_Game::BombDroppingEffect() {
    // Turns by anything from -300 to 300 degrees; a fraction of 0.25 gives -150.
    throwUp(kBomb, 600 * randomFraction() - 300);
    Bomb_Vocal();
    scheduleOnce(&Fruit_Crush_Game::Bomb_Vocal, 0.3f);  // in case praise was in the way
}

void Fruit_Crush_Game::throwUp(int number, float turn) {
    const Vec2 start{randomBetween(200, 800), kBelowTheWindow};
    const Vec2 end{randomBetween(200, 568), kBelowTheWindow - 5 - I5_Height};
    const float seconds = 2 + 1.5f * randomFraction();
    const auto height = static_cast<float>(randomBetween(900, 968));

    Sprite& thrown = *add(Sprite::create(format("p3_MainFruit%d.png", number)),
                          {.at = start, .z = kFlyingZ, .tag = number});
    thrown.run(sequence(together(jumpTo(end, height, 1, seconds), rotateBy(turn, seconds)), removeSelf()));
    // Tested for as long as it flies, so a fruit that passes under a resting finger is cut too.
    // The reference stays valid because the action belongs to the sprite and ends with it.
    thrown.run(forever(call([this, &thrown] { collectionChecking(thrown); })));
    audio().playEffect("throw.mp3");
}

// The area is the same for all sprites and ignores their picture size and rotation.
bool Fruit_Crush_Game::isUnderFinger(const Sprite& sprite) const {
    return Finger_Down && !isCovered() && Rect::around(sprite.position(), kCutArea).contains(Touch_Point);
}

void Fruit_Crush_Game::collectionChecking(Sprite& thrown) {
    if (!isUnderFinger(thrown)) return;
    if (thrown.tag() == kBomb) {
        explode(thrown);
    } else {
        halve(thrown);
    }
}

void Fruit_Crush_Game::explode(Sprite& bomb) {
    Bomb_Flash->setPosition(bomb.position());
    Bomb_Flash->restart();
    audio().playEffect("bomb.mp3");
    Background->run(shake());
    bomb.removeFromParent();

    // A bomb touched after the last heart is gone still flashes and shakes, but must not index
    // past the end of Hearts.
    if (Bomb_Hits == kLives) return;
    Hearts[Bomb_Hits++]->setPicture("p3_Lifeheart1.png");
    if (Bomb_Hits == kLives && decide()) scheduleOnce(&Fruit_Crush_Game::Try_Again_Called, 1.0f);
}

// A fruit is worth up to three points: one for this cut and one for each half that is cut again.
void Fruit_Crush_Game::halve(Sprite& fruit) {
    const int number = fruit.tag();
    const Fall fall{kBelowTheWindow - 1.5f * static_cast<float>(I5_Height), 1.5f};
    audio().playEffect("fruit cut.mp3");  // on top of the splash's, so that a first cut sounds fuller
    splash("Fruit_CuttingNew.plist", fruit.position(), number);
    for (const Side& side : {kLeft, kRight}) {
        Sprite& half = *addPiece(fruit, format("p3_Fruit%d_%c.png", number, side.letter), side, fall);
        half.setTag(number + side.tagOffset);
        // Marked for a moment, so that one touch cannot go from whole to quarters at once.
        half.setOpacity(kMarked);
        half.run(sequence(wait(0.2f), fadeTo(kNormal, 0)));
        half.run(forever(call([this, &half] { collectionChecking1(half); })));
    }
    praise();
    // Comes last, because it removes the fruit whose position and parent the pieces were made
    // from.
    countCut(fruit);
}

void Fruit_Crush_Game::collectionChecking1(Sprite& half) {
    if (half.opacity() != kNormal || !isUnderFinger(half)) return;
    // Tag 37 is above 30, so it is the right half of fruit 7 and splits into p3_Fruit7_R1.png and
    // p3_Fruit7_R2.png. Tag 22 is the left half of the same fruit.
    const Side& side = half.tag() > kRight.tagOffset ? kRight : kLeft;
    const int number = half.tag() - side.tagOffset;
    audio().playEffect("Cutting.mp3");
    splash(side.particles, half.position(), number);
    constexpr Fall kFall{kBelowTheWindow, 0.9f};
    // Here kLeft and kRight give only the direction of flight; the letter in the picture name
    // comes from the half. Quarters get no test of their own, so they cannot be cut further.
    addPiece(half, format("p3_Fruit%d_%c1.png", number, side.letter), kLeft, kFall);
    addPiece(half, format("p3_Fruit%d_%c2.png", number, side.letter), kRight, kFall);
    countCut(half);
}

void Fruit_Crush_Game::splash(const std::string& particles, Vec2 position, int fruit) {
    const auto juice = add(ParticleSystem::createBurst(particles), {.at = position, .z = 200});
    juice->setPicture(format("Fruit_particle%d.png", fruit));
    audio().playEffect("fruit cut.mp3");
}

void Fruit_Crush_Game::countCut(Sprite& cut) {
    ++Cut_Count;
    showCount();
    cut.removeFromParent();
}

}  // namespace game
