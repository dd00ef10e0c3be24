#include "engine/render/Rubbing.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <utility>

#include "engine/render/Raster.h"

namespace engine {
namespace {

// A finger's path is stamped once a pixel, in the target's pixels; rows of stamps so spaced are applied
// together. Others are applied a stamp at a time.
constexpr float kStampSpacing = 1;
// How far a row's stamps may stray from even spacing, as a fraction of it.
constexpr float kSpacingTolerance = 0.01f;
// So many stamps wait at most, so that a canvas that is drawn into but never shown holds no growing list.
constexpr std::size_t kMostWaiting = 4096;
// A larger picture is rasterised: comparing it with the brush at every stamp would cost more than it saves.
constexpr int kLargestBrush = 64;
// Nor is a stamp that reaches farther than this, in the target's pixels, taken for a brush: its table would
// be large.
constexpr float kLongestReach = 256;
// Nor one that lies farther than this from the target, where a float no longer places it to the pixel.
constexpr float kFarthest = 1 << 20;
// How far the corners of the quad may stray from those of a picture that is only moved, turned and scaled.
constexpr float kSquareness = 1e-3f;
// A picture is a round brush if, wherever a pixel of the target may sample it, it is within this of the
// alpha at its distance from the middle.
constexpr float kRoundness = 16;
// It is sampled to tell on a grid through its middle, whose places are at most a pixel of the target apart
// and a whole number of them fit in half a pixel of the picture, so that the centres of its pixels are
// among them.
constexpr float kSampledInTarget = 1;
constexpr float kSampledInPicture = 0.5f;
// The alpha at each distance from the middle is the mean of this many directions, at each of these steps in
// the target's pixels. The picture is sampled between its pixels, and each spans several of the target's, so
// its alpha changes little within a step.
constexpr int kDirections = 16;
constexpr float kProfileStep = 0.5f;
// The distances from a row of stamps at which their share is tabled, in the target's pixels.
constexpr float kAcrossStep = 0.25f;
// The logarithm of what a stamp that clears a pixel keeps of it: enough that nothing of 255 is left.
constexpr float kGone = 8;
// Steps per unit of that logarithm in the table of what is kept.
constexpr int kKeptSteps = 128;

/// Where a quad puts the middle of its picture, and at what size.
struct Stamp {
    Vec2 centre;
    float scale;  ///< the target's pixels to one of the picture
    Rect shown;   ///< the part of the picture in the quad, in its pixels from its top left
};

Stamp stampOf(const Image& picture, const std::array<Vertex, 4>& quad) {
    constexpr Stamp none{{}, 0, {}};
    if (std::ranges::any_of(quad, [](const Vertex& corner) { return corner.colour.alpha != 255; }))
        return none;
    const Size size{static_cast<float>(picture.width), static_cast<float>(picture.height)};
    const auto texel = [size](const Vertex& corner) {
        return Vec2{corner.texCoord.x * size.width, corner.texCoord.y * size.height};
    };
    const Vec2 first = texel(quad[0]);
    const Vec2 across = texel(quad[1]) - first;
    const Vec2 down = texel(quad[3]) - first;
    // The picture's own rectangle, or a part of it.
    const bool upright = std::abs(across.y) <= kSquareness && std::abs(down.x) <= kSquareness &&
                         distance(texel(quad[2]), first + across + down) <= kSquareness;
    if (across.x == 0 || down.y == 0 || !upright) return none;
    const Vec2 perAcross = (quad[1].position - quad[0].position) * (1 / across.x);
    const Vec2 perDown = (quad[3].position - quad[0].position) * (1 / down.y);
    const float scale = std::hypot(perAcross.x, perAcross.y);
    const Vec2 opposite = quad[1].position + quad[3].position - quad[0].position - quad[2].position;
    const bool similar =
        std::abs(std::hypot(perDown.x, perDown.y) - scale) <= kSquareness * scale &&
        std::abs(perAcross.x * perDown.x + perAcross.y * perDown.y) <= kSquareness * scale * scale &&
        std::hypot(opposite.x, opposite.y) <= kSquareness * scale;
    const Vec2 centre =
        quad[0].position + perAcross * (size.width / 2 - first.x) + perDown * (size.height / 2 - first.y);
    // Written so that a NaN fails too.
    if (!similar || !(scale > 0) || !(std::abs(centre.x) < kFarthest && std::abs(centre.y) < kFarthest))
        return none;
    const auto [left, right] = std::minmax({first.x, first.x + across.x});
    const auto [top, bottom] = std::minmax({first.y, first.y + down.y});
    return {centre, scale, {left, top, right - left, bottom - top}};
}

/// The picture's alpha along a line across it, at a height counted from its top, between its four pixels
/// nearest a place, as the rasteriser samples it: its edge repeats for the half pixel up to the quad's edge,
/// beyond which there is nothing. What the height decides is found once for the line.
class AlphaAcross {
public:
    AlphaAcross(const Image& picture, float y) : width_(static_cast<float>(picture.width)) {
        if (y < 0 || y > static_cast<float>(picture.height)) return;
        const float row = std::floor(y - 0.5f);
        below_ = y - 0.5f - row;
        const auto line = [&picture](float fromTop) {
            const auto clamped = static_cast<int>(std::clamp(fromTop, 0.0f, picture.height - 1.0f));
            return picture.pixels.data() + static_cast<std::ptrdiff_t>(clamped) * picture.width;
        };
        upper_ = line(row);
        lower_ = line(row + 1);
    }

