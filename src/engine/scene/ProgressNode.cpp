#include "engine/scene/ProgressNode.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <span>

#include "engine/base/Rects.h"
#include "engine/render/Canvas.h"

namespace moonharbor::engine {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
// A band's side is cut into this many pieces, so that a slow sweep repaints one piece at a time.
constexpr int kStopsASide = 4;

Vec2 clampTo(const Rect& rect, Vec2 point) {
    return {std::clamp(point.x, rect.x, rect.right()), std::clamp(point.y, rect.y, rect.top())};
}

/// Where a ray from a point inside the rectangle leaves it.
Vec2 exitPoint(const Rect& rect, Vec2 from, Vec2 direction) {
    const auto reach = [](float start, float step, float low, float high) {
        return step == 0 ? std::numeric_limits<float>::max() : ((step > 0 ? high : low) - start) / step;
    };
    return from + direction * std::min(reach(from.x, direction.x, rect.x, rect.right()),
                                       reach(from.y, direction.y, rect.y, rect.top()));
}

}  // namespace

ProgressNode::ProgressNode(SpriteFrame frame, Type type) : frame_(std::move(frame)), type_(type) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(frame_.getSize());
}

void ProgressNode::setPercentage(float percentage) {
    percentage_ = percentage > 0 ? std::min(percentage, 100.f) : 0.f;
    if (drawsAlike(shownPercentage_, percentage_)) return;
    drawnAnew_.reset();
    change(shownPercentage_, percentage_);
}

float ProgressNode::percentageDrawnAnew(float toward) const {
    toward = std::clamp(toward, 0.f, 100.f);
    if (drawnAnew_ && drawnAnew_->toward == toward) return drawnAnew_->at;
    drawnAnew_ = {toward, toward};
    if (drawsAlike(shownPercentage_, toward)) return toward;
    // Drawing alike holds from the shown share up to one point along the way, as the fill's end and its
    // corners only move further from where they were shown.
    float alike = percentage_;  // drawn alike, or it would be the one shown
    float anew = toward;
    constexpr int kHalvings = 16;  // a share of 100 to within 0.0016
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = std::midpoint(alike, anew);
        (drawsAlike(shownPercentage_, middle) ? alike : anew) = middle;
    }
    return drawnAnew_->at = anew;
}

bool ProgressNode::drawsAlike(float before, float after) const {
    if (!drawnTo_ || before == 0 || after == 0) return before == after;
    const std::vector<Vec2> from = outline(before);
    const std::vector<Vec2> to = outline(after);
    if (from.size() != to.size()) return false;  // a corner came or went
    for (std::size_t i = 0; i < from.size(); ++i) {
        const Vec2 moved = drawnTo_->apply(to[i]) - drawnTo_->apply(from[i]);
        if (std::hypot(moved.x, moved.y) >= 1) return false;
    }
    return true;
}

std::vector<Vec2> ProgressNode::outline(float percentage) const {
    return type_ == Type::Bar ? barOutline(percentage) : sweepOutline(percentage);
}

