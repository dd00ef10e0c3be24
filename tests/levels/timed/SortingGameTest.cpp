/*
 * Tests how the sorting level judges swipes, moves its queue up and opens its boxes. The fixture
 * opens level 4 with the story card still up, and each test goes on from there. Books are looked
 * up again for every touch, because the queue changes with each sort. Distances go through
 * correct, which gives them the sign of the side where the front book's box lies, so the same test
 * works whichever way the box is.
 */
#include "Classes/levels/timed/Phase4.h"
#include "tests/GameTest.h"
#include "tests/levels/timed/PlayTimedGames.h"

namespace game::timed {
namespace {

/// Where the boxes stand, in the order in which they open: up the shelves, left and then right.
constexpr Vec2 kShelves[] = {{140, 194}, {630, 194}, {140, 465}, {630, 465}, {140, 717}, {630, 717}};

class SortingGameTest : public GameTest {
protected:
    void SetUp() override { game.openLevel(4); }

    Vec2 book(int place) const { return queue(game).at(place).box.centre(); }
    /// That far towards the front book's box.
    float correct(float distance = 90) const { return distance * sideOfFrontBook(game); }
};

TEST_F(SortingGameTest, OnlyASidewaysSwipeThatStaysOnTheQueueIsJudged) {
    game.closeStory();
    game.wait(2.8);
    sortBook(game);
    EXPECT_EQ(score(game), 0) << "during the countdown";

    forgetEvents(game);
    // Goes along the queue instead of across it, and so is not judged.
    game.drag(book(0), book(2));
    // 20 is still too short to be judged, while the 21 at the end of this test is enough.
    swipe(game, book(0), correct(20));
    swipe(game, book(0) + Vec2{correct(-160), 0}, correct());  // from beside the book onto it
    game.down(book(0) + Vec2{correct(125), 0});
    game.move(book(0) + Vec2{correct(160), 0});  // off the book, and so lost for good
    game.move(book(0));
    game.up(book(0));
    EXPECT_EQ(score(game), 0);
    // A swipe that is judged either scores or makes this sound, so with neither the touches above
    // were ignored and not just found wrong.
    EXPECT_EQ(game.count("sound", "Wrong Tap.mp3"), 0);

    swipe(game, book(2), correct(21));
    EXPECT_TRUE(game.shows("1/30")) << "a swipe on the last book sorts the front one";
}

TEST_F(SortingGameTest, AWrongSwipeFlashesRedAndHoldsUpTheNextUntilTheBookIsAtRest) {
    startPlay(game);
    const Shown front = queue(game).front();
    // The red picture has the same name with "Red" put before "Item": "p4_Box1_Item2.png" becomes
    // "p4_Box1_RedItem2.png".
    const std::string twin = std::string{front.name}.insert(front.name.find("Item"), "Red");
    swipe(game, book(0), -correct());
    EXPECT_TRUE(game.shows(twin));
    EXPECT_EQ(game.count("sound", "Wrong Tap.mp3"), 1);

    game.down(book(0));
    // This correct swipe comes while the book is still red, so it must not score, not even once
    // the red is gone.
    game.move(book(0) + Vec2{correct(), 0});
    game.wait(0.9);
    EXPECT_FALSE(game.shows(twin));
    EXPECT_EQ(queue(game).front().name, front.name);
    EXPECT_EQ(score(game), 0);

    // The same finger goes just 10 further, from 90 to 100. That would be too short by itself, so
    // the distance must be counted from where the finger came down.
    game.move(book(0) + Vec2{correct(100), 0});
    EXPECT_EQ(score(game), 1);
}

TEST_F(SortingGameTest, TheQueueMovesUpWithoutRepeatsAndEveryTypeFindsItsBoxOpen) {
    startPlay(game);
    EXPECT_EQ(matching(game, "p4_Box_?.png").size(), 2);
    EXPECT_NE(typeOf(queue(game)[0]), typeOf(queue(game)[1]));
    // The third book shares its type with the first, so the queue starts with two types, one for
    // each open box.
    EXPECT_EQ(typeOf(queue(game)[0]), typeOf(queue(game)[2]));
    std::set<int> types = {typeOf(queue(game)[0]), typeOf(queue(game)[1])};
    // kShelves is in the layer's coordinates, placeOf in the window's.
    const auto shelf = [&](std::size_t box) { return game.layer<Phase4>()->toWorld().apply(kShelves[box]); };
    for (int sorts = 1; sorts <= 80; ++sorts) {
        const std::vector<Shown> before = queue(game);
        sortBook(game);
        const std::vector<Shown> after = queue(game);
        ASSERT_EQ(score(game), sorts);
        EXPECT_EQ(after[0].name, before[1].name);
        EXPECT_EQ(after[1].name, before[2].name);
        EXPECT_THAT(after[2].name, Not(testing::AnyOf(after[0].name, after[1].name)));
        EXPECT_FALSE(typeOf(after[1]) == 2 && typeOf(after[2]) == 2);

        const std::string box = format("p4_Box_%d.png", typeOf(after[2]));
        // insert reports true the first time a type is seen, and that is when its box must open.
        // The third type makes the set's size 3, so its box is expected on kShelves[2], at 140,
        // 465.
        if (types.insert(typeOf(after[2])).second) {
            const Vec2 at = game.placeOf(box), expected = shelf(types.size() - 1);
            EXPECT_NEAR(at.x, expected.x, 1) << box;
            EXPECT_NEAR(at.y, expected.y, 1) << box;
        }
        EXPECT_EQ(matching(game, "p4_Box_?.png").size(), types.size());
        EXPECT_TRUE(game.shows(box));
    }
    // The 80 sorts are there to bring up all six types, so that each shelf gets checked.
    EXPECT_EQ(types.size(), 6);
}

TEST_F(SortingGameTest, EveryFourthSortIsPraised) {
    startPlay(game);
    // The level's voice speaks at about the end of the countdown; after this wait it cannot be
    // counted among the sounds of a sort.
    game.wait(3);
    for (int sorts = 1; sorts <= 8; ++sorts) {
        forgetEvents(game);
        sortBook(game);
        // A sort makes one sound of its own, and the fourth and eighth add the praise.
        EXPECT_EQ(game.names("sound").size(), sorts % 4 == 0 ? 2 : 1) << sorts;
    }
}

}  // namespace
}  // namespace game::timed
