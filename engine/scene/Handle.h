#pragma once

#include <concepts>
#include <memory>

namespace engine {

/// An owning pointer, as `create` returns it. The scene graph takes it over in `Node::add`.
template <class T>
using Ptr = std::shared_ptr<T>;

/// Keeps a node alive until the frame is over, since the code that let go of it may be its own.
void keepUntilFrameEnd(Ptr<void> node);
void releaseKeptNodes();

/// How scenes refer to nodes: it does not own, and it is always safe to use. Until a node is built, and after
/// it has gone, `->` reaches a blank stand-in that has no size, runs nothing and is part of no scene.
template <class T>
class Handle {
public:
    Handle() = default;
    template <std::derived_from<T> Derived>
    Handle(const Ptr<Derived>& node) : node_(node) {}
    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other) : node_(other.node_) {}
    template <std::derived_from<T> Derived>
    Handle(Derived* node) : node_(std::static_pointer_cast<T>(node->weak_from_this().lock())) {}

    /// Whether the node has been built and not yet removed.
    explicit operator bool() const {
        const Ptr<T> node = node_.lock();
        return node && !node->isRemoved();
    }

    T* operator->() const {
        if (const Ptr<T> node = node_.lock()) return node.get();
        const auto standIn = std::make_shared<T>();
        keepUntilFrameEnd(standIn);
        return standIn.get();
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Handle& other) const { return node_.lock() == other.node_.lock(); }

private:
    template <class>
    friend class Handle;

    std::weak_ptr<T> node_;
};

}  // namespace engine
