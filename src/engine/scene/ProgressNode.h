// Shows a share of a frame: a growing bar, or a clockwise sweep from twelve o'clock. Anchored at its centre.
//
// The fill's moving end advances in whole pixels of the screen, so that a slow countdown repaints only in
// the frames in which its picture changes, and not in all those between.
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace moonharbor::engine {

class ProgressNode : public Node {
public:
    enum class Type { Bar, Radial };

    ProgressNode(SpriteFrame frame, Type type);

    Type getType() const { return type_; }
    void setType(Type type) { change(type_, type); }

    /// Kept within 0 to 100.
    float getPercentage() const { return percentage_; }
    void setPercentage(float percentage);

    /// A sweep runs anticlockwise; a bar grows from the opposite side.
    void setReverseDirection(bool reverse) { change(reverse_, reverse); }

    /// Where the fill starts, as shares of the picture; its centre by default.
    void setMidpoint(Vec2 midpoint) { change(midpoint_, midpoint); }

    /// Per axis, 1 when a bar grows along it and 0 when it is always full.
    void setBarChangeRate(Vec2 rate) { change(barChangeRate_, rate); }

protected:
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    std::vector<Vec2> barOutline(float percentage) const;
    std::vector<Vec2> sweepOutline(float percentage) const;

    /// The share shown for `percentage`: a whole number of the steps that the latest drawing took.
    float shownPercentage(float percentage) const;

    /// The pixels that the fill's end travels from empty to full, when drawn with `transform`.
    float travel(const Transform& transform) const;

    SpriteFrame frame_;
    Type type_;
    float percentage_ = 0;
    bool reverse_ = false;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    float steps_ = 0;  // of the latest drawing; none before it
};

}  // namespace moonharbor::engine
