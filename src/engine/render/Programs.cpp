/*
 * Builds GLSL programs from pasted pieces of source and sets them up for drawing. use() reduces a
 * material to a variant of effect, texture and alpha test, looks it up in programs_, and has
 * build() compile and link it the first time. Numbers such as brightness or threshold travel as
 * uniforms, so changing them needs no new program. Every call that reaches GL, the destructor's
 * included, needs the context current.
 */
#include "engine/render/Programs.h"

#include <algorithm>
#include <array>
#include <string>

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include "engine/base/Contract.h"

namespace moonharbor::engine {
namespace {

constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec4 u_projection;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
})";

// Full precision addresses every texel of a large sheet, and spares a software rasteriser conversions.
constexpr const char* kFragmentHead = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
uniform vec3 u_parameters;
uniform vec3 u_color;
varying vec2 v_uv;
varying vec4 v_color;
float luma(vec4 c) { return dot(c.rgb, vec3(0.299, 0.587, 0.114)); }
)";

/// The body of `pick`, which gives the tinted picture at `uv`.
const char* pickSource(bool textured) {
    // Without a texture `uv` is ignored, so effects that compare neighbours see one flat colour:
    // Relief's slope is 0 there.
    return textured ? "return texture2D(u_texture, uv) * v_color;" : "return v_color;";
}

/// Statements that change `c`, the premultiplied colour of the pixel.
const char* effectSource(Effect::Kind kind) {
    using enum Effect::Kind;
    // Each statement must keep the colour premultiplied, with no channel above alpha. Added light
    // is therefore scaled by c.a: Frozen's blue reaches at most 0.7 + 0.3 = 1 times alpha, and a
    // fully transparent pixel stays empty.
    switch (kind) {
        case Normal: return "";
        case Gray: return "c.rgb = vec3(luma(c));";
        case Frozen: return "c.rgb = c.rgb * vec3(0.5, 0.7, 0.7) + c.a * vec3(0.0, 0.1, 0.3);";
        case Ice: return "c.rgb = luma(c) * vec3(0.6, 0.5, 0.3) + c.a * vec3(0.3, 0.5, 0.7);";
        case Poison: return "c.rgb = c.rgb * vec3(0.55, 0.8, 0.35) + c.a * vec3(0.0, 0.2, 0.0);";
        case Stone: return "c.rgb = (luma(c) * 0.6 + c.a * 0.15) * vec3(1.0, 0.94, 0.84);";
        case Banish: return "c = vec4(luma(c) * vec3(0.4, 1.0, 0.8), c.a) * 0.6;";
        case Shadow: return "c = vec4(0.0, 0.0, 0.0, c.a * 0.5);";
        case Negative: return "c.rgb = c.a - c.rgb;";
        case Blink: return "c.rgb = mix(c.rgb, vec3(c.a), 0.6);";
        case Brightness: return "c.rgb = min(c.rgb * u_parameters.x, c.a);";
        // Scaling the threshold by alpha compares as if the colour were not premultiplied: at
        // threshold 0.5 and alpha 0.4, a luma of 0.2 or more turns white.
        case BlackWhite: return "c.rgb = vec3(c.a * step(u_parameters.x * c.a, luma(c)));";
        // Even areas come out mid-grey, 0.5 times alpha; a slope of 0.25 or more is already white.
        case Relief:
            return R"(float slope = luma(c) - luma(pick(v_uv - u_parameters.xy));
                      c.rgb = vec3(clamp(0.5 + 2.0 * slope, 0.0, 1.0) * c.a);)";
        case Blur:
            return R"(c = vec4(0.0);
                      for (float y = -1.0; y <= 1.0; y += 1.0)
                          for (float x = -1.0; x <= 1.0; x += 1.0)
                              c += pick(v_uv + vec2(x, y) * u_parameters.xy) / 9.0;)";
        // The outline goes beneath the picture, filling only what its alpha leaves open: with c.a
        // at 0.25 and `around` at 0.6, above the threshold, it adds 0.6 * 0.75 = 0.45.
        case Outline:
            return R"(vec2 reach = vec2(u_parameters.y, 0.0);
                      float around = pick(v_uv + reach).a + pick(v_uv - reach).a +
                                     pick(v_uv + reach.yx).a + pick(v_uv - reach.yx).a;
                      if (around > u_parameters.x) c += vec4(u_color, 1.0) * min(around, 1.0) * (1.0 - c.a);)";
    }
    fail("unknown effect");
}

