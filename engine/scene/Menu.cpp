/*
 * Tracks the one item under the finger: touches go through itemAt and hold, which keep the
 * pictures in step, and lifting calls the held item.
 */
#include "engine/scene/Menu.h"

namespace engine {

MenuItem::MenuItem(const std::string& file, Callback callback)
    : Sprite(file), normal_(file), held_(file), callback_(std::move(callback)) {}

void MenuItem::setNormalPicture(const std::string& file) {
    normal_ = file;
    setPicture(file);
}

void MenuItem::setHeld(bool held) {
    if (held_ != normal_) setPicture(held ? held_ : normal_);
}

Listener::Claim Menu::touchBegan(Vec2 point) {
    hold(itemAt(point));
    return held_ ? Claim::Swallow : Claim::None;
}

void Menu::touchEnded(Vec2) {
    // Copied first, because hold({}) clears held_ and the callback still needs the item.
    const Handle<MenuItem> item = held_;
    hold({});
    if (item && item->callback_) item->callback_(*item);
}

Handle<MenuItem> Menu::itemAt(Vec2 point) const {
    for (const Ptr<Node>& child : children()) {
        const auto item = std::dynamic_pointer_cast<MenuItem>(child);
        if (item && item->isShown() && item->extent().contains(item->fromWorld(point))) return item;
    }
    return {};
}

void Menu::hold(const Handle<MenuItem>& item) {
    if (item == held_) return;
    // An empty handle reaches a blank item, whose two equal names make setHeld do nothing.
    held_->setHeld(false);
    held_ = item;
    held_->setHeld(true);
}

}  // namespace engine