    /// `x` from the picture's left.
    float at(float x) const {
        if (upper_ == nullptr || x < 0 || x > width_) return 0;
        const float column = std::floor(x - 0.5f);
        const float right = x - 0.5f - column;
        const auto left = static_cast<std::ptrdiff_t>(std::max(column, 0.0f));
        const auto next = static_cast<std::ptrdiff_t>(std::min(column + 1, width_ - 1));
        const auto alpha = [](const Colour* line, std::ptrdiff_t at) {
            return static_cast<float>(line[at].alpha);
        };
        const float above = alpha(upper_, left) * (1 - right) + alpha(upper_, next) * right;
        const float under = alpha(lower_, left) * (1 - right) + alpha(lower_, next) * right;
        return above * (1 - below_) + under * below_;
    }

private:
    float width_;
    float below_ = 0;                ///< the weight of the lower line
    const Colour* upper_ = nullptr;  ///< none if the height is beyond the picture
    const Colour* lower_ = nullptr;
};

/// The columns of a row, at the height of its centres, whose centres lie in a span of x; none if the first
/// is past the last.
std::pair<int, int> columnsOf(float low, float high, int width) {
    const float last = static_cast<float>(width - 1);
    return {static_cast<int>(std::clamp(std::ceil(low - 0.5f), 0.0f, last + 1)),
            static_cast<int>(std::clamp(std::floor(high - 0.5f), -1.0f, last))};
}

/// Where `perX * x + offset` lies between `low` and `high`, widening `span` by it.
void widen(std::pair<float, float>& span, float perX, float offset, float low, float high) {
    if (perX == 0) {
        if (offset < low || offset > high) span = {1, -1};
        return;
    }
    const auto [from, to] = std::minmax({(low - offset) / perX, (high - offset) / perX});
    span = {std::max(span.first, from), std::min(span.second, to)};
}

}  // namespace

class Rubbing::Brush {
public:
    Brush(const Image& picture, float scale) : picture_(picture), scale_(scale) {
        round_ = measure();
        if (round_) tabulate();
    }

    bool is(const Image& picture, float scale) const {
        return std::abs(scale - scale_) <= kSquareness * scale_ && picture.width == picture_.width &&
               picture.height == picture_.height &&
               std::memcmp(picture.pixels.data(), picture_.pixels.data(),
                           picture.pixels.size() * sizeof(Colour)) == 0;
    }
    /// Whether a stamp so placed rubs out as this round brush: the quad holds every pixel that it inks.
    bool fits(const Stamp& placed) const {
        const Rect& shown = placed.shown;
        return round_ && shown.x <= inkedBox_.x && shown.y <= inkedBox_.y &&
               shown.right() >= inkedBox_.right() && shown.top() >= inkedBox_.top();
    }

    /// Applies `count` stamps, the first at `first` and each `step` after the one before.
    void stroke(Image& target, Vec2 first, Vec2 step, int count, Rect& changed) const;

private:
    Image picture_;
    float scale_;
    bool round_ = false;
    float inked_ = 0;  ///< the farthest centre of a pixel that is not transparent, in the picture's pixels
    Rect inkedBox_;    ///< the pixels that are not transparent, from the picture's top left
    float reach_ = 0;  ///< beyond this the brush is transparent, in the target's pixels
    float core_ = 0;   ///< within this a stamp clears a pixel
    std::vector<float> profile_;  ///< the alpha, 0 to 255, at each `kProfileStep` from the middle
    // What a row of stamps leaves: the sum of the logarithms of what each keeps of a pixel, tabled at each
    // `kAcrossStep` across the row and at each stamp along it. The entry at a distance across and a place
    // along sums the stamps from the row's start to that place. So stamps from one place to another take
    // away what lies before the first.
    std::vector<float> sums_;
    int stride_ = 0;
    int rows_ = 0;
    float before_ = 0;  ///< stamps before the first one tabled
    std::array<std::uint8_t, static_cast<std::size_t>(kGone* kKeptSteps) + 1> kept_{};

