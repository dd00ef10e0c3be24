#pragma once

#include <optional>
#include <vector>

#include "engine/action/Timeline.h"
#include "engine/core/Geometry.h"
#include "engine/input/Listener.h"
#include "engine/scene/Handle.h"

namespace engine {

class Node;
class Renderer;

/// An optional pair that can be written with plain braces, as in `.at = {384, 512}`.
template <class Pair>
struct OptionalPair : std::optional<Pair> {
    using std::optional<Pair>::optional;
    OptionalPair(auto x, auto y) : std::optional<Pair>(Pair(x, y)) {}
};

/// How `Node::add` sets a child up; what is left out stays as it is. Name the fields in this order.
struct Placement {
    OptionalPair<Vec2> at = {};
    OptionalPair<Scale> scale = {};
    int z = 0;
    std::optional<int> tag = {};
    OptionalPair<Vec2> anchor = {};
    std::optional<float> rotation = {};
    std::optional<int> opacity = {};
    std::optional<bool> visible = {};
};

/// A node as it comes out of the tree: where it is in the end, and how opaque (0 to 1).
struct Appearance {
    Node* node;
    Transform transform;
    float alpha;
};

/// An element of the scene graph, owned by its parent. Its actions and timers count only while it is part of
/// the running scene, and end when it is removed.
class Node : public Listener, public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    // The tree

    template <class T>
    Handle<T> add(Ptr<T> child, const Placement& placement = {}) {
        adopt(child, placement);
        return child;
    }
    void removeFromParent();
    bool isRemoved() const { return removed_; }
    Node* parent() const { return parent_; }
    /// Back to front.
    const std::vector<Ptr<Node>>& children() const { return children_; }

    template <class T = Node>
    Handle<T> childByTag(int tag) const {
        for (const Ptr<Node>& child : children_) {
            if (child->tag_ == tag) return std::dynamic_pointer_cast<T>(child);
        }
        return {};
    }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// Among siblings the higher is in front, then the later; a negative one is behind the parent.
    void setZOrder(int z);
    /// Lifts this node, without its children, over everything with a lower value anywhere in the scene.
    void setGlobalZOrder(int z) { globalZ_ = z; }

    // Place

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Scale scale() const { return scale_; }
    void setScale(Scale scale) { scale_ = scale; }
    void setScaleX(float factor) { scale_.x = factor; }
    void setScaleY(float factor) { scale_.y = factor; }
    /// Clockwise degrees.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// The point that the node scales and turns about, as a fraction of its size.
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size size() const { return size_; }

    Transform toParent() const;
    Transform toWorld() const;
    Vec2 fromWorld(Vec2 point) const { return toWorld().inverse().apply(point); }
    /// What the node covers, in its own space.
    virtual Rect extent() const { return Rect::of(size_); }
    /// In the parent's space. A hidden node keeps its box; at scale 0 it is empty.
    Rect box() const { return toParent().bounds(extent()); }
    bool contains(Vec2 pointInParent) const { return box().contains(pointInParent); }

    // Look

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether neither the node nor an ancestor is hidden.
    bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }
    /// 0 to 255. It reaches the children only in a menu.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);
    Colour colour() const { return colour_; }
    void setColour(Colour tint) { colour_ = tint; }

    // Time

    void run(Action action);
    void stopActions() { timeline_.stopActions(); }
    int actionCount() const { return timeline_.actionCount(); }
    bool hasActions() const { return actionCount() > 0; }

    /// A method has one timer: asking again while it is pending keeps the remaining delay.
    template <class Self>
    void scheduleOnce(void (Self::*method)(), float delay) {
        timeline_.schedule(static_cast<Timeline::Method>(method), delay, false);
    }
    /// Every `interval` seconds, first after one interval; with 0, every frame.
    template <class Self>
    void schedule(void (Self::*method)(), float interval = 0) {
        timeline_.schedule(static_cast<Timeline::Method>(method), interval, true);
    }
    template <class Self>
    void unschedule(void (Self::*method)()) {
        timeline_.unschedule(static_cast<Timeline::Method>(method));
    }
    void unscheduleAll() { timeline_.unscheduleAll(); }

    /// Whether the node's scene has named its successor. It still animates, but its timers, calls and
    /// listeners are silent, so that it cannot disturb the scene that follows.
    virtual bool isLeaving() const { return parent_ && parent_->isLeaving(); }

    // For the engine

    /// Advances this node and all below it by one frame.
    void advanceTree(float seconds);
    /// This node and those below it, back to front, with no regard to its ancestors.
    std::vector<Appearance> appearances(bool withHidden = false);
    /// Whether nothing shows through any part of its extent when it is drawn at full opacity.
    virtual bool isSolid() const { return false; }
    virtual void draw(Renderer& /*renderer*/, const Transform& /*transform*/, float /*alpha*/) {}

protected:
    /// Motion of the node's own, such as a skeleton's. Runs after the frame's actions and timers.
    virtual void advance(float /*seconds*/) {}
    /// The point of the node's own space that `position` places, before scaling and turning.
    virtual Vec2 origin() const { return anchorPoint(); }
    virtual bool dimsChildren() const { return false; }

    void setSize(Size size) { size_ = size; }
    /// Lets go of a child that lives on elsewhere.
    void release(const Node& child);
    /// Ends the actions and timers of this node and all below it, for good.
    void retire();

private:
    friend class Director;

    Vec2 anchorPoint() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    void adopt(const Ptr<Node>& child, const Placement& placement);
    void insert(const Ptr<Node>& child);
    void collect(std::vector<Node*>& nodes);
    void collect(std::vector<Appearance>& list, const Transform& outer, float outerAlpha, bool withHidden);

    Node* parent_ = nullptr;
    std::vector<Ptr<Node>> children_;
    Timeline timeline_{*this};

    Vec2 position_;
    Scale scale_;
    float rotation_ = 0;
    Vec2 anchor_{0.5f, 0.5f};
    Size size_;
    Colour colour_;
    int opacity_ = 255;
    int tag_ = -1;
    int z_ = 0;
    int globalZ_ = 0;
    bool visible_ = true;
    bool removed_ = false;
};

/// Hides nodes for as long as it lives; each then gets back the visibility it had.
class ScopedHide {
public:
    ScopedHide(std::initializer_list<Handle<Node>> nodes) : ScopedHide(std::vector(nodes)) {}
    explicit ScopedHide(const std::vector<Handle<Node>>& nodes);
    ScopedHide(const ScopedHide&) = delete;
    ~ScopedHide();

private:
    std::vector<Handle<Node>> hidden_;
};

}  // namespace engine
