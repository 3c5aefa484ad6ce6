// Collects what a frame draws into as few batches as it can, without touching the graphics context. A
// shape joins an earlier batch of its material whenever nothing drawn since lies under it whose order with it
// matters.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Transform.h"
#include "engine/render/Footprint.h"
#include "engine/render/Material.h"
#include "engine/render/SpareMemory.h"
#include "engine/render/SpriteFrame.h"

namespace moonharbor::engine {

struct Brush {
    Transform transform;  // to pixels
    Color color;          // its alpha is not used
    float opacity = 1;
    Effect effect;
};

struct Vertex {
    Vec2 position;  // pixels, from the bottom-left
    Vec2 uv;
    Color color;  // premultiplied
};

struct Batch {
    Material material;
    std::vector<Vertex> triangles;
    std::vector<Rect> shapes;
    std::vector<std::uint32_t> footprints;  // of its shapes, by their place in the window's canvas
    /// Where an upright shape of it reaches every pixel, as far as the stencil lets it: an unblended one
    /// paints each again, and a mark surely marks each. Pixels, whole or not.
    std::vector<Rect> covers;
    Rect bounds;
    bool takesAnySize = false;
};

class Canvas {
public:
    /// A canvas without a target is the window's.
    explicit Canvas(Size pixels, TexturePtr target = nullptr);

    /// Empties the canvas for another frame. It keeps no texture, and its memory only while frames need a
    /// fair share of it.
    void reset(Size pixels);

    void fillRect(const Rect& area, const Brush& brush);
    void drawFrame(const SpriteFrame& frame, const Rect& area, const Brush& brush);

    /// Stretches `source`, a part of the frame's full picture from its bottom-left, over `area`.
    void drawFrame(const SpriteFrame& frame, const Rect& source, const Rect& area, const Brush& brush);

    /// Draws a triangle fan given in the coordinates of the frame's full picture, within its stored part.
    void drawFan(const SpriteFrame& frame, std::span<const Vec2> fan, const Brush& brush);

    /// Draws fans of `corners` points each, one after the other in `fans`, as one shape.
    void drawFans(const SpriteFrame& frame, std::span<const Vec2> fans, std::size_t corners,
                  const Brush& brush);

    void clipToRect(const Rect& pixels, const std::function<void()>& drawContent);
    void clipToStencil(const std::function<void()>& drawStencil, float alphaThreshold, bool inverted,
                       const std::function<void()>& drawContent);

    /// Whether any of the rectangle is inside the current clip.
    bool shows(const Rect& pixels) const;

    /// A canvas that is drawn into `target` before this one.
    Canvas& addPass(TexturePtr target);

    Size getSize() const { return size_; }
    const TexturePtr& getTarget() const { return target_; }
    const std::vector<Batch>& getBatches() const { return batches_; }
    const std::list<Canvas>& getPasses() const { return passes_; }

    /// Of every shape in drawing order; kept only for the window's canvas.
    const std::vector<Footprint>& getFootprints() const { return footprints_; }

    /// Hands the footprints over for `earlier` ones, whose memory the canvas reuses once it is reset.
    void tradeFootprints(std::vector<Footprint>& earlier) { footprints_.swap(earlier); }

    /// Whether an opaque picture fills the canvas, so that it needs no clearing.
    bool isCovered() const { return covered_; }
    bool usesStencil() const { return usesStencil_; }

    /// The materials of pictures left undrawn under an opaque one, which are still in the frame.
    const std::vector<Material>& getHidden() const { return hidden_; }

    /// What the canvas keeps for shapes, in use or spare, in bytes.
    std::size_t getKeptBytes() const;

private:
    void addRect(const SpriteFrame& frame, const Rect& source, const Rect& area, const Brush& brush);

    /// Where drawing `source` of the frame over `area` marks every pixel of the stencil, if anywhere.
    std::optional<Rect> markedBy(const SpriteFrame& frame, const Rect& source, const Rect& area,
                                 const Brush& brush) const;
    /// Fans of `corners` vertices each, one after the other in `fans`, as one shape.
    Batch& addFan(Material material, const Rect& bounds, std::span<const Vertex> fans, std::size_t corners);
    void dropShapes();
    void keepSpare(Batch&& batch);

    /// Of the frame that a reset drops, before it is dropped.
    std::size_t usedBytes() const;
    void giveBackSpares();

    /// Drops the batches that an opaque upright rectangle about to be drawn as `cover` would paint over.
    void dropHidden(const Rect& cover);

    /// When such a cover inside the frame's first stencil clip paints again every pixel that the clip marks,
    /// the marks move before all else, and what was drawn before them is drawn only where they do not reach.
    void spareMarked(const Rect& cover);

    void markStencil(const Rect& pixels, Stencil marking);
    bool joinSizes(const Material& material);

    /// Notes in the footprints of all of the batch's shapes that they are drawn from the copy it names.
    void drawFromOneCopy(const Batch& batch);
    Batch& batchFor(Material material, const Rect& bounds);

    Size size_;
    TexturePtr target_;
    std::vector<Batch> batches_;
    std::vector<Batch> spareBatches_;  // empty, but with their memory
    std::vector<Footprint> footprints_;
    std::list<Canvas> passes_;
    Rect clip_;
    std::optional<Rect> scissor_;
    Stencil stencil_;
    std::optional<Rect> stencilBounds_;  // of what the stencil being drawn has marked so far
    std::vector<Material> hidden_;       // left out, under an opaque picture
    /// The first batch of the frame's first stencil clip, while that clip is drawn.
    std::optional<std::size_t> firstMarks_;
    SpareMemory spareMemory_;
    /// The footprints come in a pair, one of them lent out, and each is given back as it comes back.
    int footprintsToGiveBack_ = 0;
    bool covered_ = false;
    bool usesStencil_ = false;
};

}  // namespace moonharbor::engine
