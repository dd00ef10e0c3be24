#pragma once

#include <array>

#include "Classes/levels/timed/SqueezedGame.h"
#include "Classes/toolkit/ParticleSetup.h"

namespace game {

/// Level 4: books queue between two columns of boxes, and the front one is swiped towards the column that
/// holds the box of its type. A further box opens whenever a new type joins the queue.
class Phase4 : public Screen<Phase4, SqueezedGame> {
public:
    Phase4();

private:
    static constexpr int kSlotCount = 6;
    static constexpr int kQueueLength = 3;

    void init() override;
    void Create_PlayArea();
    void random_array_check();
    void random_array_set(int slot);
    int count() const override { return Sort_Count; }
    void celebrate() override;

    void onTouchBegan() override;
    void onTouchMoved() override;
    void onTouchEnded() override { Swipe_Armed = false; }
    bool isQueueTouched() const;
    /// The slot of that type's box, or `kSlotCount` if none is open.
    int slotOf(int type) const;
    void openBox(int slot);

    void ActiononMove();
    void advanceQueue();
    void rejectSwipe();
    void Random_Generation();
    bool Random_Generation_Check() const;
    std::string pictureAt(int place, const char* look = "Item") const;

    Handle<ParticleSetup> particles_;

    // By slot, from 0: the even ones are the left column. A closed slot has type 0.
    std::array<int, kSlotCount> Box_Type{};
    std::array<Handle<Sprite>, kSlotCount> Box_Sprite;
    int Open_BoxCount = 2;

    // By place, from the front.
    std::array<int, kQueueLength> Queue_Type{};
    std::array<int, kQueueLength> Queue_Picture{};
    std::array<Handle<Sprite>, kQueueLength> Queue_Item;
    Handle<Sprite> Red_Twin;

    int Sort_Count = 0;
    /// The touch began on a book and has not been judged yet.
    bool Swipe_Armed = false;
    Vec2 Swipe_Start;
};

}  // namespace game
