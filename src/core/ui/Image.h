// A picture from a sprite sheet, stretched to its layout node's size.
#pragma once

#include "core/ui/Picture.h"
#include "engine/render/SpriteFrame.h"

namespace moonharbor {

class Image : public Picture {
public:
    /// Another image's skin gives a copy of it.
    explicit Image(const SkinPtr& skin);

    /// Shows another frame of the loaded sheets, named without ".png", in the same box.
    void setSource(const std::string& source);

    void clear() override;

private:
    void show(const StateSkin& record) override { setSource(record.source); }
    void showNothing() override;
    void setFrame(const engine::SpriteFrame& frame);
};

}  // namespace moonharbor
