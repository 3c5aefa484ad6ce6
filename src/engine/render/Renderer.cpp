#include "engine/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <limits>
#include <numeric>
#include <span>
#include <string_view>

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include "engine/base/Rects.h"
#include "engine/render/Canvas.h"
#include "engine/render/GpuTextures.h"
#include "engine/render/Programs.h"
#include "engine/scene/Director.h"
#include "engine/text/TextNode.h"

namespace moonharbor::engine {
namespace {

using Clock = std::chrono::steady_clock;

/// A change to more than this share of the frame is painted straight into the window.
constexpr float kLargestPartialRepaint = 0.7f;

/// Around a frame that does not fill the window: a deep night blue.
constexpr Color kBarColor{0x12, 0x0f, 0x2e};

/// Mesa's software rasteriser walks all the vertices of a draw each time its small buffer of them fills, so
/// that a long draw costs the square of its length. Pieces of this many vertices keep it linear; they change
/// no state, and the stats count a batch as one call.
constexpr GLint kVerticesPerDraw = 32 * 3;

void setEnabled(GLenum feature, bool enabled) {
    enabled ? glEnable(feature) : glDisable(feature);
}

void setArea(void (*setter)(GLint, GLint, GLsizei, GLsizei), const Rect& area) {
    setter(static_cast<GLint>(area.x), static_cast<GLint>(area.y), static_cast<GLsizei>(area.width),
           static_cast<GLsizei>(area.height));
}

Rect offset(const Rect& area, Vec2 by) {
    return {area.x + by.x, area.y + by.y, area.width, area.height};
}

void paintBars() {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(kBarColor.r / 255.f, kBarColor.g / 255.f, kBarColor.b / 255.f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0, 0, 0, 0);
}

void describeAttribute(Programs::Attribute attribute, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer as a pointer
    const auto* const start = reinterpret_cast<const void*>(offset);
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, sizeof(Vertex), start);
}

void applyStencil(const Stencil& stencil) {
    using enum Stencil::Use;
    const bool drawsColor = stencil.paints();
    setEnabled(GL_STENCIL_TEST, stencil != Stencil{});
    glStencilFunc(GL_EQUAL, stencil.level, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, drawsColor ? GL_KEEP : stencil.use == Raise ? GL_INCR : GL_DECR);
    glColorMask(drawsColor, drawsColor, drawsColor, drawsColor);
}

void uploadVertices(const Canvas& canvas) {
    const auto bytesOf = [](const Batch& batch) {
        return static_cast<GLsizeiptr>(batch.triangles.size() * sizeof(Vertex));
    };
    GLsizeiptr total = 0;
    for (const Batch& batch : canvas.getBatches())
        total += bytesOf(batch);
    glBufferData(GL_ARRAY_BUFFER, total, nullptr, GL_STREAM_DRAW);
    for (GLintptr offset = 0; const Batch& batch : canvas.getBatches()) {
        glBufferSubData(GL_ARRAY_BUFFER, offset, bytesOf(batch), batch.triangles.data());
        offset += bytesOf(batch);
    }
}

/// Every canvas starts on a cleared stencil, so lowering it again matters only where a later shape uses it.
bool lowersNeedlessly(std::span<const Batch> batches, std::size_t index) {
    constexpr int kStencilledSearched = 256;  // beyond them it is lowered anyway
    const Batch& lowering = batches[index];
    if (lowering.material.stencil.use != Stencil::Use::Lower) return false;
    int searched = 0;
    for (const Batch& later : batches.subspan(index + 1)) {
        if (later.material.stencil == Stencil{}) continue;
        if (overlap(later.bounds, lowering.bounds) || ++searched > kStencilledSearched) return false;
    }
    return true;
}

/// Mesa's software rasteriser sorts all of a frame into its tiles before its threads fill any of them. Handed
/// over in pieces, one piece is filled while the next is sorted; pieces of two screenfuls paid best, after a
/// first of one, so that the threads begin sooner.
class HandOver {
public:
    static bool isWorthIt() {
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return renderer && std::string_view(renderer).starts_with("llvmpipe");
    }

    HandOver(bool worthIt, Size canvas)
        : screenful_(worthIt ? canvas.width * canvas.height : std::numeric_limits<float>::infinity()),
          pieceArea_(screenful_) {}