    bool measure();
    /// Whether the picture's alpha, wherever a pixel of the target may sample it, is that of the profile
    /// at its distance from the middle. The centres of its own pixels are not enough: those of a picture of
    /// a few pixels all lie about as far from the middle, and yet stamped large it is a square.
    bool matchesProfile(Vec2 middle) const;
    void tabulate();
    /// Between the entries of a table of `kProfileStep`s from the middle.
    static float profileAt(const std::vector<float>& table, float distance);
    int keptAt(float across, float along, int count) const;
    /// The span of x, at the height `y`, within the brush's reach of the row of stamps from `first` to
    /// `last`, which runs `ahead`; empty if its low end is past its high one.
    std::pair<float, float> crossing(Vec2 first, Vec2 last, Vec2 ahead, float y) const;
};

bool Rubbing::Brush::measure() {
    const Vec2 middle{static_cast<float>(picture_.width) / 2, static_cast<float>(picture_.height) / 2};
    const auto distanceOf = [middle](int x, int y) {
        return distance(middle, {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
    };
    for (int y = 0; y < picture_.height; ++y) {
        for (int x = 0; x < picture_.width; ++x) {
            if (picture_.at(x, y).alpha == 0) continue;
            inked_ = std::max(inked_, distanceOf(x, y));
            inkedBox_ = inkedBox_.united({static_cast<float>(x), static_cast<float>(y), 1, 1});
        }
    }
    // Its pixels are sampled between the nearest four, so each reaches one pixel out, and diagonally more.
    reach_ = (inked_ + std::numbers::sqrt2_v<float>)*scale_;
    if (reach_ <= 0 || reach_ > kLongestReach) return false;

    std::array<Vec2, kDirections> directions;
    for (int i = 0; i < kDirections; ++i)
        directions[i] = direction(360 * static_cast<float>(i) / static_cast<float>(kDirections));
    const auto steps = static_cast<std::size_t>(std::ceil(reach_ / kProfileStep)) + 2;
    for (std::size_t step = 0; step < steps; ++step) {
        const float radius = static_cast<float>(step) * kProfileStep / scale_;
        float sum = 0;
        for (const Vec2 towards : directions) {
            const Vec2 place = middle + towards * radius;
            sum += AlphaAcross{picture_, place.y}.at(place.x);
        }
        profile_.push_back(sum / kDirections);
    }
    // Within the core, a stamp clears what is under it.
    const auto clearing = std::ranges::find_if(profile_, [](float alpha) { return alpha < 254.5f; });
    core_ = static_cast<float>(clearing - profile_.begin() - 1) * kProfileStep;

    return matchesProfile(middle);
}

bool Rubbing::Brush::matchesProfile(Vec2 middle) const {
    const float step =
        kSampledInPicture / std::max(1.0f, std::ceil(scale_ * kSampledInPicture / kSampledInTarget));
    const auto steps = static_cast<int>(std::ceil(reach_ / scale_ / step));
    // The grid is symmetric about the middle, so the profile is found once for the four places at each
    // distance across and down.
    const auto side = static_cast<std::size_t>(steps) + 1;
    std::vector<float> expected(side * side);
    for (std::size_t down = 0; down < side; ++down) {
        for (std::size_t across = 0; across < side; ++across) {
            const auto squared = static_cast<float>(across * across + down * down);
            expected[down * side + across] = profileAt(profile_, std::sqrt(squared) * step * scale_);
        }
    }
    for (int down = -steps; down <= steps; ++down) {
        // Beyond its reach the picture is transparent.
        const auto reached = static_cast<int>(std::sqrt(static_cast<float>(steps * steps - down * down)));
        const float* wanted = expected.data() + static_cast<std::size_t>(std::abs(down)) * side;
        const AlphaAcross line{picture_, middle.y + static_cast<float>(down) * step};
        for (int across = -reached; across <= reached; ++across) {
            const float alpha = line.at(middle.x + static_cast<float>(across) * step);
            if (std::abs(alpha - wanted[std::abs(across)]) > kRoundness) return false;
        }
    }
    return true;
}

float Rubbing::Brush::profileAt(const std::vector<float>& table, float distance) {
    const float place = std::min(distance / kProfileStep, static_cast<float>(table.size() - 1));
    const auto below = static_cast<std::size_t>(place);
    const std::size_t above = std::min(below + 1, table.size() - 1);
    const float weight = place - static_cast<float>(below);
    return table[below] * (1 - weight) + table[above] * weight;
}

void Rubbing::Brush::tabulate() {
    // What one stamp keeps of a pixel, as a logarithm, at each step from its middle. Like the rasteriser, one
    // whose alpha rounds to 0 leaves it alone.
    std::vector<float> shares;
    for (const float alpha : profile_) {
        if (alpha < 0.5f) {
            shares.push_back(0);
        } else {
            shares.push_back(alpha >= 254.5f ? -kGone : std::max(-kGone, std::log(1 - alpha / 255)));
        }
    }
    const float reachInStamps = std::ceil(reach_ / kStampSpacing);
    before_ = reachInStamps;
    const int columns = 2 * static_cast<int>(reachInStamps) + 2;
    stride_ = columns + 1;
    rows_ = static_cast<int>(std::ceil(reach_ / kAcrossStep)) + 2;
    sums_.clear();
    sums_.reserve(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(rows_ + 1));
    // The stamps on either side of a pixel's place along the row take the same share.
    std::vector<float> byStamp(static_cast<std::size_t>(columns) - static_cast<std::size_t>(before_) + 1);
    for (int row = 0; row <= rows_; ++row) {
        const float across = static_cast<float>(row) * kAcrossStep;
        for (std::size_t stamps = 0; stamps < byStamp.size(); ++stamps) {
            const float along = static_cast<float>(stamps) * kStampSpacing;
            byStamp[stamps] = profileAt(shares, std::sqrt(along * along + across * across));
        }
        float sum = 0;
        for (int column = 0; column <= columns; ++column) {
            sum += byStamp[static_cast<std::size_t>(std::abs(column - static_cast<int>(before_)))];
            sums_.push_back(sum);
        }
    }
    for (std::size_t step = 0; step < kept_.size(); ++step) {
        kept_[step] = static_cast<std::uint8_t>(
            std::lround(255 * std::exp(-static_cast<float>(step) / static_cast<float>(kKeptSteps))));
    }
}

/// What `count` stamps from place 0 along the row keep of a pixel, 0 to 255. `along` counts stamps.
int Rubbing::Brush::keptAt(float across, float along, int count) const {
    const float place = std::min(across / kAcrossStep, static_cast<float>(rows_ - 1));
    const auto row = static_cast<int>(place);
    const float down = place - static_cast<float>(row);
    const float* upper = sums_.data() + static_cast<std::ptrdiff_t>(row) * stride_;
    const float* lower = upper + stride_;
    const float last = static_cast<float>(stride_ - 2);
    const auto sumTo = [&](float stamp) {
        const float column = std::clamp(stamp + before_, 0.0f, last);
        const auto left = static_cast<int>(column);
        const float right = column - static_cast<float>(left);
        const float high = upper[left] + (upper[left + 1] - upper[left]) * right;
        const float low = lower[left] + (lower[left + 1] - lower[left]) * right;
        return high + (low - high) * down;
    };
    const float sum = sumTo(along) - sumTo(along - static_cast<float>(count));
    if (sum <= -kGone) return 0;
    return kept_[static_cast<std::size_t>(std::max(0.0f, -sum * kKeptSteps + 0.5f))];
}

std::pair<float, float> Rubbing::Brush::crossing(Vec2 first, Vec2 last, Vec2 ahead, float y) const {
    // The row crosses the round ends and the band between them, which together are convex.
    std::pair<float, float> span{std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity()};
    const auto include = [&span](std::pair<float, float> part) {
        if (part.first <= part.second)
            span = {std::min(span.first, part.first), std::max(span.second, part.second)};
    };
    for (const Vec2 end : {first, last}) {
        const float rise = y - end.y;
        const float half = reach_ * reach_ - rise * rise;
        if (half > 0) include({end.x - std::sqrt(half), end.x + std::sqrt(half)});
    }
    std::pair<float, float> band{-std::numeric_limits<float>::infinity(),
                                 std::numeric_limits<float>::infinity()};
    widen(band, ahead.x, (y - first.y) * ahead.y - first.x * ahead.x, 0, distance(first, last));
    widen(band, ahead.y, -(y - first.y) * ahead.x - first.x * ahead.y, -reach_, reach_);
    include(band);
    return span;
}

void Rubbing::Brush::stroke(Image& target, Vec2 first, Vec2 step, int count, Rect& changed) const {
    const float spacing = std::hypot(step.x, step.y);
    // Along the row and to its side; a lone stamp has no direction, and any will do.
    const Vec2 ahead = count > 1 ? step * (1 / spacing) : Vec2{1, 0};
    const float perStamp = count > 1 ? 1 / spacing : 1 / kStampSpacing;
    const Vec2 last = first + step * static_cast<float>(count - 1);
    const float coreSquared = core_ < 0 ? -1 : core_ * core_ - spacing * spacing / 4;

    const float height = static_cast<float>(target.height);
    const int firstRow =
        static_cast<int>(std::clamp(std::ceil(std::min(first.y, last.y) - reach_ - 0.5f), 0.0f, height));
    const int lastRow = static_cast<int>(
        std::clamp(std::floor(std::max(first.y, last.y) + reach_ - 0.5f), -1.0f, height - 1));
    int left = std::numeric_limits<int>::max();
    int right = -1;
    int bottom = -1;
    int top = -1;
    for (int row = firstRow; row <= lastRow; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        const auto [low, high] = crossing(first, last, ahead, y);
        const auto [from, to] = columnsOf(low, high, target.width);
        if (from > to) continue;

        Colour* const line =
            target.pixels.data() + static_cast<std::ptrdiff_t>(target.height - 1 - row) * target.width;
        const float x = static_cast<float>(from) + 0.5f;
        float along = ((x - first.x) * ahead.x + (y - first.y) * ahead.y) * perStamp;
        float aside = (x - first.x) * ahead.y - (y - first.y) * ahead.x;
        const float lastStamp = static_cast<float>(count - 1);
        int rowLeft = std::numeric_limits<int>::max();
        int rowRight = -1;
        for (int column = from; column <= to; ++column, along += ahead.x * perStamp, aside += ahead.y) {
            Colour& pixel = line[column];
            // Nothing is left to rub out, not even a colour.
            if (std::bit_cast<std::uint32_t>(pixel) == 0) continue;
            const float across = std::abs(aside);
            if (across >= reach_) continue;
            const int kept = across * across <= coreSquared && along >= 0 && along <= lastStamp
                                 ? 0
                                 : keptAt(across, along, count);
            if (kept == 255) continue;
            pixel = scaled(pixel, kept);
            rowLeft = std::min(rowLeft, column);
            rowRight = column;
        }
        if (rowRight < 0) continue;
        left = std::min(left, rowLeft);
        right = std::max(right, rowRight);
        if (bottom < 0) bottom = row;
        top = row;
    }
    if (right < 0) return;
    changed = changed.united({static_cast<float>(left), static_cast<float>(bottom),
                              static_cast<float>(right - left + 1), static_cast<float>(top - bottom + 1)});
}

Rubbing::Rubbing() = default;
Rubbing::~Rubbing() = default;

bool Rubbing::take(Image& target, const Image& picture, const std::array<Vertex, 4>& quad) {
    if (picture.width > kLargestBrush || picture.height > kLargestBrush) return false;
    const Stamp placed = stampOf(picture, quad);
    if (placed.scale <= 0) return false;
    if (!brush_ || !brush_->is(picture, placed.scale)) {
        apply(target);
        brush_ = std::make_unique<Brush>(picture, placed.scale);
    }
    if (!brush_->fits(placed)) return false;
    if (centres_.size() >= kMostWaiting) apply(target);
    centres_.push_back(placed.centre);
    return true;
}

Rect Rubbing::settle(Image& target) {
    apply(target);
    return std::exchange(changed_, {});
}

void Rubbing::apply(Image& target) {
    const auto even = [](Vec2 step, Vec2 next) {
        return distance(step, next) <= kSpacingTolerance * kStampSpacing;
    };
    for (std::size_t start = 0; start < centres_.size();) {
        std::size_t end = start + 1;
        const Vec2 step = end < centres_.size() ? centres_[end] - centres_[start] : Vec2{};
        if (std::abs(std::hypot(step.x, step.y) - kStampSpacing) <= kSpacingTolerance * kStampSpacing) {
            while (end < centres_.size() && even(step, centres_[end] - centres_[end - 1])) ++end;
        }
        const auto count = static_cast<int>(end - start);
        const Vec2 mean = count > 1
                              ? (centres_[end - 1] - centres_[start]) * (1 / static_cast<float>(count - 1))
                              : Vec2{kStampSpacing, 0};
        brush_->stroke(target, centres_[start], mean, count, changed_);
        start = end;
    }
    centres_.clear();
}

}  // namespace engine
