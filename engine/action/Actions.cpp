#include "engine/action/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

/// Applies a progress to the node that it was made for.
using Change = std::function<void(float)>;

/// A step that looks at its target when it starts, and then changes it frame by frame.
class Tween : public CopyableStep<Tween> {
public:
    Tween(float seconds, std::function<Change(Node&)> begin)
        : CopyableStep(seconds), begin_(std::move(begin)) {}

private:
    void start(Node& target) override { change_ = begin_(target); }
    void update(Node&, float progress) override {
        if (change_) change_(progress);
    }

    std::function<Change(Node&)> begin_;
    Change change_;
};

class Instant : public CopyableStep<Instant> {
public:
    explicit Instant(std::function<void(Node&)> effect) : CopyableStep(0), effect_(std::move(effect)) {}

private:
    void start(Node& target) override { effect_(target); }

    std::function<void(Node&)> effect_;
};

/// Whatever else moves the node meanwhile shifts the whole path.
Change travel(Node& node, Vec2 to, float height, int jumps) {
    return [&node, from = node.position(), last = node.position(), to, height, jumps](float t) mutable {
        const Vec2 drift = node.position() - last;
        from += drift;
        to += drift;
        const float ofJump = std::fmod(t * static_cast<float>(jumps), 1.0f);
        last = lerp(from, to, t) + Vec2{0, 4 * height * ofJump * (1 - ofJump)};
        node.setPosition(last);
    };
}

/// Rounds towards the start, so that a fade reads its target only when it has ended.
int stepTowards(int from, int to, float t) {
    return std::clamp(from + static_cast<int>(static_cast<float>(to - from) * t), 0, 255);
}

}  // namespace

Action wait(float seconds) {
    return Tween(seconds, [](Node&) { return Change{}; });
}

Action moveTo(Vec2 position, float seconds) { return jumpTo(position, 0, 0, seconds); }

Action moveBy(Vec2 offset, float seconds) { return jumpBy(offset, 0, 0, seconds); }

Action jumpTo(Vec2 position, float height, int jumps, float seconds) {
    return Tween(seconds, [=](Node& node) { return travel(node, position, height, jumps); });
}

Action jumpBy(Vec2 offset, float height, int jumps, float seconds) {
    return Tween(seconds, [=](Node& node) { return travel(node, node.position() + offset, height, jumps); });
}

Action scaleTo(Scale scale, float seconds) {
    return Tween(seconds, [scale](Node& node) {
        return [&node, from = node.scale(), scale](float t) {
            node.setScale({std::lerp(from.x, scale.x, t), std::lerp(from.y, scale.y, t)});
        };
    });
}

Action rotateTo(float degrees, float seconds) {
    return Tween(seconds, [degrees](Node& node) {
        const float from = degrees + std::remainder(node.rotation() - degrees, 360.0f);
        return [&node, from, degrees](float t) { node.setRotation(std::lerp(from, degrees, t)); };
    });
}

Action rotateBy(float degrees, float seconds) {
    return Tween(seconds, [degrees](Node& node) {
        return [&node, from = node.rotation(), degrees](float t) { node.setRotation(from + degrees * t); };
    });
}

Action fadeTo(int opacity, float seconds) {
    return Tween(seconds, [opacity](Node& node) {
        return [&node, from = node.opacity(), opacity](float t) {
            node.setOpacity(stepTowards(from, opacity, t));
        };
    });
}

Action tintTo(Colour colour, float seconds) {
    return Tween(seconds, [colour](Node& node) {
        return [&node, from = node.colour(), colour](float t) {
            const auto channel = [&](std::uint8_t Colour::*which) {
                return static_cast<std::uint8_t>(stepTowards(from.*which, colour.*which, t));
            };
            node.setColour({channel(&Colour::red), channel(&Colour::green), channel(&Colour::blue)});
        };
    });
}

Action progressTo(float percentage, float seconds) {
    return Tween(seconds, [percentage](Node& node) -> Change {
        auto* bar = dynamic_cast<ProgressBar*>(&node);
        if (!bar) return {};
        return [bar, from = bar->percentage(), percentage](float t) {
            bar->setPercentage(std::lerp(from, percentage, t));
        };
    });
}

Action flipBook(std::vector<std::string> pictures, float secondsEach) {
    std::vector<Action> steps;
    for (std::string& picture : pictures) {
        steps.emplace_back(Instant([picture = std::move(picture)](Node& node) {
            if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setPicture(picture);
        }));
        steps.push_back(wait(secondsEach));
    }
    return sequence(std::move(steps));
}

Action place(Vec2 position) {
    return Instant([position](Node& node) { node.setPosition(position); });
}

Action show() {
    return Instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return Instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return Instant([](Node& node) { node.removeFromParent(); });
}

Action call(std::function<void()> function) {
    return Instant([function = std::move(function)](Node& node) {
        if (!node.isLeaving()) function();
    });
}

}  // namespace engine
