#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/action/Actions.h"

namespace engine {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

class Sequence : public CopyableStep<Sequence> {
public:
    Sequence(double duration, std::vector<Action> steps) : CopyableStep(duration), steps_(std::move(steps)) {}

private:
    void start(Node&) override {
        current_ = 0;
        currentBegan_ = 0;
    }

    void advanceTo(Node& target, double time) override {
        while (current_ + 1 < steps_.size() &&
               time + kTimeTolerance >= currentBegan_ + steps_[current_]->duration()) {
            steps_[current_]->complete(target);
            if (!inProgress()) return;
            currentBegan_ += steps_[current_++]->duration();
        }
        // The last step ends only with the sequence, so that an easing can carry it past its end and back.
        const Action& step = steps_[current_];
        step->seek(target, time == duration() ? step->duration() : time - currentBegan_);
    }

    void stop(Node& target) override { steps_[current_]->interrupt(target); }

    std::vector<Action> steps_;
    std::size_t current_ = 0;
    double currentBegan_ = 0;
};

class Together : public CopyableStep<Together> {
public:
    Together(double duration, std::vector<Action> steps) : CopyableStep(duration), steps_(std::move(steps)) {}

private:
    void start(Node&) override { completed_.assign(steps_.size(), false); }

    void advanceTo(Node& target, double time) override {
        for (std::size_t i = 0; i < steps_.size() && inProgress(); ++i) {
            if (completed_[i]) continue;
            const double length = steps_[i]->duration();
            completed_[i] = length < duration() && time + kTimeTolerance >= length;
            completed_[i] ? steps_[i]->complete(target) : steps_[i]->seek(target, time);
        }
    }

    void stop(Node& target) override {
        for (const Action& step : steps_) step->interrupt(target);
    }

    std::vector<Action> steps_;
    std::vector<bool> completed_;
};

class Repeat : public CopyableStep<Repeat> {
public:
    Repeat(double times, Action step)
        : CopyableStep(times == kEndless ? kEndless : times * step->duration()),
          times_(times),
          step_(std::move(step)) {}

private:
    void start(Node&) override { rounds_ = 0; }

    void advanceTo(Node& target, double time) override {
        const double length = step_->duration();
        if (length == 0 && times_ == kEndless) return step_->complete(target);
        for (; rounds_ < times_ && time + kTimeTolerance >= (rounds_ + 1) * length; ++rounds_) {
            step_->complete(target);
            if (!inProgress()) return;
        }
        if (rounds_ < times_) step_->seek(target, time - rounds_ * length);
    }

    void stop(Node& target) override { step_->interrupt(target); }

    double times_;
    Action step_;
    double rounds_ = 0;
};

class Eased : public CopyableStep<Eased> {
public:
    using Curve = double (*)(double);
    Eased(Action step, Curve curve) : CopyableStep(step->duration()), step_(std::move(step)), curve_(curve) {}

private:
    void update(Node& target, float progress) override {
        step_->seek(target, progress >= 1 ? duration() : curve_(progress) * duration());
    }

    void stop(Node& target) override { step_->interrupt(target); }

    Action step_;
    Curve curve_;
};

double backCurve(double t) {
    constexpr double kOvershoot = 1.70158;  // a tenth of the way
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Four parabolas, each bounce a quarter as high as the one before.
double bounceCurve(double t) {
    struct Arc {
        double end, top, height;
    };
    constexpr Arc kArcs[] = {{1, 0, 1}, {2, 1.5, 1.0 / 4}, {2.5, 2.25, 1.0 / 16}, {2.75, 2.625, 1.0 / 64}};
    const double x = t * 2.75;
    const Arc& arc = *std::ranges::find_if(kArcs, [x](const Arc& each) { return x <= each.end; });
    return 1 - arc.height + (x - arc.top) * (x - arc.top);
}

}  // namespace

Action sequence(std::vector<Action> steps) {
    if (steps.empty()) return wait(0);
    double total = 0;
    for (const Action& step : steps) total += step->duration();
    return Sequence(total, std::move(steps));
}

Action together(std::vector<Action> steps) {
    double longest = 0;
    for (const Action& step : steps) longest = std::max(longest, step->duration());
    return Together(longest, std::move(steps));
}

Action repeat(unsigned times, Action action) {
    if (times == std::numeric_limits<unsigned>::max()) return forever(std::move(action));
    return Repeat(times, std::move(action));
}

Action forever(Action action) { return Repeat(kEndless, std::move(action)); }

Action backIn(Action action) { return Eased(std::move(action), backCurve); }

Action backOut(Action action) {
    return Eased(std::move(action), [](double t) { return 1 - backCurve(1 - t); });
}

Action bounceOut(Action action) { return Eased(std::move(action), bounceCurve); }

Action elasticOut(Action action) {
    return Eased(std::move(action),
                 [](double t) { return 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi * t); });
}

Action exponentialOut(Action action) {
    return Eased(std::move(action), [](double t) { return 1 - std::exp2(-10 * t); });
}

Action sineIn(Action action) {
    return Eased(std::move(action), [](double t) { return 1 - std::cos(t * std::numbers::pi / 2); });
}

Action sineOut(Action action) {
    return Eased(std::move(action), [](double t) { return std::sin(t * std::numbers::pi / 2); });
}

}  // namespace engine
