#include "Classes/toolkit/CustomActions.h"

namespace game {

void ImageChange::start(Node& target) {
    constexpr float kFrameTime = 0.1f;
    auto* sprite = dynamic_cast<Sprite*>(&target);
    if (!sprite) return;
    if (duration() > 0) {
        sprite->run(sequence(wait(static_cast<float>(duration())), flipBook({file_}, kFrameTime)));
    } else {
        // At once, so that the steps that follow never show the old picture.
        sprite->setPicture(file_);
        sprite->run(wait(kFrameTime));
    }
}

}  // namespace game
