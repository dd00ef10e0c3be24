/*
 * Turns the finger's place along the track into a value. Touches end in setValue, which stores the
 * value, moves the thumb and calls onValueChanged.
 */
#include "engine/scene/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Ptr<Slider> Slider::create(const std::string& track, const std::string& thumb, Range range, Range reach) {
    const auto slider = std::make_shared<Slider>();
    const auto rail = slider->add(Sprite::create(track));
    slider->thumb_ = slider->add(Sprite::create(thumb));
    slider->setSize({rail->size().width, std::max(rail->size().height, slider->thumb_->size().height)});
    rail->setPosition(slider->size().centre());
    slider->range_ = range;
    slider->reach_ = reach;
    // Needs the thumb, size and range set above.
    slider->setValue(reach.minimum);
    return slider;
}

void Slider::setValue(float value) {
    value_ = std::clamp(value, range_.minimum, range_.maximum);
    const float share = (value_ - range_.minimum) / (range_.maximum - range_.minimum);
    // In a range of 0 to 10 on a track 200 wide, 2.5 puts the thumb at x = 50.
    thumb_->setPosition({share * size().width, size().height / 2});
    if (onValueChanged) onValueChanged();
}

Listener::Claim Slider::touchBegan(Vec2 point) {
    // The thumb's box counts too, as it can stick out past the track's ends. An empty extent would
    // make touchMoved divide by zero.
    if (!isShown() || extent().empty() || !extent().united(thumb_->box()).contains(fromWorld(point))) {
        return Claim::None;
    }
    touchMoved(point);
    return Claim::Swallow;
}

void Slider::touchMoved(Vec2 point) {
    const float share = std::clamp(fromWorld(point).x / size().width, 0.0f, 1.0f);
    // With a range of 0 to 10 and a reach of 2 to 8, the far left gives 2.
    setValue(std::clamp(std::lerp(range_.minimum, range_.maximum, share), reach_.minimum, reach_.maximum));
}

}  // namespace engine
