// A running, empty scene, and pictures written for the test.
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/ColorNode.h"
#include "support/engine/EngineTest.h"

namespace moonharbor::test {

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
// The fourth value makes it fully transparent, unlike the opaque colours above. Bitmaps start out
// filled with it, and disc() gives it to the pixels outside the circle.
inline constexpr Color kClear{0, 0, 0, 0};

MATCHER_P(Looks, color, "") {
    return isNear(arg, color);
}

// Google Test builds a new fixture for each test, so every test body starts with its own empty
// scene.
class SceneFixture : public EngineTest {
protected:
    SceneFixture() { replaceScene(); }

    // Looks the scene up on each call, so after replaceScene() it gives the new one. Do not keep
    // the reference across a replacement.
    static engine::SceneNode& scene() { return *director().getRunningScene(); }
    static void replaceScene() { director().runScene(std::make_shared<engine::SceneNode>()); }

    /// Adds a node with its bottom-left corner at `position`.
    template <class T, class... Args>
    static std::shared_ptr<T> put(engine::Node& parent, Vec2 position, Args&&... args) {
        auto node = std::make_shared<T>(std::forward<Args>(args)...);
        // A zero anchor is what makes the position name the bottom-left corner. Tests that turn or
        // scale a node about its centre set the anchor again afterwards.
        node->setAnchorPoint({});
        node->setPosition(position);
        parent.addChild(node);
        return node;
    }

    static engine::NodePtr box(engine::Node& parent, Rect area, Color color) {
        return put<engine::ColorNode>(parent, area.origin(), color, area.size());
    }

    /// A square PNG file whose pixels `paint` gives for x and y from the top-left.
    engine::SpriteFrame picture(int side, const std::function<Color(int, int)>& paint) {
        auto bitmap = engine::Bitmap::filled(side, side, kClear);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x)
                bitmap.at(x, y) = paint(x, y);
        }
        // The counter rises before use, giving 1.png, 2.png and so on, so a later picture in the
        // same test does not overwrite an earlier file.
        const std::string file = tempDir().path() + std::to_string(++pictures_) + ".png";
        bitmap.savePng(file);
        return engine::SpriteFrame::whole(engine::TextureCache::getInstance().addImage(file));
    }

    engine::SpriteFrame picture(int side, Color color) {
        return picture(side, [color](int, int) { return color; });
    }

    // The comparison is strict and the centre is pixel (radius, radius). With side 4 the radius is
    // 2: (1, 1) gives 2 < 4 and is white, (0, 2) gives 4 < 4 and stays clear.
    engine::SpriteFrame disc(int side) {
        const int radius = side / 2;
        return picture(side, [radius](int x, int y) {
            return (x - radius) * (x - radius) + (y - radius) * (y - radius) < radius * radius ? kWhite
                                                                                               : kClear;
        });
    }

private:
    int pictures_ = 0;
};

}  // namespace moonharbor::test