    /// `area` in pixels
    void drew(float area) {
        drawn_ += area;
        if (drawn_ < pieceArea_) return;
        glFlush();
        drawn_ = 0;
        pieceArea_ = 2 * screenful_;
    }

private:
    float screenful_;
    float pieceArea_;
    float drawn_ = 0;
};

bool fills(const Batch& batch, const Rect& part) {
    return std::ranges::any_of(batch.covers, [&](const Rect& cover) { return encloses(cover, part); });
}

/// The last batch with an opaque picture that paints all of `part` again, under which nothing shows there,
/// of those that `paints` picks out.
std::size_t firstShownIn(std::span<const Batch> batches, const Rect& part, const auto& paints) {
    for (std::size_t index = batches.size(); index-- > 0;) {
        if (paints(index) && fills(batches[index], part)) return index;
    }
    return 0;
}

/// Where each mark in the stencil reaches all of `part` or none of it, the batches that paint there, which
/// need no stencil in it; otherwise false.
bool paintWithoutStencil(std::span<const Batch> batches, const Rect& part, std::vector<bool>& paints) {
    using enum Stencil::Use;
    paints.assign(batches.size(), false);
    int level = 0;
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const Batch& batch = batches[index];
        const Stencil& stencil = batch.material.stencil;
        if (!overlap(batch.bounds, part)) continue;
        if (stencil.paints()) {
            paints[index] = stencil == Stencil{} || stencil.level == level;
            continue;
        }
        // A mark changes only pixels at its level, each once.
        const bool reaches =
            std::ranges::any_of(batch.shapes, [&](const Rect& shape) { return overlap(shape, part); });
        if (stencil.level != level || !reaches) continue;
        if (!fills(batch, part)) return false;
        level += stencil.use == Raise ? 1 : -1;
    }
    return true;
}

/// Whether anything from `first` on is drawn through the stencil within `part`.
bool testsStencil(std::span<const Batch> batches, std::size_t first, const Rect& part) {
    return std::ranges::any_of(batches.subspan(first), [&](const Batch& batch) {
        return batch.material.stencil != Stencil{} && overlap(batch.bounds, part);
    });
}

/// Of the shapes' pixels, those within `part`, if any.
float areaOf(std::span<const Rect> shapes, const std::optional<Rect>& part) {
    return std::accumulate(shapes.begin(), shapes.end(), 0.f, [&](float sum, const Rect& shape) {
        const Rect painted = part ? intersection(shape, *part) : shape;
        return sum + (isEmpty(painted) ? 0 : painted.width * painted.height);
    });
}

void drawTriangles(GLint first, GLint count, float area, HandOver& handOver) {
    for (GLint piece = 0; piece < count; piece += kVerticesPerDraw) {
        const GLint length = std::min(kVerticesPerDraw, count - piece);
        glDrawArrays(GL_TRIANGLES, first + piece, length);
        handOver.drew(area * static_cast<float>(length) / static_cast<float>(count));
    }
}

void drawStats(Canvas& canvas, const FrameStats& stats, float pixelsPerUnit) {
    TextNode text(fmt::format("{} calls  {} triangles  {:.1f} ms", stats.drawCalls, stats.triangles,
                              stats.seconds * 1000),
                  "", 28);
    text.setAnchorPoint({});
    text.setPosition({12, 8});
    text.enableStroke({0, 0, 0}, 3);
    text.visit(canvas, {Transform::scaling(pixelsPerUnit, pixelsPerUnit)});
}

}  // namespace

