/*
 * Draws avatars from their looks and checks the result by pixels, by draw calls and by the tables
 * behind them. A look is stored under an id in the face data, and the avatar control is then
 * created with that id and a frame to fit into. A dark backdrop lies behind everything, so a pixel
 * in its colour means that nothing was drawn there. The table tests come first because the drawing
 * relies on pictures and colours being present.
 */
#include <set>

#include "config/FaceItemConfig.h"
#include "config/FaceLooks.h"
#include "core/base/Sprite.h"
#include "core/utils/Widgets.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteNode.h"
#include "modules/face/Face.h"
#include "modules/face/FaceAssetCheck.h"
#include "modules/face/FaceCatalogue.h"
#include "modules/face/FaceDefine.h"
#include "modules/face/ui/FaceShowUI.h"
#include "modules/face/ui/PlayerFaceUI.h"
#include "support/ui/UiTest.h"

namespace moonharbor::test {
namespace {

using ::testing::IsEmpty;

constexpr Color kNight = Color::fromHex(0x1f1b4d);

class AvatarDrawingTest : public UiTest {
protected:
    AvatarDrawingTest() {
        scene().node().addChild(std::make_shared<engine::ColorNode>(kNight, Size{1080, 1920}));
    }

    // The look is stored before the avatar is made, since the avatar gets only the id. The number
    // of looks so far serves as id; no test removes a look, so each is new: "0", "1" and so on.
    PlayerFaceUI& show(const FaceLook& look, Rect area) {
        const std::string id = std::to_string(face.playerFaceDataList.size());
        face.playerFaceDataList[id] = look;
        auto& frame = scene().addChild(Common::createControl(id, area.width, area.height));
        frame.setPosition(area.origin());
        return frame.addChild(make<PlayerFaceUI>(id, frame));
    }

    /// Shows the look cut to a disc, as on a seat.
    void showOnSeat(const FaceLook& look, Rect area) {
        PlayerFaceUI& avatar = show(look, area);
        Control& frame = *avatar.getParent();
        const auto disc = std::make_shared<engine::SpriteNode>(frameNamed("Face_moveBg"));
        disc->setAnchorPoint({0, 0});
        // The stencil is stretched to the seat's area, so the disc matches the avatar whatever
        // size its picture has.
        disc->setContentSize(area.size());
        const auto clip = std::make_shared<engine::ClippingNode>(disc);
        // Moves the avatar's node out of the frame and under the clip, which shares ownership of
        // it from here on. Only what falls inside the disc is then drawn.
        clip->addChild(frame.takeChild(avatar)->sharedNode());
        frame.node().addChild(clip);
    }

