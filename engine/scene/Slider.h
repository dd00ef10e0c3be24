#pragma once

#include <functional>

#include "engine/scene/Sprite.h"

namespace engine {

/// A track with a thumb that the finger drags from its left end (the minimum) to its right end. It swallows
/// the touches that land on it.
class Slider : public Node {
public:
    struct Range {
        float minimum = 0;
        float maximum = 1;
    };

    /// `reach` is the part of the range that the finger can choose.
    static Ptr<Slider> create(const std::string& track, const std::string& thumb, Range range, Range reach);

    float value() const { return value_; }
    /// Clamps to the whole range, and reports the change as a finger's would be.
    void setValue(float value);
    std::function<void()> onValueChanged;

    Claim touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;

private:
    Handle<Sprite> thumb_;
    Range range_;
    Range reach_;
    float value_ = 0;
};

}  // namespace engine
