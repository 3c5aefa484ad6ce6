// The icon cell: one picture of a hero, item, skill, body or currency with its frame, count, lock and effect.
// It is attached to an object of a layout, draws over that object's own children, and lasts as long as it.
//
//     CommonGrid::bind(child("gezi"), CommonGrid::Tips::Yes).setItemIcon(1001);
//
// A picture that cannot be read is hidden.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/Control.h"
#include "core/ui/Label.h"
#include "engine/scene/SpriteNode.h"

namespace moonharbor::legacy {

class CommonGrid {
public:
    /// Whether holding the cell shows the item tip.
    enum class Tips { No, Yes };
    /// The pictures that lie over the cell's own: the quality frame, a hero's background and a hero.
    enum class Layer { Grid, HeroBg, Hero };
    /// The letter of the folder "res/hero/<letter>icon/".
    enum class Portrait : char { Small = 's', Medium = 'm', Full = 'f', Big = 'b' };

    // Widths in design pixels.
    static constexpr float SkillIconSize = 56;
    static constexpr float kItemIcon = 72;
    static constexpr float kDescIcon = 92;
    static constexpr float kSIcon = 45;
    static constexpr float kMIcon = 55;

    /// The host's cell, made at the first call, from which on the host takes touches.
    static CommonGrid& bind(DisplayObject& host, Tips tips = Tips::No);
    /// A control that is nothing but a cell's picture; bind() gives that cell.
    static ControlPtr create();
    /// Shows a currency in an Image or Sprite, at the size it has. An unknown name changes nothing.
    static void setCoinIcon(DisplayObject& picture, std::string_view name);
    static void setCoinIcon(engine::SpriteNode& picture, std::string_view name);

    CommonGrid(const CommonGrid&) = delete;
    CommonGrid& operator=(const CommonGrid&) = delete;

    DisplayObject& host() const { return host_; }
    engine::SpriteNode& icon() const { return *icon_; }
    /// Each of these is null while the cell has none.
    engine::SpriteNode* layer(Layer which) const { return layers_[static_cast<std::size_t>(which)].get(); }
    engine::SpriteNode* border() const { return border_.get(); }
    Label* numLabel() const { return num_.get(); }
    /// The item, skill or skill group shown last, and the count given last.
    std::optional<int> getId() const { return id_; }
    std::optional<int> getNum() const { return numId_; }

    void setName(std::string name) { host_.name = std::move(name); }

    /// A picture under "res/common/icon/"; an empty id hides it.
    void setIcon(std::string_view iconId);
    void setBodyIcon(int bodyId, float scale = 1);
    /// Without a known item the whole cell is hidden.
    void setItemIcon(std::optional<int> id, float size = kItemIcon);
    /// The item's plain picture, without a frame.
    void setItemIconBySize(int id, float size);
    void setStrengthIcon(int id);
    /// Small portraits get a frame, unless `quality` is 0.
    void setHeroIcon(std::string_view heroName, Portrait size = Portrait::Small, float scale = 1,
                     int quality = 1);
    void setHeroIcon2(std::string_view heroName, Portrait size = Portrait::Full, int quality = 1,
                      float scale = 1);
    /// An empty `bg` is the hero's own.
    void setHeroIconWithBG(std::string_view heroName, Portrait size = Portrait::Small, float scale = 1,
                           std::string_view bg = {}, int quality = 1);
    void setMonsterIcon(int monsterId, Portrait size = Portrait::Small, float scale = 1);
    void setSkillIcon(int skillId, std::optional<float> scale = {});
    void setSkillGroupIcon(int groupId, float size = SkillIconSize, std::optional<float> scale = {});
    void setChapterIcon(std::string_view name);

    void setItemColor(int color);
    /// Shows nothing for 0 or less.
    void setItemNum(int num);
    /// Takes off what belongs to an item: count, quality frame and fragment border.
    void clearItemMarks();
    /// Every call of these two adds one more.
    void addLockIcon();
    void setGridEffect(int effectId);

    /// Centres the picture in `size`, or in the cell.
    void setIconCenter(std::optional<Size> size = {});
    /// These four act on the host's node and on the picture alike.
    void setOpacity(std::uint8_t opacity);
    void setAnchorPoint(float x, float y);
    void setPosition(float x, float y);
    void shader(const Shader::Effect& effect = {});
    void setShader(const Shader::Effect& effect) { icon_->setEffect(effect); }
    void resetShader() { setShader({}); }

private:
    using SpritePtr = std::shared_ptr<engine::SpriteNode>;

    CommonGrid(DisplayObject& host, SpritePtr icon) : host_(host), icon_(std::move(icon)) {}

    void onGridTouch(const TouchRecord& record);
    Vec2 center() const;
    engine::TexturePtr load(const std::string& path);
    /// False when the picture could not be read.
    bool showPicture(const std::string& path);
    void showCentered(const std::string& path, float scale);
    /// Answers the scale that makes the picture `width` wide.
    float showAtWidth(const std::string& path, float width);
    void showSkill(int id, std::string_view iconName, float width, std::optional<float> scale);
    void showFragmentBorder(bool shown);
    /// A new picture on the middle of the cell, or null.
    SpritePtr addCentered(const std::string& path, float scale = 1);
    /// Leaves the layer as it was, and answers null, when the picture cannot be read.
    engine::SpriteNode* setLayer(Layer which, const std::string& path, float scale = 1);
    void removeLayer(Layer which);

    DisplayObject& host_;  // owns the cell, through its touch listener
    SpritePtr icon_;
    SpritePtr border_;
    std::array<SpritePtr, 3> layers_;
    std::shared_ptr<Label> num_;
    std::optional<int> id_;
    std::optional<int> numId_;
    float size_ = kItemIcon;  // the width of the item's picture
    float scale_ = 1;         // and the scale that gives it
    bool hasTips_ = false;
};

}  // namespace moonharbor::legacy

namespace moonharbor::Common {

inline void setBodyGrid(int bodyId, DisplayObject& control) {
    legacy::CommonGrid::bind(control).setBodyIcon(bodyId);
}

}  // namespace moonharbor::Common
