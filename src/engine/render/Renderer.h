// Draws the running scene with OpenGL ES 2.0. It needs a current graphics context for all its life, and
// outlives runs of the game.
#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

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

private:
    void drawFrame(Director& director, Canvas& canvas, Vec2 origin);
    void submit(const Canvas& canvas, Vec2 origin);

    std::unique_ptr<GpuTextures> textures_;
    std::unique_ptr<Programs> programs_;
    unsigned vertexBuffer_ = 0;
    FrameStats stats_;
};

}  // namespace moonharbor::engine
