#pragma once

#include "Classes/frame/Game.h"

namespace game {

/// A picture just taken.
struct Photo {
    /// What was drawn, to show in a frame. It never comes from the file, so it cannot be a stale one. None if
    /// the GL context was lost while it was taken.
    Ptr<Texture> picture;
    /// If not, the failure is logged and the earlier file is whole: the host must not be asked to use it.
    bool saved = false;

    /// Both do nothing if the picture was not saved.
    void sendToGallery() const;
    void share() const;
};

/// Whether a capture first lets go of every cached picture, to make room for its own.
enum class Cache { Emptied, Kept };

/// Draws the nodes, each with its own transform, into a picture of the whole design space, free of the
/// banner's squeeze, and writes it as the game's photo file. Hide what must not show with a `ScopedHide`.
Photo capture(const std::vector<Handle<Node>>& nodes, Cache cache = Cache::Emptied);

/// Hands `use` the photo that `take` makes. One lost in its read, or that GL failed to read, is taken again
/// on the next frame, which a host draws only in a context that works: the child who tapped the camera gets
/// her photo, and no empty one is shown or saved. The retake waits as an action of `owner`, so stopping its
/// actions gives it up.
void whenTaken(Node& owner, std::function<Photo()> take, std::function<void(const Photo&)> use);

}  // namespace game
