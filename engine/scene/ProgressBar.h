#pragma once

#include <algorithm>

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that fills from the left as its percentage grows from 0 to 100.
class ProgressBar : public Sprite {
public:
    ProgressBar() = default;
    explicit ProgressBar(const std::string& file) : Sprite(file) { setPercentage(0); }
    static Ptr<ProgressBar> create(const std::string& file) { return std::make_shared<ProgressBar>(file); }

    float percentage() const { return percentage_; }
    void setPercentage(float percentage) {
        percentage_ = std::clamp(percentage, 0.0f, 100.0f);
        setShownWidth(percentage_ / 100);
    }

private:
    float percentage_ = 0;
};

}  // namespace engine
