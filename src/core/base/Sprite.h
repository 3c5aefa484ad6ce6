// A control over one picture: from a file, from a frame of a loaded sheet, or empty.
// `createWithSpriteFrameName` and `setSpriteFrameByName` reach a frame of a loaded sheet by its name. Screens
// show a sheet's frames through the Image controls of their layouts, so nothing calls them; code that puts a
// sheet's picture on screen without a layout node, or swaps one by name, would.
#pragma once

#include <optional>
#include <string>

#include "core/base/Control.h"
#include "engine/render/SpriteFrame.h"

namespace moonharbor {

class Sprite : public Control {
public:
    explicit Sprite(std::string spriteName);

    /// The whole file or `rect` of it; null when the file cannot be read.
    static std::shared_ptr<Sprite> create(std::string name, const std::string& fileUrl,
                                          std::optional<Rect> rect = {});
    static std::shared_ptr<Sprite> createWithSpriteFrame(std::string name, const engine::SpriteFrame& frame);
    /// `frameName` is without ".png", and names the sprite unless `name` does.
    static std::shared_ptr<Sprite> createWithSpriteFrameName(const std::string& frameName,
                                                             const std::string& name = {});

    /// The transparent picture shown for a state that has none.
    static engine::SpriteFrame getEmptyFrame();

    void setSpriteFrame(const engine::SpriteFrame& frame);
    void setSpriteFrameByName(const std::string& frameName);
    void setTexture(engine::TexturePtr texture);
    engine::TexturePtr getTexture() const;

    void clear() override;

protected:
    void applyEffect(const Shader::Effect& effect) override { node().setEffect(effect); }
};

/// The frame `source` + ".png" of the loaded sheets; a missing one throws with its name.
const engine::SpriteFrame& frameNamed(const std::string& source);

}  // namespace moonharbor