std::vector<Vec2> ProgressNode::barOutline(float percentage) const {
    const auto extent = [&](float midpoint, float rate, float length) {
        const float share = std::lerp(1.f, percentage / 100, rate);
        const float origin = reverse_ ? 1 - midpoint : midpoint;
        const float start = std::max(std::min(origin - share / 2, 1 - share), 0.f);
        return std::pair{start * length, (start + share) * length};
    };
    const auto [left, right] = extent(midpoint_.x, barChangeRate_.x, frame_.sourceSize.width);
    const auto [bottom, top] = extent(midpoint_.y, barChangeRate_.y, frame_.sourceSize.height);
    std::vector<Vec2> outline{{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    for (Vec2& corner : outline)
        corner = clampTo(frame_.getTrimmedRect(), corner);
    return outline;
}

Vec2 ProgressNode::sweepCentre() const {
    return clampTo(frame_.getTrimmedRect(),
                   {midpoint_.x * frame_.sourceSize.width, midpoint_.y * frame_.sourceSize.height});
}

Vec2 ProgressNode::sweepDirection(float angle) const {
    return {std::sin(angle) * (reverse_ ? -1.f : 1.f), std::cos(angle)};
}

std::vector<float> ProgressNode::sweepAngles(float percentage, std::span<const Vec2> turns) const {
    const Vec2 centre = sweepCentre();
    const float sense = reverse_ ? -1 : 1;
    const float sweep = kFullTurn * percentage / 100;
    std::vector<float> angles{0, sweep};
    for (const Vec2 turn : turns) {
        const float angle =
            std::fmod(std::atan2((turn.x - centre.x) * sense, turn.y - centre.y) + kFullTurn, kFullTurn);
        if (angle < sweep) angles.push_back(angle);
    }
    std::ranges::sort(angles);
    const auto [end, last] = std::ranges::unique(angles);
    angles.erase(end, last);
    return angles;
}

std::vector<Vec2> ProgressNode::sweepOutline(float percentage) const {
    const Rect box = frame_.getTrimmedRect();
    const Vec2 centre = sweepCentre();
    std::vector<Vec2> outline{centre};
    for (const float angle : sweepAngles(percentage, cornersOf(box)))
        outline.push_back(exitPoint(box, centre, sweepDirection(angle)));
    return outline;
}

void ProgressNode::drawBand(Canvas& canvas, const Brush& paint) const {
    const Rect box = frame_.getTrimmedRect();
    const Rect clear = frame_.getClearRect();
    const Vec2 centre = sweepCentre();
    std::vector<Vec2> turns;
    for (const Rect& rect : {box, clear}) {
        const auto corners = cornersOf(rect);
        turns.insert(turns.end(), corners.begin(), corners.end());
    }
    for (int stop = 1; stop < kStopsASide; ++stop) {
        const float share = static_cast<float>(stop) / kStopsASide;
        const float across = box.x + box.width * share;
        const float up = box.y + box.height * share;
        turns.insert(turns.end(), {{across, box.y}, {across, box.top()}, {box.x, up}, {box.right(), up}});
    }
    // The pieces up to the latest stop are one shape, which changes only when the end passes a stop.
    const std::vector<float> angles = sweepAngles(shownPercentage_, turns);
    std::vector<Vec2> pieces;
    for (std::size_t i = 1; i < angles.size(); ++i) {
        const Vec2 from = sweepDirection(angles[i - 1]);
        const Vec2 to = sweepDirection(angles[i]);
        pieces.insert(pieces.end(), {exitPoint(clear, centre, from), exitPoint(box, centre, from),
                                     exitPoint(box, centre, to), exitPoint(clear, centre, to)});
    }
    constexpr std::size_t kCorners = 4;
    if (pieces.empty()) return;
    const std::span<const Vec2> all(pieces);
    const std::size_t settled = all.size() - kCorners;
    if (settled > 0) canvas.drawFans(frame_, all.first(settled), kCorners, paint);
    canvas.drawFan(frame_, all.subspan(settled), paint);
}

void ProgressNode::draw(Canvas& canvas, const DrawState& state) {
    if (shownPercentage_ == 0 || !frame_.texture) return;
    const Size size = getContentSize();
    Brush paint = brush(state);
    paint.transform = paint.transform * Transform::scaling(size.width / frame_.sourceSize.width,
                                                           size.height / frame_.sourceSize.height);
    if (drawnTo_ != paint.transform) {
        drawnTo_ = paint.transform;
        drawnAnew_.reset();
    }
    if (type_ == Type::Bar) return canvas.drawFan(frame_, barOutline(shownPercentage_), paint);

    // Around a clear middle only the band is drawn, in pieces between fixed stops, so that a frame repaints
    // only the piece that the end moved in.
    const Rect clear = frame_.getClearRect();
    const Vec2 centre = sweepCentre();
    if (centre.x > clear.x && centre.x < clear.right() && centre.y > clear.y && centre.y < clear.top())
        return drawBand(canvas, paint);

    // The sweep up to its latest corner stays as it is for a while, so a frame repaints only the rest.
    const std::vector<Vec2> sweep = sweepOutline(shownPercentage_);
    const std::size_t last = sweep.size() - 1;
    if (last > 2) canvas.drawFan(frame_, std::span(sweep).first(last), paint);
    const Vec2 end[] = {sweep.front(), sweep[last - 1], sweep[last]};
    canvas.drawFan(frame_, end, paint);
}

}  // namespace moonharbor::engine
