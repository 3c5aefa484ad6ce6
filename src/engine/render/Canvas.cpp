/*
 * Sorts a frame's shapes into batches of one material each, to keep the draw calls few. The
 * drawing methods turn a shape into fans of vertices, addFan stamps them with the current stencil
 * and scissor, and batchFor finds or makes the batch they join. An opaque shape may first drop
 * what lies beneath it. clipToRect and clipToStencil change the clip, scissor and stencil around a
 * callback and restore them after it, so only what is drawn inside the callback is clipped. reset
 * begins the next frame and reuses the memory of emptied batches.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/base/Rects.h"

namespace moonharbor::engine {
namespace {

// The search for a batch to join is bounded, so that a frame's cost stays linear in its shapes.
constexpr std::ptrdiff_t kBatchesSearched = 48;
// A batch with more shapes than this is judged by its bounds alone.
constexpr std::size_t kShapesSearched = 256;

/// This many batches in a row that differ only in their halvings become one, drawn from the finest copy.
constexpr std::ptrdiff_t kSizeChangesAtMost = 6;

/// Pixels per texel below which a picture is halved. It is less than a half, to stay on the sharp side.
constexpr float kHalvingScale = 0.42f;

/// Switching blending off pays for the extra draw call only from about this many pixels.
constexpr float kUnblendedArea = 160 * 160;

/// Whether an opaque upright rectangle that shows as `cover` within `clip` paints again every pixel that a
/// shape within `shape` may paint. Within the clip, a margin keeps a rounding of either from letting a row
/// of pixels through; at its edges, where both end, none is needed.
bool hides(const Rect& cover, const Rect& clip, const Rect& shape) {
    constexpr float kMargin = 1 / 64.f;
    const auto inward = [](float edge, float clipEdge, float by) {
        return edge == clipEdge ? edge : edge + by;
    };
    // In a clip that starts at 0, a cover starting at 0 hides a shape starting at 0, but a cover
    // starting at 10 hides only shapes that start at 10.015625 or later.
    return inward(cover.x, clip.x, kMargin) <= shape.x && inward(cover.y, clip.y, kMargin) <= shape.y &&
           inward(cover.right(), clip.right(), -kMargin) >= shape.right() &&
           inward(cover.top(), clip.top(), -kMargin) >= shape.top();
}

/// Whether two shapes that overlap may give other pixels when drawn the other way round: when both paint
/// colour, or both use the stencil. A shape that only marks the stencil passes one that ignores it.
bool inOrder(const Material& a, const Material& b) {
    const auto paints = [](const Material& material) { return material.stencil.paints(); };
    const auto stencilled = [](const Material& material) { return material.stencil != Stencil{}; };
    return (paints(a) && paints(b)) || (stencilled(a) && stencilled(b));
}

bool liesUnder(const Batch& batch, const Rect& bounds) {
    if (!overlap(batch.bounds, bounds)) return false;
    // Taking a crowded batch as overlapping can cost an extra batch but never a wrong order.
    return batch.shapes.size() > kShapesSearched ||
           std::ranges::any_of(batch.shapes, [&](const Rect& shape) { return overlap(shape, bounds); });
}

// Alpha comes from the opacity alone, which must lie between 0 and 1. At 0.5, a red of 200 becomes
// 100 and alpha becomes 128.
Color premultiplied(const Brush& brush) {
    const auto scaled = [&](float channel) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, so it rounds as lround
        return static_cast<std::uint8_t>(channel * brush.opacity + 0.5f);
    };
    return {scaled(brush.color.r), scaled(brush.color.g), scaled(brush.color.b), scaled(255)};
}

// Picture points count upwards from the bottom, texture rows downwards from the top. For a frame
// at (10, 20) of 30 by 40 in a texture of 100 by 100, with no offset, the point (0, 0) gives (0.1,
// 0.6) and (30, 40) gives (0.4, 0.2).
Vec2 uvOf(const SpriteFrame& frame, Vec2 picturePoint) {
    if (!frame.texture) return {};
    const Size size = frame.texture->getSize();
    const Vec2 stored = picturePoint - frame.offset;
    return {(frame.rect.x + stored.x) / size.width,
            (frame.rect.y + frame.rect.height - stored.y) / size.height};
}

int halvingsFor(const SpriteFrame& frame, Vec2 pixelsPerTexel) {
    if (!frame.texture || frame.texture->getFile().empty()) return 0;

    // A picture squeezed along one axis only would lose its detail along the other.
    float scale = std::max(pixelsPerTexel.x, pixelsPerTexel.y);
    // The shorter side of the whole texture bounds the halvings: a side of 3 allows one, since 1.5
    // is below 2.
    float side = std::min(frame.texture->getSize().width, frame.texture->getSize().height);
    int halvings = 0;
    // A scale of 0.2 passes through 0.4 to 0.8 and gives two halvings, if kMostHalvings and the
    // side allow them.
    for (; halvings < kMostHalvings && scale < kHalvingScale && side >= 2; scale *= 2, side /= 2)
        ++halvings;
    return halvings;
}

bool sameButForSize(Material a, const Material& b) {
    a.halvings = b.halvings;
    return a == b;
}

// The texture's version is included, so that new content at the same address gives another digest.
// The halvings are left out because a later shape may change them; the footprint holds them in a
// field of their own.
std::size_t digestOf(const Material& material, std::span<const Vertex> fan) {
    std::size_t digest = 0;
    const auto addBytes = [&](const void* bytes, std::size_t count) {
        digest = digest * 31 + std::hash<std::string_view>{}({static_cast<const char*>(bytes), count});
    };
    // NOLINTNEXTLINE(bugprone-sizeof-expression): a texture is told apart by its address
    const auto add = [&](const auto&... values) { (addBytes(&values, sizeof values), ...); };
    addBytes(fan.data(), fan.size_bytes());
    add(material.texture.get(), material.texture ? material.texture->getVersion() : 0, material.effect,
        material.stencil);
    return digest;
}

/// Of the batches and what they hold, as `count` counts a vector: its size or its capacity.
template <class Count>
std::size_t bytesOf(const std::vector<Batch>& batches, const Count& count) {
    std::size_t bytes = count(batches) * sizeof(Batch);
    for (const Batch& batch : batches) {
        bytes += count(batch.triangles) * sizeof(Vertex) +
                 (count(batch.shapes) + count(batch.covers)) * sizeof(Rect) +
                 count(batch.footprints) * sizeof(std::uint32_t);
    }
    return bytes;
}

/// Assigning an empty list would keep the memory.
template <class T>
void giveBack(std::vector<T>& kept) {
    std::vector<T>().swap(kept);
}

}  // namespace

Canvas::Canvas(Size pixels, TexturePtr target)
    : size_(pixels), target_(std::move(target)), clip_{0, 0, pixels.width, pixels.height} {}

void Canvas::reset(Size pixels) {
    // A canvas that holds no shapes ends no frame, as when it was reset after the frame was painted.
    const bool endsFrame = !batches_.empty() || !footprints_.empty();
    // Measured before dropShapes, which empties the lists.
    const std::size_t used = endsFrame ? usedBytes() : 0;
    dropShapes();
    if (endsFrame) {
        if (spareMemory_.isIdle(used, getKeptBytes())) {
            giveBackSpares();
            // The footprints' memory is released at this reset and again at the next one that ends
            // a frame.
            footprintsToGiveBack_ = 2;
        }
        if (footprintsToGiveBack_ > 0) {
            --footprintsToGiveBack_;
            giveBack(footprints_);
        }
    }
    passes_.clear();
    size_ = pixels;
    clip_ = {0, 0, pixels.width, pixels.height};
    scissor_.reset();
    stencil_ = {};
    firstMarks_.reset();
    covered_ = usesStencil_ = false;
}

// Serves both reset and addRect, when a shape covers the whole canvas. The batches are emptied but
// keep their memory for batchFor.
void Canvas::dropShapes() {
    footprints_.clear();
    hidden_.clear();
    for (; !batches_.empty(); batches_.pop_back())
        keepSpare(std::move(batches_.back()));
}

// Clearing keeps each list's capacity, while resetting the material lets go of its texture. The
// bounds stay stale until batchFor sets them.
void Canvas::keepSpare(Batch&& batch) {
    Batch& spare = spareBatches_.emplace_back(std::move(batch));
    spare.material = {};
    spare.takesAnySize = false;
    spare.triangles.clear();
    spare.shapes.clear();
    spare.footprints.clear();
    spare.covers.clear();
}

std::size_t Canvas::usedBytes() const {
    return bytesOf(batches_, [](const auto& items) { return items.size(); }) +
           footprints_.size() * sizeof(Footprint) + hidden_.size() * sizeof(Material);
}

std::size_t Canvas::getKeptBytes() const {
    const auto capacity = [](const auto& items) { return items.capacity(); };
    return bytesOf(batches_, capacity) + bytesOf(spareBatches_, capacity) +
           footprints_.capacity() * sizeof(Footprint) + hidden_.capacity() * sizeof(Material);
}

// Call it only after dropShapes, because it also discards batches_ itself.
void Canvas::giveBackSpares() {
    giveBack(spareBatches_);
    giveBack(batches_);
    giveBack(hidden_);
}

// Goes from the newest batch back, over at most kBatchesSearched of them, and removes those that
// the cover paints over entirely. Footprints of removed batches stay in footprints_, so the
// indices held by the other batches remain right.
void Canvas::dropHidden(const Rect& cover) {
    using enum Stencil::Use;
    const auto first = batches_.end() - std::min(kBatchesSearched, std::ssize(batches_));
    for (auto batch = batches_.end(); batch != first;) {
        --batch;
        const Stencil& stencil = batch->material.stencil;
        if (!stencil.paints()) {
            if (overlap(batch->bounds, cover)) return;  // before it, the cover would reach other pixels
            continue;
        }
        // Through the stencil, the cover paints again only what was painted through the same one.
        const bool sameStencil = stencil_ == Stencil{} || stencil == stencil_;
        if (sameStencil && hides(cover, clip_, batch->bounds)) {
            if (batch->material.texture) hidden_.push_back(batch->material);
            keepSpare(std::move(*batch));
            batch = batches_.erase(batch);
        }
    }
}

// Acts when an opaque cover hides all that the first stencil clip has marked. The marks then move
// ahead of everything drawn before the clip, and the earlier batches that overlap them get the
// Beneath stencil.
void Canvas::spareMarked(const Rect& cover) {
    if (!firstMarks_ || !stencilBounds_ || !hides(cover, clip_, *stencilBounds_)) return;
    const auto marks = batches_.begin() + static_cast<std::ptrdiff_t>(*firstMarks_);
    const auto content = std::find_if(marks, batches_.end(), [](const Batch& batch) {
        return batch.material.stencil.use == Stencil::Use::Test;
    });
    for (auto batch = batches_.begin(); batch != marks; ++batch) {
        if (overlap(batch->bounds, *stencilBounds_)) batch->material.stencil = {Stencil::Use::Beneath, 0};
    }
    // With firstMarks_ at 3, the batches A B C M N T, where M and N mark and T tests, become M N A
    // B C T. The marks stay ahead of the content that tests them.
    std::rotate(batches_.begin(), marks, content);
    // The index no longer points at the marks, so this happens at most once for a clip.
    firstMarks_.reset();
}

void Canvas::fillRect(const Rect& area, const Brush& brush) {
    // The area doubles as the source, which makes the stretch 1; without a texture the source has
    // no other use.
    addRect({.opaque = true}, area, area, brush);
}

void Canvas::drawFrame(const SpriteFrame& frame, const Rect& area, const Brush& brush) {
    drawFrame(frame, {0, 0, frame.sourceSize.width, frame.sourceSize.height}, area, brush);
}

void Canvas::drawFrame(const SpriteFrame& frame, const Rect& source, const Rect& area, const Brush& brush) {
    // Only the part left after trimming is drawn, at its place in the full picture. If a source
    // 100 wide is drawn 200 wide and its stored part starts at 10 and is 50 wide, that part lands
    // at 20 and is 100 wide.
    const Rect stored = intersection(source, frame.getTrimmedRect());
    if (!frame.texture || isEmpty(stored)) return;
    const Vec2 stretch{area.width / source.width, area.height / source.height};
    addRect(frame, stored,
            {area.x + (stored.x - source.x) * stretch.x, area.y + (stored.y - source.y) * stretch.y,
             stored.width * stretch.x, stored.height * stretch.y},
            brush);
}

void Canvas::drawFan(const SpriteFrame& frame, std::span<const Vec2> fan, const Brush& brush) {
    drawFans(frame, fan, fan.size(), brush);
}

// The points are in picture coordinates and serve both as positions, through the transform, and as
// texture places. Every `corners` points form one fan; of 10 points with 4 corners, the last 2 are
// ignored. The corner count must be above 0, or the loop in addFan would not advance.
void Canvas::drawFans(const SpriteFrame& frame, std::span<const Vec2> fans, std::size_t corners,
                      const Brush& brush) {
    if (!frame.texture || fans.empty()) return;
    std::vector<Vertex> vertices;
    for (const Vec2 point : fans)
        vertices.emplace_back(brush.transform.apply(point), uvOf(frame, point), premultiplied(brush));
    const auto spot = [](const Vertex& vertex) { return Rect{vertex.position.x, vertex.position.y, 0, 0}; };
    Rect around = spot(vertices.front());
    for (const Vertex& vertex : vertices)
        around = hull(around, spot(vertex));
    // The bounds are cut to the trimmed picture, so corners beyond it do not make the shape count
    // as overlapping more than it shows.
    const Rect bounds = intersection(around, brush.transform.apply(frame.getTrimmedRect()));
    if (!shows(bounds)) return;
    // Fans are always blended, so unlike addRect they never drop or cover other shapes.
    addFan({frame.texture, halvingsFor(frame, brush.transform.scale()), true, brush.effect}, bounds, vertices,
           corners);
}

void Canvas::addRect(const SpriteFrame& frame, const Rect& source, const Rect& area, const Brush& brush) {
    const Transform& transform = brush.transform;
    const Rect bounds = transform.apply(area);
    if (!shows(bounds)) return;

    const Color color = premultiplied(brush);
    // Any doubt counts as not opaque, because an opaque shape may remove what was drawn before it.
    const bool opaque = frame.opaque && !(frame.texture && frame.texture->isDamaged()) && color.a == 255 &&
                        brush.effect.kind == Effect::Kind::Normal;
    // Without rotation or skew the bounds are the shape itself and not merely a box around it.
    const bool upright = transform.b == 0 && transform.c == 0;
    // With neither scissor nor stencil the clip is the whole canvas, so nothing drawn earlier can
    // show.
    const bool covers = opaque && upright && !scissor_ && stencil_ == Stencil{} && encloses(bounds, clip_);
    if (covers) {
        dropShapes();
        covered_ = true;
    } else if (opaque && upright && stencil_.use == Stencil::Use::Test) {
        const Rect cover = intersection(bounds, clip_);
        // This has to come before the quad is added, or the new shape's own batch would be among
        // those searched.
        dropHidden(cover);
        if (firstMarks_ && stencil_ == Stencil{Stencil::Use::Test, 1}) spareMarked(cover);
    }

    const auto places = cornersOf(area);
    const auto texels = cornersOf(source);
    std::array<Vertex, 4> quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i] = {transform.apply(places[i]), uvOf(frame, texels[i]), color};
    }
    const Vec2 scale = transform.scale();
    // Pixels per texel combine the transform with the stretch: a source 100 wide on an area 50
    // wide under a scale of 0.5 gives 0.25, hence one halving.
    const int halvings =
        halvingsFor(frame, {scale.x * area.width / source.width, scale.y * area.height / source.height});
    // An opaque picture of 200 by 120 pixels, 24,000 in all, is still blended; one of 200 by 130
    // is not. A full cover is never blended, whatever its size.
    const bool blended = !covers && (!opaque || bounds.width * bounds.height < kUnblendedArea);
    Batch& batch = addFan({frame.texture, halvings, blended, brush.effect}, bounds, quad, quad.size());
    if (!upright) return;
    std::optional<Rect> reached;
    if (!stencil_.paints()) {
        reached = markedBy(frame, source, area, brush);
    } else if (stencil_.use == Stencil::Use::Test && !blended) {
        reached = bounds;  // smaller opaque pictures seldom fill a repainted part, and are left out
    }
    if (!reached) return;
    // The last shape of the batch is the one addFan has just added, already cut to the clip.
    const Rect shape = intersection(batch.shapes.back(), scissor_.value_or(batch.shapes.back()));
    if (const Rect cover = intersection(*reached, shape); !isEmpty(cover)) batch.covers.push_back(cover);
}

// Gives the rectangle in which every pixel is sure to pass the alpha threshold, or nothing when
// that is uncertain.
std::optional<Rect> Canvas::markedBy(const SpriteFrame& frame, const Rect& source, const Rect& area,
                                     const Brush& brush) const {
    const Transform& transform = brush.transform;
    if (stencil_.alphaThreshold >= 1) return transform.apply(area);  // no pixel is left out
    const bool reliable = brush.effect.kind == Effect::Kind::Normal &&
                          !(frame.texture && frame.texture->isDamaged()) &&
                          static_cast<float>(premultiplied(brush).a) > stencil_.alphaThreshold * 255;
    if (!reliable) return std::nullopt;
    // Where the picture is opaque, its alpha is the brush's.
    const Rect opaque = frame.texture ? intersection(frame.getOpaqueRect(), source) : source;
    if (isEmpty(opaque)) return std::nullopt;
    const Vec2 stretch{area.width / source.width, area.height / source.height};
    return transform.apply(Rect{area.x + (opaque.x - source.x) * stretch.x,
                                area.y + (opaque.y - source.y) * stretch.y, opaque.width * stretch.x,
                                opaque.height * stretch.y});
}

// Every shape passes through here. The fans' vertices are already transformed and coloured, and
// the bounds must enclose all that they paint.
Batch& Canvas::addFan(Material material, const Rect& bounds, std::span<const Vertex> fans,
                      std::size_t corners) {
    material.stencil = stencil_;
    // A shape wholly inside the scissor goes without it, so it can share a batch with unclipped
    // shapes.
    if (scissor_ && !encloses(*scissor_, bounds)) material.scissor = scissor_;
    const Rect shown = intersection(bounds, clip_);
    // While shapes mark the stencil, this gathers the area they reach; clipToStencil later clears
    // just that area.
    if (stencil_.use != Stencil::Use::Test) stencilBounds_ = hull(stencilBounds_.value_or(shown), shown);

    // Only a canvas without a target keeps footprints. The digest is taken now, before the
    // material is moved away.
    if (!target_) footprints_.push_back({shown, digestOf(material, fans), material.texture});

    Batch& batch = batchFor(std::move(material), shown);
    batch.bounds = hull(batch.bounds, shown);
    batch.shapes.push_back(shown);
    if (!target_) {
        batch.footprints.push_back(static_cast<std::uint32_t>(footprints_.size() - 1));
        // The batch may draw from a finer copy than the shape asked for.
        footprints_.back().halvings = batch.material.halvings;
    }
    for (std::size_t first = 0; first + corners <= fans.size(); first += corners) {
        const auto fan = fans.subspan(first, corners);
        // Corners 0 to 3 give the triangles 0 1 2 and 0 2 3.
        for (std::size_t i = 2; i < fan.size(); ++i) {
            batch.triangles.insert(batch.triangles.end(), {fan[0], fan[i - 1], fan[i]});
        }
    }
    return batch;
}

// A crowd of one sheet's pictures at all sizes would otherwise take a draw call for every few of them.
bool Canvas::joinSizes(const Material& material) {
    if (std::ssize(batches_) < kSizeChangesAtMost) return false;
    const auto first = batches_.end() - kSizeChangesAtMost;
    const auto alike = [&](const Batch& batch) { return sameButForSize(batch.material, material); };
    if (!std::all_of(first, batches_.end(), alike)) return false;

    // The batches are appended in their order, so later shapes still lie on top. Halvings of 2, 1,
    // 3, 1, 2 and 1 end as 1, the finest copy among them.
    int halvings = first->material.halvings;
    for (Batch& batch : std::span(first + 1, batches_.end())) {
        first->triangles.insert(first->triangles.end(), batch.triangles.begin(), batch.triangles.end());
        first->shapes.insert(first->shapes.end(), batch.shapes.begin(), batch.shapes.end());
        first->footprints.insert(first->footprints.end(), batch.footprints.begin(), batch.footprints.end());
        first->covers.insert(first->covers.end(), batch.covers.begin(), batch.covers.end());
        first->bounds = hull(first->bounds, batch.bounds);
        halvings = std::min(halvings, batch.material.halvings);
        keepSpare(std::move(batch));
    }
    first->material.halvings = halvings;
    drawFromOneCopy(*first);
    // From now on batchFor adds shapes of any size to this batch.
    first->takesAnySize = true;
    batches_.erase(first + 1, batches_.end());
    return true;
}

// Which copy a shape is drawn from is in its footprint, as a later shape can change it.
void Canvas::drawFromOneCopy(const Batch& batch) {
    for (const std::uint32_t footprint : batch.footprints)
        footprints_[footprint].halvings = batch.material.halvings;
}

// Searches from the newest batch back for one the shape can join without a change in the picture.
// It may pass a batch only if the two do not overlap or their order does not matter; otherwise the
// search ends and a new batch goes on top.
Batch& Canvas::batchFor(Material material, const Rect& bounds) {
    const auto last = batches_.rbegin() + std::min(kBatchesSearched, std::ssize(batches_));
    for (auto batch = batches_.rbegin(); batch != last; ++batch) {
        if (batch->material == material) return *batch;
        if (batch->takesAnySize && sameButForSize(batch->material, material)) {
            // A shape that needs a finer copy moves the whole batch to it, including the shapes
            // already there.
            if (material.halvings < batch->material.halvings) {
                batch->material.halvings = material.halvings;
                drawFromOneCopy(*batch);
            }
            return *batch;
        }
        if (inOrder(batch->material, material) && liesUnder(*batch, bounds)) break;
    }

    // The joined batch is the last one and takes any size, so the repeated search returns it at
    // its first step.
    if (joinSizes(material)) return batchFor(std::move(material), bounds);

    if (spareBatches_.empty()) spareBatches_.emplace_back();
    Batch& batch = batches_.emplace_back(std::move(spareBatches_.back()));
    spareBatches_.pop_back();
    batch.material = std::move(material);
    batch.bounds = bounds;
    return batch;
}

void Canvas::clipToRect(const Rect& pixels, const std::function<void()>& drawContent) {
    const Rect outerClip = clip_;
    const std::optional<Rect> outerScissor = scissor_;
    // Edges are rounded to whole pixels, so 10.4 to 20.6 becomes 10 to 21. A nested clip can only
    // shrink the outer one, and an empty result skips the content altogether.
    clip_ = intersection(clip_, rectBetween(std::round(pixels.x), std::round(pixels.y),
                                            std::round(pixels.right()), std::round(pixels.top())));
    scissor_ = clip_;
    if (!isEmpty(clip_)) drawContent();
    clip_ = outerClip;
    scissor_ = outerScissor;
}

// Starting from level 0, the shapes raise the stencil to 1, the content is drawn where it is 1,
// and the marked area is lowered again. Inverted, the whole clip is raised to 1 first and the
// shapes lower it back to 0, so the content shows outside them.
void Canvas::clipToStencil(const std::function<void()>& drawStencil, float alphaThreshold, bool inverted,
                           const std::function<void()>& drawContent) {
    using enum Stencil::Use;
    const Stencil outer = stencil_;
    if (outer.use != Test) return drawContent();  // inside another clip's stencil only the shapes count

    // Set only for the first stencil clip since reset, so no batch before this index uses the
    // stencil.
    if (outer == Stencil{} && !usesStencil_) firstMarks_ = batches_.size();
    usesStencil_ = true;
    const int inside = outer.level + 1;
    stencilBounds_.reset();
    if (inverted) markStencil(clip_, {Raise, outer.level});
    stencil_ =
        inverted ? Stencil{Lower, inside, alphaThreshold} : Stencil{Raise, outer.level, alphaThreshold};
    drawStencil();

    // A copy is needed, because a clip nested in the content resets stencilBounds_. If no mark
    // reached the clip, there is nothing to show or to clear.
    if (const std::optional<Rect> marked = stencilBounds_) {
        stencil_ = {Test, inside};
        drawContent();
        markStencil(*marked, {Lower, inside});
    }
    stencil_ = outer;
    // After a nested clip stencilBounds_ describes the inner marks, so spareMarked must not act
    // for the outer clip any more.
    firstMarks_.reset();
}

// Leaves stencil_ at the marking, so callers set it anew afterwards. The extra pixel on each side
// keeps the rectangle's own edges outside the area to be marked.
void Canvas::markStencil(const Rect& pixels, Stencil marking) {
    stencil_ = marking;
    fillRect({pixels.x - 1, pixels.y - 1, pixels.width + 2, pixels.height + 2}, {});
}

bool Canvas::shows(const Rect& pixels) const {
    return !isEmpty(pixels) && overlap(pixels, clip_);
}

Canvas& Canvas::addPass(TexturePtr target) {
    target->markRedrawn();
    // Read before the pointer is moved into the new canvas, which lasts until reset clears the
    // passes.
    const Size size = target->getSize();
    return passes_.emplace_back(size, std::move(target));
}

}  // namespace moonharbor::engine