/// The effect's share of u_parameters, whose third component is the stencil's alpha threshold.
Vec2 parametersOf(const Material& material) {
    using enum Effect::Kind;
    const Effect& effect = material.effect;
    const Size texels = material.texture ? material.texture->getSize() : Size{1, 1};
    switch (effect.kind) {
        // Sizes below 1 count as 1, which prevents a division by zero; a width of 256 samples
        // 1/256 of the texture away.
        case Relief:
            return {1 / std::max(effect.reliefSize.width, 1.f), 1 / std::max(effect.reliefSize.height, 1.f)};
        case Blur: return {effect.blurSize.x / texels.width, effect.blurSize.y / texels.height};
        case Brightness: return {effect.brightness};
        // BlackWhite reads the threshold and Outline both values; the other effects that end here
        // read neither.
        default: return {effect.threshold, effect.radius};
    }
}

void attachShader(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion and frees it along with the program.
    glDeleteShader(shader);
    require(compiled == GL_TRUE, std::string("a shader does not compile: ") + log.data());
}

}  // namespace

Programs::~Programs() {
    for (const auto& [variant, program] : programs_)
        glDeleteProgram(program.id);
}

Programs::Program Programs::build(const Variant& variant) {
    const GLuint id = glCreateProgram();
    attachShader(id, GL_VERTEX_SHADER, kVertexShader);
    // The alpha test comes after the effect and sees its result: Shadow turns alpha 0.8 into 0.4,
    // which a threshold of 0.5 discards. Doubled braces are fmt's escape for single ones.
    attachShader(id, GL_FRAGMENT_SHADER,
                 fmt::format("{}vec4 pick(vec2 uv) {{ {} }}\n"
                             "void main() {{ vec4 c = pick(v_uv); {} {} gl_FragColor = c; }}",
                             kFragmentHead, pickSource(variant.textured), effectSource(variant.effect),
                             variant.alphaTested ? "if (c.a <= u_parameters.z) discard;" : ""));
    // Binding takes effect only at the next link, so it must come first. Renderer describes the
    // vertex layout once, by these indices, and every program has to share them.
    glBindAttribLocation(id, kPosition, "a_position");
    glBindAttribLocation(id, kUv, "a_uv");
    glBindAttribLocation(id, kColor, "a_color");
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    require(linked == GL_TRUE, "a shader program does not link");
    // A uniform that the linked program does not use has location -1, which glUniform calls
    // ignore, so use() can set them all regardless of variant.
    return {id, glGetUniformLocation(id, "u_projection"), glGetUniformLocation(id, "u_parameters"),
            glGetUniformLocation(id, "u_color")};
}

void Programs::use(const Material& material, const Transform& projection) {
    // Alpha never exceeds 1, so a test at threshold 1 would discard every pixel; that value means
    // no test instead. At 0 only fully transparent pixels go.
    const Variant variant{material.effect.kind, material.texture != nullptr,
                          material.stencil.alphaThreshold < 1};
    auto found = programs_.find(variant);
    if (found == programs_.end()) found = programs_.emplace(variant, build(variant)).first;
    const Program& program = found->second;

    glUseProgram(program.id);
    // Uniforms belong to the program in use, so they follow glUseProgram, and are set each time
    // because materials of one variant share them.
    glUniform4f(program.projection, projection.a, projection.d, projection.tx, projection.ty);
    const Vec2 parameters = parametersOf(material);
    glUniform3f(program.parameters, parameters.x, parameters.y, material.stencil.alphaThreshold);
    const Color color = material.effect.outlineColor;
    glUniform3f(program.color, color.r / 255.f, color.g / 255.f, color.b / 255.f);
}

}  // namespace moonharbor::engine
