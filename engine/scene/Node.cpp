/*
 * Keeps the scene tree and walks it for time and for drawing. Parents own their children, sorted
 * by z, while the pointer back to the parent is raw and is cleared on release. A released node is
 * parked until the frame ends, so a call-back can remove its own node. For drawing, the tree is
 * flattened into a list of appearances.
 */
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

Node::~Node() {
    // A child may have other owners and outlive this node, so its raw pointer must not dangle.
    for (const Ptr<Node>& child : children_) child->parent_ = nullptr;
}

void Node::adopt(const Ptr<Node>& child, const Placement& placement) {
    child->position_ = placement.at.value_or(child->position_);
    child->scale_ = placement.scale.value_or(child->scale_);
    child->z_ = placement.z;
    child->tag_ = placement.tag.value_or(child->tag_);
    child->anchor_ = placement.anchor.value_or(child->anchor_);
    child->rotation_ = placement.rotation.value_or(child->rotation_);
    child->setOpacity(placement.opacity.value_or(child->opacity_));
    child->visible_ = placement.visible.value_or(child->visible_);
    insert(child);
}

void Node::insert(const Ptr<Node>& child) {
    child->parent_ = this;
    // The upper bound puts a child after siblings of equal z: a 0 added to 0, 0, 1 lands at index
    // 2.
    children_.insert(std::ranges::upper_bound(children_, child->z_, {}, &Node::z_), child);
}

void Node::release(const Node& child) {
    const auto place = std::ranges::find(children_, &child, &Ptr<Node>::get);
    (*place)->parent_ = nullptr;
    keepUntilFrameEnd(*place);
    children_.erase(place);
}

void Node::removeFromParent() {
    if (!parent_) return;
    parent_->release(*this);
    retire();
}

void Node::retire() {
    removed_ = true;
    stopActions();
    unscheduleAll();
    for (const Ptr<Node>& child : children_) child->retire();
}

void Node::setZOrder(int z) {
    if (z == z_) return;
    z_ = z;
    if (Node* const owner = parent_) {
        // Taken out and put back to keep the children sorted. Without retire, its actions and
        // timers go on.
        owner->release(*this);
        owner->insert(shared_from_this());
    }
}

void Node::setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, 255); }

void Node::run(Action action) {
    if (!removed_) timeline_.run(std::move(action));
}

Transform Node::toParent() const {
    Transform transform = Transform::of(position_ + (anchorPoint() - origin()), rotation_, scale_);
    // The origin becomes the place where the node's own (0, 0) lands. A plain node at (100, 100),
    // sized 40 by 20, with a centred anchor and no turn or scaling, gets (80, 90).
    transform.origin = transform.apply(Vec2{} - anchorPoint());
    return transform;
}

Transform Node::toWorld() const { return parent_ ? parent_->toWorld() * toParent() : toParent(); }

void Node::advanceTree(float seconds) {
    // Removed nodes are kept until the frame is over, so these pointers outlive every call-back.
    std::vector<Node*> nodes;
    // The list is fixed before any call-back runs, so a node added by one waits for the next
    // frame.
    collect(nodes);
    for (Node* node : nodes) node->timeline_.beginFrame();
    for (Node* node : nodes) node->timeline_.advanceActions(seconds);
    for (Node* node : nodes) node->timeline_.advanceTimers(seconds);
    for (Node* node : nodes) {
        if (!node->removed_) node->advance(seconds);
    }
}

void Node::collect(std::vector<Node*>& nodes) {
    nodes.push_back(this);
    for (const Ptr<Node>& child : children_) child->collect(nodes);
}

std::vector<Appearance> Node::appearances(bool withHidden) {
    std::vector<Appearance> list;
    collect(list, {}, 1, withHidden);
    const auto globalZ = [](const Appearance& each) { return each.node->globalZ_; };
    // The sort must be stable, so that nodes with equal global z keep their tree order.
    if (!std::ranges::is_sorted(list, {}, globalZ)) std::ranges::stable_sort(list, {}, globalZ);
    return list;
}

void Node::collect(std::vector<Appearance>& list, const Transform& outer, float outerAlpha, bool withHidden) {
    if (!withHidden && (!visible_ || scale_.x == 0 || scale_.y == 0)) return;
    const Appearance own{this, outer * toParent(), outerAlpha * static_cast<float>(opacity_) / 255};
    const auto descend = [&](const Ptr<Node>& child) {
        child->collect(list, own.transform, dimsChildren() ? own.alpha : 1, withHidden);
    };
    // Children with negative z come before the node itself: with z of -1, 0 and 2, the order is
    // -1, the node, 0, 2.
    const auto inFront = std::ranges::lower_bound(children_, 0, {}, &Node::z_);
    std::for_each(children_.begin(), inFront, descend);
    list.push_back(own);
    std::for_each(inFront, children_.end(), descend);
}

ScopedHide::ScopedHide(const std::vector<Handle<Node>>& nodes) {
    for (const Handle<Node>& node : nodes) {
        // Only nodes visible now are noted, so one that was already hidden stays hidden
        // afterwards.
        if (node->isVisible()) hidden_.push_back(node);
        node->setVisible(false);
    }
}

ScopedHide::~ScopedHide() {
    for (const Handle<Node>& node : hidden_) node->setVisible(true);
}

}  // namespace engine
