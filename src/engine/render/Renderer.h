// Draws the running scene with OpenGL ES 2.0. It needs a current graphics context for all its life, and
// outlives runs of the game.
//
// Most frames change one corner of the screen, and repaint only that corner. Where the window's back buffer
// is known to hold an earlier frame, the corner is painted straight into it; elsewhere into a kept copy of
// the frame, which is then put in the window whole.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Transform.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Footprint.h"

namespace moonharbor::engine {

class Canvas;
class Director;
class GpuTextures;
class Programs;

/// What the window holds when a frame begins.
struct WindowBuffer {
    Vec2 origin;             // of the frame, in pixels from the window's bottom-left
    std::optional<int> age;  // frames since its back buffer was drawn, 0 unknown; absent: cannot tell
};

/// What a frame painted in the window, in its pixels from the bottom-left.
struct Repaint {
    std::vector<Rect> areas;  // apart from each other
    bool whole = false;       // the bars around the frame too
};

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    double seconds = 0;  // spent walking the scene and handing it to the graphics context
};

class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws into the window. When nothing has changed it draws nothing.
    std::optional<Repaint> render(Director& director, const WindowBuffer& window = {});

    /// Draws into memory, whether or not anything has changed.
    Bitmap capture(Director& director);

    /// Of the latest render or capture.
    const FrameStats& getStats() const { return stats_; }
    int getCompiledProgramCount() const;
    int getLoadedTextureCount() const;

    /// What is kept from one of the window's frames for the next, for their shapes, in bytes.
    std::size_t getKeptBytes() const;

private:
    /// Fills the canvas and readies every texture it needs.
    void record(Director& director, Canvas& canvas);
    void submitPasses(const Canvas& canvas);
    /// `changed` is absent when all of the frame is to be painted.
    Repaint paint(const Canvas& canvas, const WindowBuffer& window,
                  const std::optional<std::vector<Rect>>& changed);
    Repaint paintByCopy(const Canvas& canvas, Vec2 origin, const std::optional<std::vector<Rect>>& changed);

    /// Paints only the `parts` of the canvas, or all of it when there are none.
    void submit(const Canvas& canvas, const TexturePtr& target, Vec2 origin = {},
                std::span<const Rect> parts = {});

    /// Clears `clearing`, or everything, and draws the batches that reach `only`, or all of them.
    void submitPart(const Canvas& canvas, const Transform& projection,
                    const std::function<void(const std::optional<Rect>&)>& cutTo,
                    std::optional<Rect> clearing, std::optional<Rect> only);

    std::unique_ptr<GpuTextures> textures_;
    std::unique_ptr<Programs> programs_;
    std::unique_ptr<Canvas> canvas_;
    unsigned vertexBuffer_ = 0;
    FrameStats stats_;
    bool handsOverInPieces_;  // to a rasteriser that fills only what it is handed

    std::vector<Footprint> footprints_;  // of the frame in the window
    TexturePtr keptFrame_;
    bool keptFrameIsCurrent_ = false;
    std::vector<bool> painted_;  // by batch, within the part being painted without the stencil
};

}  // namespace moonharbor::engine
