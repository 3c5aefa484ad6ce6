// Shows a share of a frame: a growing bar, or a clockwise sweep from twelve o'clock. Anchored at its centre.
//
// A slow countdown is drawn anew once its end has moved a whole pixel, and not in every frame between. Until
// then it is drawn at the share last shown, so that a frame repainted whole shows what one repainted in part
// left in the window.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace moonharbor::engine {

class ProgressNode : public Node {
public:
    enum class Type { Bar, Radial };

    ProgressNode(SpriteFrame frame, Type type);

    Type getType() const { return type_; }
    void setType(Type type) { reshape(type_, type); }

    /// Kept within 0 to 100.
    float getPercentage() const { return percentage_; }
    void setPercentage(float percentage);

    /// The first share on the way from the current one to `toward` at which the fill would be drawn anew, or
    /// `toward` when the fill draws alike all the way. Never before the true one by more than a rounding.
    float percentageDrawnAnew(float toward) const;

    /// A sweep runs anticlockwise; a bar grows from the opposite side.
    void setReverseDirection(bool reverse) { reshape(reverse_, reverse); }

    /// Where the fill starts, as shares of the picture; its centre by default.
    void setMidpoint(Vec2 midpoint) { reshape(midpoint_, midpoint); }

    /// Per axis, 1 when a bar grows along it and 0 when it is always full.
    void setBarChangeRate(Vec2 rate) { reshape(barChangeRate_, rate); }

protected:
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    template <class Value>
    void reshape(Value& member, const Value& value) {
        drawnAnew_.reset();
        change(member, value);
    }

    std::vector<Vec2> barOutline(float percentage) const;
    Vec2 sweepCentre() const;
    Vec2 sweepDirection(float angle) const;
    /// From the start to the end of the sweep of `percentage`, in order: those two and each angle between at
    /// which the sweep meets one of `turns`.
    std::vector<float> sweepAngles(float percentage, std::span<const Vec2> turns) const;
    std::vector<Vec2> sweepOutline(float percentage) const;
    /// The sweep between the picture's clear middle and its edge.
    void drawBand(Canvas& canvas, const Brush& paint) const;

    /// Whether no corner of the fill moves a whole pixel from one share to the other, as the latest drawing
    /// placed the node.
    bool drawsAlike(float before, float after) const;
    std::vector<Vec2> outline(float percentage) const;

    SpriteFrame frame_;
    Type type_;
    float percentage_ = 0;
    bool reverse_ = false;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    std::optional<Transform> drawnTo_;  // from the picture to pixels, at the latest drawing
    float shownPercentage_ = 0;  // what is drawn: the share, once it has moved a pixel from what was shown

    struct DrawnAnew {
        float toward;
        float at;
    };
    mutable std::optional<DrawnAnew> drawnAnew_;  // the latest answer, until the drawing changes
};

}  // namespace moonharbor::engine
