#include "Floor.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

#include <GLES2/gl2.h>

#include "engine/render/GlContext.h"
#include "support/engine/TestRig.h"

namespace moonharbor::bench {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kFrames = 201;

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void useCopyProgram() {
    const std::pair<GLenum, const char*> shaders[] = {
        {GL_VERTEX_SHADER,
         "attribute vec2 corner; varying vec2 uv;"
         "void main() { uv = corner; gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0); }"},
        {GL_FRAGMENT_SHADER,
         "precision highp float; uniform sampler2D picture; varying vec2 uv;"
         "void main() { gl_FragColor = texture2D(picture, uv); }"},
    };
    const GLuint program = glCreateProgram();
    for (const auto& [type, source] : shaders) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    glUseProgram(program);
}

struct Floor {
    double start;
    double medianFrame;
};

/// The context takes its objects with it.
Floor measureFloor() {
    const auto opening = std::chrono::steady_clock::now();
    engine::GlContext context(Size{kWidth, kHeight});
    useCopyProgram();
    constexpr GLfloat kCorners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    std::array<GLuint, 4> textures{};
    glGenTextures(textures.size(), textures.data());
    const std::vector<Color> pixels(kWidth * kHeight, Color{40, 60, 90, 128});
    for (const GLuint texture : textures) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }

    const std::chrono::duration<double> setUp = std::chrono::steady_clock::now() - opening;

    std::array<double, kFrames> frames{};
    for (double& seconds : frames) {
        seconds = secondsOf([&] {
            glClear(GL_COLOR_BUFFER_BIT);
            for (const GLuint texture : textures) {
                glBindTexture(GL_TEXTURE_2D, texture);
                glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
            }
            glFinish();
        });
    }
    require(glGetError() == GL_NO_ERROR, "the floor did not draw");
    const double start = setUp.count() + frames.front();
    std::ranges::sort(frames);
    return {start, frames[kFrames / 2]};
}

const Floor& theFloor() {
    static const Floor floor = measureFloor();
    return floor;
}

}  // namespace

double floorSeconds() {
    return theFloor().medianFrame;
}

double floorStartSeconds() {
    return theFloor().start;
}

void measure(benchmark::State& state, const std::function<void()>& work) {
    std::vector<double> times;
    for (auto _ : state)
        times.push_back(secondsOf(work));
    std::ranges::sort(times);
    state.counters["x floor"] = times[times.size() / 2] / floorSeconds();
}

void measureFrames(benchmark::State& state, test::TestRig& rig, const std::function<void()>& change) {
    engine::Renderer& renderer = rig.renderer();
    int drawCalls = 0;
    const auto frame = [&] {
        change();
        rig.stepFrame();
        if (!renderer.render(engine::Director::getInstance())) return;
        glFinish();
        drawCalls = std::max(drawCalls, renderer.getStats().drawCalls);
    };
    frame();
    drawCalls = 0;
    measure(state, frame);
    state.counters["draw calls"] = drawCalls;
}

}  // namespace moonharbor::bench
