#include "engine/render/Renderer.h"

#include <chrono>
#include <cstddef>

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include "engine/render/Canvas.h"
#include "engine/render/GpuTextures.h"
#include "engine/render/Programs.h"
#include "engine/scene/Director.h"
#include "engine/text/TextNode.h"

namespace moonharbor::engine {
namespace {

void setEnabled(GLenum feature, bool enabled) {
    enabled ? glEnable(feature) : glDisable(feature);
}

void setArea(void (*setter)(GLint, GLint, GLsizei, GLsizei), const Rect& area) {
    setter(static_cast<GLint>(area.x), static_cast<GLint>(area.y), static_cast<GLsizei>(area.width),
           static_cast<GLsizei>(area.height));
}

void describeAttribute(Programs::Attribute attribute, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

void applyStencil(const Stencil& stencil) {
    using enum Stencil::Use;
    const bool drawsColor = stencil.use == Test;
    setEnabled(GL_STENCIL_TEST, stencil != Stencil{});
    glStencilFunc(GL_EQUAL, stencil.level, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, drawsColor ? GL_KEEP : stencil.use == Raise ? GL_INCR : GL_DECR);
    glColorMask(drawsColor, drawsColor, drawsColor, drawsColor);
}

void uploadVertices(const Canvas& canvas) {
    std::vector<Vertex> vertices;
    for (const Batch& batch : canvas.getBatches()) {
        vertices.insert(vertices.end(), batch.triangles.begin(), batch.triangles.end());
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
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

Renderer::Renderer() : textures_(std::make_unique<GpuTextures>()), programs_(std::make_unique<Programs>()) {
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

bool Renderer::render(Director& director, Vec2 origin) {
    textures_->deleteUnused();
    if (!director.needsRedraw()) return false;
    Canvas canvas(director.getFrameSize());
    drawFrame(director, canvas, origin);
    return true;
}

Bitmap Renderer::capture(Director& director) {
    textures_->deleteUnused();
    const Size size = director.getFrameSize();
    Canvas canvas(size, std::make_shared<Texture>(size));
    drawFrame(director, canvas, {});
    director.requestRedraw();  // the window has not seen this frame

    Bitmap bitmap = Bitmap::filled(static_cast<int>(size.width), static_cast<int>(size.height), {});
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (Color& pixel : bitmap.pixels)
        pixel.a = 255;  // over black, as in the window
    return bitmap;
}

int Renderer::getCompiledProgramCount() const {
    return programs_->count();
}

void Renderer::drawFrame(Director& director, Canvas& canvas, Vec2 origin) {
    const auto start = std::chrono::steady_clock::now();
    director.draw(canvas);
    if (director.isDisplayStats()) drawStats(canvas, stats_, director.getPixelsPerUnit());
    for (const std::string& path : textures_->prepare(canvas)) {
        director.guard([&] { fail("damaged picture: " + path); });
    }
    stats_ = {};
    submit(canvas, origin);
    stats_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Renderer::submit(const Canvas& canvas, Vec2 origin) {
    for (const Canvas& pass : canvas.getPasses())
        submit(pass, {});

    // Textures store their top row first, so drawing into one is upside down.
    const Size size = canvas.getSize();
    const bool flipped = canvas.getTarget() != nullptr;
    const float up = flipped ? -1 : 1;
    const Transform projection{2 / size.width, 0, 0, 2 * up / size.height, -1, -up};

    textures_->bindTarget(canvas.getTarget(), canvas.usesStencil());
    setArea(glViewport, {origin.x, origin.y, size.width, size.height});
    glDisable(GL_SCISSOR_TEST);
    applyStencil({});
    const bool fillsTarget = canvas.isCovered() && origin == Vec2{};
    glClear((fillsTarget ? 0 : GL_COLOR_BUFFER_BIT) | (canvas.usesStencil() ? GL_STENCIL_BUFFER_BIT : 0));
    uploadVertices(canvas);

    GLint first = 0;
    for (const Batch& batch : canvas.getBatches()) {
        const Material& material = batch.material;
        programs_->use(material, projection);
        if (material.texture) textures_->bind(material.texture, material.filter);
        setEnabled(GL_BLEND, material.blended);
        applyStencil(material.stencil);
        setEnabled(GL_SCISSOR_TEST, material.scissor.has_value());
        if (const auto& clip = material.scissor) {
            const float bottom = flipped ? size.height - clip->top() : clip->y;
            setArea(glScissor, {origin.x + clip->x, origin.y + bottom, clip->width, clip->height});
        }

        const auto count = static_cast<GLsizei>(batch.triangles.size());
        glDrawArrays(GL_TRIANGLES, std::exchange(first, first + count), count);
        ++stats_.drawCalls;
        stats_.triangles += count / 3;
    }
}

}  // namespace moonharbor::engine
