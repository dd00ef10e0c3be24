/*
 * Sizes layers to the window and carries both scenes through a transition.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() { setSize(director().windowSize()); }

void TransitionScene::start(const Ptr<Scene>& outgoing) {
    if (outgoing) outgoing_ = add(outgoing);
    add(incoming_, {.visible = false});
    begin();
}

void TransitionScene::swapScenes() {
    outgoing_->setVisible(false);
    incoming_->setVisible(true);
}

void TransitionScene::handOver() {
    swapScenes();
    // Retiring the transition retires its children too, so the incoming scene must leave first.
    release(*incoming_);
    director().replaceScene(incoming_);
}

}  // namespace engine
