// Any bytes, as a name from a server, are decoded, shaped, broken into lines and drawn as a label into a
// frame's batches, both as they came and as a seat bounds and cuts them: nothing reads out of bounds, every
// letter lands somewhere finite, and a line always takes at least one cluster. As a server's message they are
// bounded and fitted to a box, which they then fill no higher than it is, or than one line.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/base/Utf8.h"
#include "engine/render/Canvas.h"
#include "engine/text/Ellipsis.h"
#include "engine/text/Paragraph.h"
#include "engine/text/ShownText.h"
#include "engine/text/TextNode.h"

namespace {

using namespace moonharbor;
using namespace moonharbor::engine;

constexpr Size kFrame{540, 960};

/// One run of the engine for the whole fuzzing, as a game has: its caches carry over from input to input.
Engine& theEngine() {
    static Engine running{{.resourceRoot = std::filesystem::temp_directory_path().string(),
                           .writablePath = std::filesystem::temp_directory_path().string(),
                           .frameSize = kFrame,
                           .seed = 1,
                           .wallClock = [] { return 0.0; }}};
    return running;
}

void check(bool holds) {
    if (!holds) std::abort();
}

bool isFinite(Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

void checkLayout(std::u32string_view text, const TextFormat& format) {
    const TextLayout layout = TextLayout::of(text, format);
    check(std::isfinite(layout.size.width) && std::isfinite(layout.size.height));
    for (const TextLayout::Letter& letter : layout.letters)
        check(isFinite(letter.pen));
    if (text.empty()) return;
    const std::size_t fitted = fitLine(text, format.fontSize, format.box.width);
    check(fitted > 0 && fitted <= text.size());
    check(std::isfinite(measureText(text, format.fontSize)));
}

/// In a square box of `width`, as a pop-up sets a message.
void checkMessage(const std::string& bytes, float fontSize, float width) {
    const std::u32string message = utf8::decode(shownText(bytes, kMessageBounds));
    const FittedText fitted = fitParagraph(message, fontSize, fontSize / 2, {width, width});
    checkLayout(fitted.text, {fitted.fontSize, {width, 0}});
    const float height = TextLayout::of(fitted.text, {fitted.fontSize, {width, 0}}).size.height;
    check(height == fitted.height && height <= std::max(width, fitted.fontSize * kLineHeight));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    theEngine();
    if (size < 2) return 0;
    // The first two bytes choose the label's size and the width that wraps it.
    const float fontSize = 8 + static_cast<float>(data[0] % 64);
    const float width = static_cast<float>(data[1]) * 4;
    const std::string bytes(reinterpret_cast<const char*>(data) + 2, size - 2);

    const std::u32string decoded = utf8::decode(bytes);
    checkLayout(decoded, {fontSize, {width, 0}});
    const std::u32string shown = utf8::decode(shownText(bytes, kNameBounds));
    const std::u32string cut = ellipsized(shown, fontSize, std::max(width, 1.f));
    checkLayout(cut, {fontSize, {0, 0}});
    checkMessage(bytes, fontSize, width);

    Director& director = Director::getInstance();
    const auto scene = std::make_shared<SceneNode>();
    for (const auto& [text, box] : {std::pair{bytes, Size{width, 0}}, std::pair{utf8::encode(cut), Size{}}}) {
        const auto label = std::make_shared<TextNode>(text, "", fontSize);
        label->setDimensions(box);
        label->setPosition({kFrame.width / 2, kFrame.height / 2});
        label->enableStroke({0, 0, 0}, 2);
        label->enableShadow({2, -2}, 0.6f, 1);
        scene->addChild(label);
    }
    director.runScene(scene);
    Canvas canvas(kFrame);
    director.draw(canvas);
    return 0;
}