Renderer::Renderer()
    : textures_(std::make_unique<GpuTextures>()),
      programs_(std::make_unique<Programs>()),
      canvas_(std::make_unique<Canvas>(Size{})),
      handsOverInPieces_(HandOver::isWorthIt()) {
    glGenBuffers(1, &vertexBuffer_);
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    describeAttribute(Programs::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(Programs::kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    describeAttribute(Programs::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &vertexBuffer_);
}

std::optional<Repaint> Renderer::render(Director& director, const WindowBuffer& window) {
    textures_->deleteUnused();
    if (!director.needsRedraw()) return std::nullopt;
    const Clock::time_point start = Clock::now();
    const bool whole = director.isRedrawRequested();
    Canvas& canvas = *canvas_;
    canvas.reset(director.getFrameSize());
    record(director, canvas);

    std::optional<std::vector<Rect>> changed;
    if (!whole) changed = changedAreas(footprints_, canvas.getFootprints());
    canvas.tradeFootprints(footprints_);
    std::optional<Repaint> repaint;
    if (!changed || !changed->empty()) repaint = paint(canvas, window, changed);
    canvas.reset({});
    stats_.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return repaint;
}

Bitmap Renderer::capture(Director& director) {
    textures_->deleteUnused();
    const Size size = director.getFrameSize();
    Bitmap bitmap = Bitmap::filled(static_cast<int>(size.width), static_cast<int>(size.height), {});
    {
        Canvas canvas(size, std::make_shared<Texture>(size));
        record(director, canvas);
        submit(canvas, canvas.getTarget());
        glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }
    textures_->deleteUnused();  // the copy that the picture was drawn into
    director.requestRedraw();   // the window has not seen this frame

    for (Color& pixel : bitmap.pixels)
        pixel.a = 255;  // over black, as in the window
    return bitmap;
}

int Renderer::getCompiledProgramCount() const {
    return programs_->count();
}

int Renderer::getLoadedTextureCount() const {
    return textures_->count();
}

std::size_t Renderer::getKeptBytes() const {
    return canvas_->getKeptBytes() + footprints_.capacity() * sizeof(Footprint);
}

void Renderer::record(Director& director, Canvas& canvas) {
    const auto drawScene = [&] {
        director.draw(canvas);
        if (director.isDisplayStats()) drawStats(canvas, stats_, director.getPixelsPerUnit());
    };
    drawScene();
    const std::vector<std::string> damaged = textures_->prepare(canvas);
    if (!damaged.empty()) {
        // A damaged picture shows nothing, so what it would have covered is drawn after all.
        canvas.reset(canvas.getSize());
        drawScene();
        textures_->prepare(canvas);
    }
    for (const std::string& path : damaged) {
        director.guard([&] { fail("damaged picture: " + path); });
    }
    stats_ = {};
    submitPasses(canvas);
}

void Renderer::submitPasses(const Canvas& canvas) {
    for (const Canvas& pass : canvas.getPasses()) {
        submitPasses(pass);
        submit(pass, pass.getTarget());

        // Mesa sets a queue aside for each pass in flight, and an idle queue keeps its last textures alive.
        glFinish();
    }
}

Repaint Renderer::paint(const Canvas& canvas, const WindowBuffer& window,
                        const std::optional<std::vector<Rect>>& changed) {
    if (!window.age) return paintByCopy(canvas, window.origin, changed);

    // Only a back buffer that holds the frame before can take parts.
    const Rect frame{window.origin.x, window.origin.y, canvas.getSize().width, canvas.getSize().height};
    keptFrameIsCurrent_ = false;
    if (window.age != 1 || !changed) {
        submit(canvas, nullptr, window.origin);
        return {{frame}, true};
    }
    submit(canvas, nullptr, window.origin, *changed);
    Repaint repaint;
    for (const Rect& area : *changed)
        repaint.areas.push_back(offset(area, window.origin));
    return repaint;
}

Repaint Renderer::paintByCopy(const Canvas& canvas, Vec2 origin,
                              const std::optional<std::vector<Rect>>& changed) {
    const Size size = canvas.getSize();
    const Rect frame{origin.x, origin.y, size.width, size.height};
    const auto addArea = [](float sum, const Rect& area) { return sum + area.width * area.height; };
    if (!changed || std::accumulate(changed->begin(), changed->end(), 0.f, addArea) >
                        kLargestPartialRepaint * size.width * size.height) {
        keptFrameIsCurrent_ = false;
        submit(canvas, nullptr, origin);
        return {{frame}, true};
    }

    if (!keptFrame_ || keptFrame_->getSize() != size) keptFrame_ = std::make_shared<Texture>(size);
    const bool patches = std::exchange(keptFrameIsCurrent_, true);
    submit(canvas, keptFrame_, {}, patches ? std::span<const Rect>(*changed) : std::span<const Rect>());

    // It is drawn the window's way up, so that edges fall on the same pixels in both.
    SpriteFrame picture = SpriteFrame::whole(keptFrame_);
    picture.opaque = true;
    Canvas copy(size);
    copy.drawFrame(picture, picture.rect, {Transform{1, 0, 0, -1, 0, size.height}});
    submit(copy, nullptr, origin);
    return {{frame}, true};
}

void Renderer::submit(const Canvas& canvas, const TexturePtr& target, Vec2 origin,
                      std::span<const Rect> parts) {
    // Textures store their top row first, so a canvas made for one is drawn upside down.
    const Size size = canvas.getSize();
    const bool flipped = canvas.getTarget() != nullptr;
    const float up = flipped ? -1 : 1;
    const Transform projection{2 / size.width, 0, 0, 2 * up / size.height, -1, -up};

    const auto cutTo = [&](const std::optional<Rect>& area) {
        setEnabled(GL_SCISSOR_TEST, area.has_value());
        if (!area) return;
        const float bottom = flipped ? size.height - area->top() : area->y;
        setArea(glScissor, {origin.x + area->x, origin.y + bottom, area->width, area->height});
    };

    textures_->bindTarget(target, canvas.usesStencil());
    setArea(glViewport, {origin.x, origin.y, size.width, size.height});
    uploadVertices(canvas);
    if (parts.empty()) {
        const bool hasBars = origin != Vec2{};
        if (hasBars) paintBars();
        const std::optional<Rect> frame =
            hasBars ? std::optional(Rect{0, 0, size.width, size.height}) : std::nullopt;
        return submitPart(canvas, projection, cutTo, frame, std::nullopt);
    }
    for (const Rect& part : parts)
        submitPart(canvas, projection, cutTo, part, part);
}

void Renderer::submitPart(const Canvas& canvas, const Transform& projection,
                          const std::function<void(const std::optional<Rect>&)>& cutTo,
                          std::optional<Rect> clearing, std::optional<Rect> only) {
    const std::span<const Batch> batches = canvas.getBatches();
    // A part that an opaque picture fills is painted from that picture up, and needs no clearing.
    const bool plain = only && canvas.usesStencil() && paintWithoutStencil(batches, *only, painted_);
    std::size_t firstShown = 0;
    bool keepsMarks = false;
    if (plain) {
        firstShown = firstShownIn(batches, *only, [&](std::size_t index) { return painted_[index]; });
    } else if (only) {
        // Without a plain stencil, only pictures drawn outside every clip, or beneath a first one, fill
        // parts.
        firstShown = firstShownIn(batches, *only, [&](std::size_t index) {
            const Stencil& stencil = batches[index].material.stencil;
            return stencil == Stencil{} || stencil.use == Stencil::Use::Beneath;
        });
        keepsMarks = firstShown > 0 && testsStencil(batches, firstShown, *only);
    }
    applyStencil({});
    cutTo(clearing);
    // The stencil shares its words with a depth buffer that nothing tests: clearing both writes them whole.
    const bool stencilled = canvas.usesStencil() && !plain;
    const GLbitfield clears = (canvas.isCovered() || firstShown > 0 ? 0 : GL_COLOR_BUFFER_BIT) |
                              (stencilled ? GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : 0);
    if (clears) glClear(clears);

    HandOver handOver(handsOverInPieces_, canvas.getSize());
    GLint next = 0;
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const Batch& batch = batches[index];
        const auto count = static_cast<GLsizei>(batch.triangles.size());
        const GLint first = std::exchange(next, next + count);
        // Marks in the stencil are kept where something above the picture is drawn through them.
        const bool hidden = index < firstShown && (batch.material.stencil.paints() || !keepsMarks);
        if (hidden || (plain && !painted_[index]) || (only && !overlap(*only, batch.bounds)) ||
            lowersNeedlessly(batches, index)) {
            continue;
        }
        const float area = areaOf(batch.shapes, only);
        if (area == 0) continue;

        const Material& material = batch.material;
        programs_->use(material, projection);
        if (material.texture) textures_->bind(material.texture, material.halvings);
        setEnabled(GL_BLEND, material.blended);
        applyStencil(stencilled ? material.stencil : Stencil{});
        cutTo(only ? intersection(*only, material.scissor.value_or(*only)) : material.scissor);
        drawTriangles(first, count, area, handOver);
        ++stats_.drawCalls;
        stats_.triangles += count / 3;
    }
}

}  // namespace moonharbor::engine
