// Draws the running scene with OpenGL ES 2.0. It needs a current graphics context for all its life, and
// outlives runs of the game.
//
// Most frames change one corner of the screen. Those repaint only that corner, in a kept copy of the frame,
// and put the copy in the window: on a software rasteriser a fraction of the cost of painting everything.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Footprint.h"

namespace moonharbor::engine {

class Canvas;
class Director;
class GpuTextures;
class Programs;

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    double seconds = 0;  // spent walking the scene and handing it to the graphics context
};

class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws into the window, with the frame's bottom-left corner at `origin` pixels. When nothing has
    /// changed it draws nothing and answers false.
    bool render(Director& director, Vec2 origin = {});

    /// Draws into memory, whether or not anything has changed.
    Bitmap capture(Director& director);

    /// Of the latest render or capture.
    const FrameStats& getStats() const { return stats_; }
    int getCompiledProgramCount() const;
    int getLoadedTextureCount() const;

private:
    /// Fills the canvas and readies every texture it needs.
    void record(Director& director, Canvas& canvas);
    void submitPasses(const Canvas& canvas);
    void present(const Canvas& canvas, Vec2 origin, std::optional<Rect> changed);
    void submit(const Canvas& canvas, const TexturePtr& target, Vec2 origin = {},
                std::optional<Rect> only = {});

    std::unique_ptr<GpuTextures> textures_;
    std::unique_ptr<Programs> programs_;
    std::unique_ptr<Canvas> canvas_;
    unsigned vertexBuffer_ = 0;
    FrameStats stats_;

    std::vector<Footprint> footprints_;  // of the frame in the window
    TexturePtr keptFrame_;
    bool keptFrameIsCurrent_ = false;
};

}  // namespace moonharbor::engine
