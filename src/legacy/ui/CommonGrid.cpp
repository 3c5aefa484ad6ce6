/*
 * Draws an icon cell on a host object and keeps its state between calls. bind() finds or makes the
 * host's picture node, and the host's touch listener holds the cell, so the cell lasts as long as
 * that listener. The icon setters turn an id or name into a path, load it, and then change the
 * main picture, put sprites over it, or both. setItemIcon() leaves the item's width and scale in
 * size_ and scale_, from which the quality frame and the count label are laid out, so it has to
 * run before setItemColor() and the first setItemNum().
 */
#include "legacy/ui/CommonGrid.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/base/Stage.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/ArmatureNode.h"
#include "legacy/config/IconConfig.h"
#include "legacy/config/ItemConfig.h"
#include "legacy/config/SkillConfig.h"
#include "legacy/item/BagLogic.h"
#include "legacy/ui/ItemTips.h"

namespace moonharbor::legacy {

using engine::SpriteNode;

namespace {

constexpr float kFrameWidth = 90;
constexpr float kCountInset = 6;
constexpr int kCountZ = 1;  // stays over the frames of later items
constexpr int kEffectZ = 10;
constexpr Vec2 kMediumHeroOffset{3, 8};
constexpr const char* kEffectFile = "res/common/effect/gridEffect/gridEffect.json";

struct HeroBackground {
    std::string_view hero;
    std::string_view bg;
};

// A hero without a row here gets "bg1" in setHeroIconWithBG().
constexpr HeroBackground HERO_BG[] = {{"Reed", "bg1"}, {"Stella", "bg3"}, {"Bram", "bg2"}, {"Fang", "bg4"}};

// Each name is also the file name of its picture under "coin/", so a new currency needs both an
// entry here and a file there.
constexpr std::string_view CoinType[] = {
    "money",      "rmb",        "arena",       "phy",        "train",      "tour",        "peak",
    "guild",      "exchange",   "exchangebig", "moneybig",   "rmbbig",     "arenabig",    "phybig",
    "trainbig",   "tourbig",    "peakbig",     "guildbig",   "skillRage",  "skillAssist", "skillItem1",
    "skillItem2", "skillItem3", "skillItem4",  "skillItem5", "skillItem6", "skillItem7"};

/// A cell's own picture, by which bind() finds the cell again.
struct CellPicture : SpriteNode {
    // Weak, because the cell holds this picture strongly; two strong references would keep both
    // alive for ever.
    std::weak_ptr<CommonGrid> cell;
};

// Its own node is the CellPicture, so pictureOf() answers that node and adds no child.
class StandaloneCell : public Control {
public:
    StandaloneCell() : Control(std::string("CommonGrid"), std::make_shared<CellPicture>()) {}
};

// Tries the host's own node, then its direct children, and adds a picture when neither has one.
// The search goes by type, so a second bind() finds the first picture instead of stacking another.
std::shared_ptr<CellPicture> pictureOf(const DisplayObject& host) {
    if (auto own = std::dynamic_pointer_cast<CellPicture>(host.sharedNode())) return own;
    for (const auto& child : host.node().getChildren()) {
        if (auto picture = std::dynamic_pointer_cast<CellPicture>(child)) return picture;
    }
    auto picture = std::make_shared<CellPicture>();
    picture->setAnchorPoint({0, 0});
    host.node().addChild(picture);
    return picture;
}

// `name` may be text or a number: ("master/", 12) gives "res/common/icon/master/12.png".
std::string iconPath(std::string_view folder, const auto& name) {
    return fmt::format("res/common/icon/{}{}.png", folder, name);
}

// The enumerator's value is the folder's letter: Small and "Reed" give "res/hero/sicon/Reed.png".
std::string heroPath(CommonGrid::Portrait size, std::string_view name) {
    return fmt::format("res/hero/{}icon/{}.png", static_cast<char>(size), name);
}

std::string framePath(CommonGrid::Portrait size, int quality) {
    return heroPath(size, fmt::format("qualitybg{}", quality));
}

Vec2 middleOf(Size size) {
    return {size.width / 2, size.height / 2};
}

}  // namespace

CommonGrid& CommonGrid::bind(DisplayObject& host, Tips tips) {
    const auto picture = pictureOf(host);
    auto cell = picture->cell.lock();
    if (!cell) {
        cell.reset(new CommonGrid(host, picture));
        picture->cell = cell;
        // The captured copy is the strong reference that keeps the cell alive after this call;
        // with a weak one the cell would be destroyed on return.
        host.addEventListener(Event::TouchEvent,
                              [cell](const TouchRecord& record) { cell->onGridTouch(record); });
        if (!dynamic_cast<Control*>(&host)) host.touchEnabled = host.touchParent = true;
    }
    // Tips add up: a later bind() with the default Tips::No does not switch them off.
    cell->hasTips_ |= tips == Tips::Yes;
    return *cell;
}

ControlPtr CommonGrid::create() {
    return make<StandaloneCell>();
}

void CommonGrid::setCoinIcon(DisplayObject& picture, std::string_view name) {
    if (auto* sprite = dynamic_cast<SpriteNode*>(&picture.node())) setCoinIcon(*sprite, name);
}

void CommonGrid::setCoinIcon(SpriteNode& picture, std::string_view name) {
    if (std::ranges::count(CoinType, name) == 0) return;
    const auto texture = engine::TextureCache::getInstance().addImage(iconPath("coin/", name));
    if (!texture) return;
    // Read before the texture changes and put back afterwards, so a picture laid out at 40 by 40
    // stays so whatever the file measures. One that has no size yet is left with what setTexture()
    // gives it.
    const Size size = picture.getContentSize();
    picture.setTexture(texture);
    if (size != Size{}) picture.setContentSize(size);
}

// A touch that begins shows the tip, moves leave it alone, and whatever else arrives hides it.
void CommonGrid::onGridTouch(const TouchRecord& record) {
    if (!hasTips_ || record.etype == Event::Touch_moved) return;
    if (record.etype != Event::Touch_began) return ItemTips::hide();

    const auto parent = host_.node().getParent();
    if (!parent) return;
    const auto& root = Stage::getInstance().currentScene().getUI();
    // The host's position counts in its parent's space, while the tip is placed in the space of
    // the scene's UI root, so it goes through world space. With a parent that coincides with the
    // root, a host at (100, 200) and 90 high puts the tip at (100, 290).
    const Vec2 corner = root.node().convertToNodeSpace(parent->convertToWorldSpace(host_.getPosition()));
    ItemTips::show(*this, corner + Vec2{0, host_.getContentSize().height});
}

void CommonGrid::setIcon(std::string_view iconId) {
    if (iconId.empty()) return icon_->setVisible(false);
    showPicture(iconPath("", iconId));
}

void CommonGrid::setBodyIcon(int bodyId, float scale) {
    if (!BodyConfig::find(bodyId)) return icon_->setVisible(false);
    showCentered(iconPath("master/", bodyId), scale);
}

// A missing or unknown id hides the host as well as the picture and leaves id_, size_ and scale_
// as they were. The next known id shows the host again.
void CommonGrid::setItemIcon(std::optional<int> id, float size) {
    const auto* item = id ? ItemConfig::find(*id) : nullptr;
    host_.setVisible(item != nullptr);
    if (!item) return icon_->setVisible(false);

    const auto hero = item->portrait();
    // size_ must be set before setItemColor() below, which scales the frame by it.
    id_ = id;
    size_ = size;
    scale_ =
        showAtWidth(hero.empty() ? iconPath("item/", item->descIcon) : heroPath(Portrait::Small, hero), size);
    showFragmentBorder(BagLogic::isFragItem(item->id));
    setItemColor(item->color);
}

// Leaves id_ and size_ alone, so getId() still answers what was shown before.
void CommonGrid::setItemIconBySize(int id, float size) {
    const auto* item = ItemConfig::find(id);
    if (!item) return icon_->setVisible(false);
    scale_ = showAtWidth(iconPath("item/", item->descIcon), size);
    showFragmentBorder(false);
}

void CommonGrid::setStrengthIcon(int id) {
    const auto type = StrengthLabel::id2type(id);
    if (!type.empty()) showCentered(iconPath("strength/", type), 40.f / 120);
}

// The portrait goes into the main picture and the frame into a layer over it. Sizes other than
// Small return before the frame is touched, so `quality` has no effect on them.
void CommonGrid::setHeroIcon(std::string_view heroName, Portrait size, float scale, int quality) {
    if (heroName.empty()) return icon_->setVisible(false);
    showCentered(heroPath(size, heroName), scale);
    if (size != Portrait::Small) return;
    if (quality == 0) return removeLayer(Layer::Grid);
    setLayer(Layer::Grid, framePath(size, quality), scale);
}

// Uses layers alone and leaves the main picture as it is. Both layers go first, so an empty name
// clears them. The frame is added after the hero and therefore lies over it.
void CommonGrid::setHeroIcon2(std::string_view heroName, Portrait size, int quality, float scale) {
    removeLayer(Layer::Grid);
    removeLayer(Layer::Hero);
    if (heroName.empty()) return;
    setLayer(Layer::Hero, heroPath(size, heroName), scale);
    if (quality != 0) setLayer(Layer::Grid, framePath(size, quality));
}

// The order of the calls is the order of drawing: frame, background, then the hero on top. For
// Small no background is set.
void CommonGrid::setHeroIconWithBG(std::string_view heroName, Portrait size, float scale, std::string_view bg,
                                   int quality) {
    if (heroName.empty()) return;
    if (bg.empty()) {
        const auto* own = rowWith(HERO_BG, &HeroBackground::hero, heroName);
        bg = own ? own->bg : "bg1";
    }
    setLayer(Layer::Grid, framePath(size, quality));
    if (size != Portrait::Small) setLayer(Layer::HeroBg, heroPath(size, bg));
    auto* hero = setLayer(Layer::Hero, heroPath(size, heroName), scale);
    // In a cell of 90 by 90 the centre is (45, 45), so a medium hero lands at (48, 53).
    if (hero && size == Portrait::Medium) hero->setPosition(center() + kMediumHeroOffset);
}

void CommonGrid::setMonsterIcon(int monsterId, Portrait size, float scale) {
    if (const auto* monster = MonsterConfig::find(monsterId)) setHeroIcon(monster->name, size, scale);
}

void CommonGrid::setSkillIcon(int skillId, std::optional<float> scale) {
    const auto* skill = SkillConfig::find(skillId);
    // An unknown skill passes an empty name, on which showSkill() hides the picture but still
    // records the id.
    showSkill(skillId, skill ? skill->icon : "", SkillIconSize, scale);
}

void CommonGrid::setSkillGroupIcon(int groupId, float size, std::optional<float> scale) {
    const auto* group = SkillGroupConfig::find(groupId);
    showSkill(groupId, group ? group->icon : "", size, scale);
}

void CommonGrid::setChapterIcon(std::string_view name) {
    if (!ChapterDefine::findDifficulty(name)) return icon_->setVisible(false);
    showCentered(fmt::format("res/chapter/difficultyicon{}.png", name), 64.f / 82);
}

// The frame follows the item's width: at 72 it is scaled by 72 / 90 = 0.8, at 45 by 0.5.
void CommonGrid::setItemColor(int color) {
    setLayer(Layer::Grid, framePath(Portrait::Small, color), size_ / kFrameWidth);
}

void CommonGrid::setItemNum(int num) {
    // The label is made at the first call, and its inset is fixed then: a picture scaled by 0.6
    // gives 6 * 0.6 = 3.6 from the right and bottom edges. Later calls change the text but not the
    // place.
    if (!num_) {
        const float inset = kCountInset * scale_;
        num_ = make<Label>(labelSkin("num", "", 16));
        num_->enableStroke({59, 36, 64}, 2 * Label::fontScale);
        num_->setAnchorPoint(1, 0);
        num_->setPosition(host_.getContentSize().width - inset, inset);
        host_.node().addChild(num_->sharedNode(), kCountZ);
    }
    // 0 or less blanks the text, yet getNum() still answers the number given.
    num_->setString(num > 0 ? std::to_string(num) : "");
    numId_ = num;
}

void CommonGrid::clearItemMarks() {
    // Without this test, clearing a cell that has no count would create an empty label.
    if (num_) setItemNum(0);
    removeLayer(Layer::Grid);
    showFragmentBorder(false);
}

void CommonGrid::addLockIcon() {
    addCentered(iconPath("", "lock"));
}

void CommonGrid::setGridEffect(int effectId) {
    if (!host_.alive()) return;
    // The effect owns the file, because a host that is a mere picture cannot.
    struct Effect : engine::ArmatureNode {
        explicit Effect(FileOwners::Lease lease) : ArmatureNode("gridEffect"), file(std::move(lease)) {}
        FileOwners::Lease file;
    };
    // The lease moves into the effect node, so the file stays owned for as long as that node
    // lives, even after this call has returned.
    const auto effect =
        std::make_shared<Effect>(FileOwners::getInstance().ownArmature(kEffectFile, host_.name));
    effect->setPosition(center());
    effect->play(std::to_string(effectId));
    host_.node().addChild(effect, kEffectZ);
}

// In a cell from create() the picture is the host's own node, so this moves the whole cell. Since
// most icon setters end here, place such a cell after choosing its icon.
void CommonGrid::setIconCenter(std::optional<Size> size) {
    icon_->setAnchorPoint({0.5f, 0.5f});
    icon_->setPosition(size ? middleOf(*size) : center());
}

void CommonGrid::setOpacity(std::uint8_t opacity) {
    host_.setOpacity(opacity);
    icon_->setOpacity(opacity);
}

void CommonGrid::setAnchorPoint(float x, float y) {
    host_.setAnchorPoint(x, y);
    icon_->setAnchorPoint({x, y});
}

void CommonGrid::setPosition(float x, float y) {
    host_.setPosition(x, y);
    icon_->setPosition({x, y});
}

void CommonGrid::shader(const Shader::Effect& effect) {
    host_.node().setEffect(effect);
    setShader(effect);
}

Vec2 CommonGrid::center() const {
    return middleOf(host_.getContentSize());
}

// Answers null for a host that is no longer alive, which callers treat like a file that cannot be
// read. A Control host is also told the path of each texture that loads.
engine::TexturePtr CommonGrid::load(const std::string& path) {
    if (!host_.alive()) return nullptr;
    auto texture = engine::TextureCache::getInstance().addImage(path);
    if (auto* owner = dynamic_cast<Control*>(&host_); owner && texture) owner->addTexture(path);
    return texture;
}

// After a failure the old texture stays on the node, merely hidden, so its size must not be used
// for scaling.
bool CommonGrid::showPicture(const std::string& path) {
    const auto texture = load(path);
    icon_->setVisible(texture != nullptr);
    if (texture) icon_->setTexture(texture);
    return texture != nullptr;
}

void CommonGrid::showCentered(const std::string& path, float scale) {
    showPicture(path);
    icon_->setScale(scale);
    setIconCenter();
}

float CommonGrid::showAtWidth(const std::string& path, float width) {
    // The size is read after showPicture() has put in the new texture. A picture 120 wide shown at
    // 72 gets 72 / 120 = 0.6; a failed load gives 1, so no stale width is divided by.
    const float scale = showPicture(path) ? width / icon_->getContentSize().width : 1;
    icon_->setScale(scale);
    setIconCenter();
    return scale;
}

void CommonGrid::showSkill(int id, std::string_view iconName, float width, std::optional<float> scale) {
    id_ = id;
    if (iconName.empty()) return icon_->setVisible(false);
    showAtWidth(iconPath("skill/", iconName), width);
    // A given scale replaces the one fitted to `width`. scale_ is not updated here, since it
    // belongs to item pictures.
    if (scale) icon_->setScale(*scale);
}

// The border is loaded when it is first wanted and from then on only shown or hidden. As a child
// of the picture it is scaled and hidden along with it, hence its position in the picture's
// unscaled size.
void CommonGrid::showFragmentBorder(bool shown) {
    if (shown && !border_) {
        const auto texture = load(iconPath("item/120/", "frag"));
        if (!texture) return;
        border_ = std::make_shared<SpriteNode>(engine::SpriteFrame::whole(texture));
        border_->setPosition(middleOf(icon_->getContentSize()));
        icon_->addChild(border_);
    }
    if (border_) border_->setVisible(shown);
}

CommonGrid::SpritePtr CommonGrid::addCentered(const std::string& path, float scale) {
    const auto texture = load(path);
    if (!texture) return nullptr;
    auto sprite = std::make_shared<SpriteNode>(engine::SpriteFrame::whole(texture));
    sprite->setScale(scale);
    sprite->setPosition(center());
    host_.node().addChild(sprite);
    return sprite;
}

// The new sprite is loaded before the old one is taken off, which is what keeps the old layer
// after a failed load. It is added last, so replacing a layer also brings it in front of the
// others.
SpriteNode* CommonGrid::setLayer(Layer which, const std::string& path, float scale) {
    const auto sprite = addCentered(path, scale);
    if (!sprite) return nullptr;
    removeLayer(which);
    layers_[static_cast<std::size_t>(which)] = sprite;
    return sprite.get();
}

void CommonGrid::removeLayer(Layer which) {
    // The slot is emptied in the same step, so layer() answers null afterwards, and removing an
    // empty layer does nothing.
    if (const auto old = std::exchange(layers_[static_cast<std::size_t>(which)], nullptr))
        old->removeFromParent();
}

}  // namespace moonharbor::legacy
