/*
 * Draws the look through a clipping node cut by the header image, with a FaceFigure inside it. The
 * figure is made from the clip, so clip_ has to be constructed first. loadData() moves only the
 * sprites of the last show(), so the next show() undoes its placement.
 */
#include "modules/face/ui/FacePreview.h"

#include <nlohmann/json.hpp>

#include "core/base/Stage.h"
#include "engine/io/Files.h"
#include "engine/scene/ClippingNode.h"

namespace moonharbor {
namespace {

constexpr float kTopBarHeight = 100;
constexpr float kFigureDrop = 35;  // below the background's centre
constexpr float kFigureMargin = 1.05f;

// The area's top edge lies 100 below the stage's: a stage 1000 high and a header 400 high give y =
// 1000 - 100 - 400 = 500.
Rect areaOf(Size header) {
    return {0, Stage::getInstance().height() - kTopBarHeight - header.height, header.width, header.height};
}

// Moves only the first sprite, not its mirror image. If a picture is listed twice, the last record
// wins.
void placeAsListed(std::span<const engine::NodePtr> sprites, std::string_view picture,
                   const nlohmann::json& records) {
    if (sprites.empty()) return;
    for (const auto& record : records) {
        if (record.at("name").get<std::string>() != picture) continue;
        sprites.front()->setPosition({record.at("x"), record.at("y")});
    }
}

}  // namespace

FacePreview::FacePreview(Control& editor, const DisplayObject& header)
    : clip_(std::make_shared<engine::ClippingNode>(header.sharedNode())),
      figure_(*clip_, areaOf(header.getContentSize())) {
    clip_->setAlphaThreshold(0);
    editor.node().addChild(clip_);

    engine::Node& canvas = figure_.faceNode();
    canvas.setPosition(canvas.getPosition() - Vec2{0, kFigureDrop});
    // When the header is at least as wide as it is high, the figure shrinks to 1 / 1.05, about 95
    // % of the fitted size.
    if (const Size size = header.getContentSize(); size.width >= size.height) {
        canvas.setScale(canvas.getScale().x / kFigureMargin);
    }
}

void FacePreview::loadData(FacePart part, std::string_view picture) {
    const auto text = engine::Files::getInstance().read("res/face/face.json");
    if (!text) return;

    try {
        const auto records = nlohmann::json::parse(*text);
        placeAsListed(figure_.getSpriteItems(part), picture, records);
        if (part == FacePart::FHair) {
            placeAsListed(figure_.getSpriteItems(FacePart::Shadow),
                          companionPicture(FacePart::Shadow, picture), records);
        }
    } catch (const nlohmann::json::exception&) {
        // The file is being edited; a later frame will find it whole.
    }
}

}  // namespace moonharbor