    Face face;
};

TEST_F(AvatarDrawingTest, TheWardrobeIsComplete) {
    EXPECT_THAT(findWardrobeFaults(), IsEmpty());

    for (const FacePartAttributes& row : FaceItemConfig::parts()) {
        using enum FacePart;
        // Hair at the front, eyes, mouths and clothes need at least 12 entries, the remaining
        // parts 5.
        EXPECT_GE(row.b.size(), isInTable(row.part, std::array{FHair, Eye, Mouth, Clothes}) ? 12u : 5u)
            << partKey(row.part);
    }
    std::set<int> ids;
    for (const FaceItem& item : FaceConfig::items()) {
        // insert() reports false for an id that is already there, so a duplicate fails with its
        // number.
        EXPECT_TRUE(ids.insert(item.id).second) << item.id;
        EXPECT_EQ(partOfPicture(item.pic), item.part()) << item.pic;
    }
    for (const PaletteColor& colour : builtInPalette()) {
        EXPECT_NE(dyeRowOf(colour), nullptr) << colour.id;
    }
    EXPECT_THAT(describeDye(1023013), ::testing::ElementsAre("1023013: category 5, colour 255 136 181",
                                                             "1023013: Discolour_13, coin 1, price 200"));
}

TEST_F(AvatarDrawingTest, NewPlayersWearNothingThatHasAPrice) {
    for (const FaceSex sex : {FaceSex::Male, FaceSex::Female}) {
        const FaceLook look = defaultLook(sex);
        for (const FacePart part : FaceDefine::categoryX) {
            const FaceItem* row = FaceConfig::findByPicture(look[part].n);
            // A picture without a row in the table passes; only a row that carries a price counts
            // against the default look.
            EXPECT_FALSE(row && row->isPriced()) << look[part].n;
            for (const PaletteColor& colour : FaceCatalogue(sex).colorsOf(part, builtInPalette())) {
                // Colours are matched by value, and the price is looked up only for the one being
                // worn. The pointer is used unchecked, which relies on each built-in colour having
                // a dye row, as the test above requires.
                EXPECT_FALSE(colour.rgb == look.colorOf(part) && dyeRowOf(colour)->isPriced()) << colour.id;
            }
        }
    }
}

TEST_F(AvatarDrawingTest, FortyEightRandomLooksCostAtMostFourDrawCallsEach) {
    engine::Director::getInstance().setFrameSize({1080, 1920});
    // Loaded before the first seat, because the disc is cut with a frame from this sheet.
    scene().addSpriteFrames("res/face/Face.plist");
    // The cost of the bare scene is taken first and subtracted at the end, so only the avatars are
    // measured.
    const int emptyFrame = capture().stats.drawCalls;
    // Six columns and eight rows fill the screen. For i = 7 that is column 1, row 1, at (184,
    // 276); i / 6 is meant to be a whole-number division.
    for (int i = 0; i < 48; ++i) {
        showOnSeat(randomLook(i),
                   {4 + 180.f * static_cast<float>(i % 6), 40 + 236.f * static_cast<float>(i / 6), 172, 172});
    }
    saveScreen("Avatars");
    // The limit applies to the sum, 192 calls, so one look may take more than four if others take
    // fewer.
    EXPECT_LE(capture().stats.drawCalls - emptyFrame, 48 * 4);
}

TEST_F(AvatarDrawingTest, TheCanvasFitsItsContainerAndTheBackgroundCoversIt) {
    FaceLook look = defaultLook(FaceSex::Male);
    look.dye(FacePart::Bg, {255, 0, 0});
    const PlayerFaceUI& avatar = show(look, {100, 100, 300, 400});

    // The shorter side decides the scale: 300 / 640 = 0.46875. The full canvas is then 300 by 300
    // inside a frame of 300 by 400.
    EXPECT_FLOAT_EQ(avatar.faceNode().getScale().x, 0.46875f);
    const Screenshot screen = capture();
    // This point is 5 units in from the frame's top left corner, above the square canvas, so only
    // a background that covers the whole frame can colour it.
    EXPECT_TRUE(isNear(screen.at({105, 495}), {232, 0, 0}));
    // The probe lies 60 canvas units below the middle of the frame, scaled to about 28. The tests
    // below use the same spot at their own scales.
    EXPECT_TRUE(isNear(screen.at({250, 300 - 60 * 0.46875f}), {255, 240, 224}, 6));
}

TEST_F(AvatarDrawingTest, AHostileOrUnknownLookDrawsWhatItCan) {
    FaceLook look = defaultLook(FaceSex::Male);
    // Mixes a picture name that points into another part's folder, two names that do not exist and
    // an offset close to the largest float. None of them may keep the remaining parts from being
    // drawn.
    look[FacePart::Hat] = {"../Bg/Bg_1", 0, 0, 255, true};
    look[FacePart::Pose].n = "Pose_404";
    look[FacePart::Character].n = "Character_404";
    look[FacePart::Ear].x = 3e38f;
    show(look, {0, 0, 640, 640});
    // At full scale the probe is 320 - 60 = 260, and it has the same colour as on an intact look,
    // although the named character does not exist.
    EXPECT_TRUE(isNear(capture().at({320, 260}), {255, 240, 224}, 6));

    auto& frame = scene().addChild(Common::createControl("stranger", 400, 400));
    frame.setPosition(0, 1000);
    // No look is stored under this id, so the middle of the frame must still show the backdrop.
    frame.addChild(make<PlayerFaceUI>("nobody", frame));
    EXPECT_TRUE(isNear(capture().at({200, 1200}), kNight));
}

TEST_F(AvatarDrawingTest, TheOwnAvatarIsCutToItsIconAndReplacesTheOneBefore) {
    auto& panel = open<Control>(skin(R"({"name": "panel", "width": 180, "height": 180, "children": [
        {"name": "icon", "type": "Image", "width": 180, "height": 180, "states": [{"source": "Face_moveBg"}]}]})"),
                                Sheets{"res/face/Face.plist"});
    const auto& icon = panel.child<DisplayObject>("icon");
    // Without data for the player's own face there is nothing to show, and the result is null.
    EXPECT_EQ(FaceShowUI::show(icon), nullptr);

    face.myFaceData = defaultLook(FaceSex::Female);
    FaceShowUI::show(icon);
    (*face.myFaceData)[FacePart::Character].n = "Character_1";
    FaceShowUI::show(icon);

    // One child is the icon and the other the avatar; a third would mean that the second show()
    // had kept the first avatar.
    EXPECT_EQ(panel.node().getChildren().size(), 2u);
    EXPECT_EQ((*face.myFaceData)[FacePart::BHair].co, 3355443);
    const Screenshot screen = capture();
    // 84 units from the centre both ways is about 119, outside a disc with a radius of 90, so the
    // corner stays dark.
    EXPECT_TRUE(isNear(screen.at({6, 174}), kNight));
    // The usual probe at this size: 60 * 180 / 640 is about 17, and 90 - 17 = 73.
    EXPECT_TRUE(isNear(screen.at({90, 73}), {255, 240, 224}, 6));
}

}  // namespace
}  // namespace moonharbor::test
