// The floor: a bare window that blends four full-screen textures. It says when its first frame is drawn and
// how long a frame takes, and then waits to be ended.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <GLES2/gl2.h>
#include <unistd.h>

#include "engine/base/Color.h"
#include "engine/render/GlContext.h"

namespace moonharbor {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// Odd, so that the sorted times have a single middle: 101 / 2 is 50, with 50 frames on either side
// of it.
constexpr int kFrames = 101;

using Textures = std::array<GLuint, 4>;

// Builds the program that stretches a texture over the whole window. `picture` is not set, and a
// sampler starts at texture unit 0, which is also the unit active by default. A failed compile or
// link is not reported here: glUseProgram then raises a GL error, which main() finds after the
// first draw.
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
    // Has an effect only on a later link, so it must precede glLinkProgram. prepare() feeds
    // attribute 0.
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    glUseProgram(program);
}

Textures prepare() {
    useCopyProgram();
    // Static because no buffer is bound: GL keeps the pointer and reads the corners at each draw,
    // after prepare() has returned. In this order they form a strip of two triangles that covers
    // the unit square.
    static constexpr GLfloat kCorners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    Textures textures{};
    glGenTextures(textures.size(), textures.data());
    const std::vector<Color> pixels(static_cast<std::size_t>(kWidth) * kHeight, Color{40, 60, 90, 128});
    for (const GLuint texture : textures) {
        glBindTexture(GL_TEXTURE_2D, texture);
        // The default filter expects mipmaps, and OpenGL ES 2 does not repeat a texture whose
        // sides are not powers of two, such as 540 x 960. Without these three settings the
        // textures would be incomplete and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    return textures;
}

/// Answers the seconds it took.
double draw(const Textures& textures) {
    const auto start = std::chrono::steady_clock::now();
    glClear(GL_COLOR_BUFFER_BIT);
    for (const GLuint texture : textures) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    // Waits until the drawing is done; otherwise the clock would mostly measure how fast the
    // commands are queued.
    glFinish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace
}  // namespace moonharbor

int main() {
    using namespace moonharbor;
    // A pipe would be fully buffered, and the lines would stay in the buffer while the program
    // sits in pause().
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    const engine::GlContext context(Size{kWidth, kHeight});
    const Textures textures = prepare();
    draw(textures);
    if (glGetError() != GL_NO_ERROR) return EXIT_FAILURE;
    std::puts("the floor is drawn");

    std::array<double, kFrames> frames{};
    std::ranges::generate(frames, [&] { return draw(textures); });
    std::ranges::sort(frames);
    // The median, which a few slow frames hardly move.
    std::printf("figure frame %f\n", frames[kFrames / 2]);
    pause();
}
