/*
 * Checks the look as data: how picture names lead to files, how a look travels as a wire message
 * and as JSON, and how it is flattened into layers to draw. Most tests start from a default or
 * random look, change single slots and compare the result. The layer tests go through layersOf,
 * where mirroring, tinting and covering come together.
 */
#include <gmock/gmock.h>

#include "config/FaceItemConfig.h"
#include "config/FaceLayers.h"
#include "config/FaceLooks.h"
#include "modules/face/LookCodec.h"
#include "modules/face/LookJson.h"

namespace moonharbor {
namespace {

using enum FacePart;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Filters the finished layers, so the order and the effects of other parts, such as covering, are
// kept.
std::vector<FaceLayer> layersOfPart(const FaceLook& look, FacePart part) {
    auto layers = layersOf(look);
    std::erase_if(layers, [part](const FaceLayer& layer) { return layer.part != part; });
    return layers;
}

TEST(FaceLook, NamesLeadToFilesInsideThePartsFolderOnly) {
    EXPECT_EQ(partOfPicture("F.Hair_40"), FHair);
    EXPECT_EQ(partOfPicture("FHair"), std::nullopt);
    EXPECT_EQ(pictureFile(FHair, "F.Hair_40"), "res/face/diy/F.Hair/F.Hair_40.png");

    using namespace std::string_view_literals;
    // The sv suffix keeps the zero byte and the x after it. As a plain C string the last name
    // would end at Eye_1.png and the case would not be tested.
    for (const auto name : {""sv, "../Hat/Hat_1"sv, "/etc/passwd"sv, "a\\b"sv, ".."sv, "Eye_1.png\0x"sv}) {
        EXPECT_EQ(pictureFile(Eye, name), std::nullopt) << name;
    }
}

TEST(FaceLook, PositionsThatSpellNoFiniteNumberAreZero) {
    EXPECT_FLOAT_EQ(toNum("-71.2857"), -71.2857f);
    // A number followed by other text counts as no number, so 12px gives 0 and not 12. The last
    // text is too large for a float and must not become infinity.
    for (const char* text : {"", "left", "12px", "1,5", "nan", "inf", "1e999"}) {
        EXPECT_EQ(toNum(text), 0) << text;
    }
    EXPECT_EQ(positionText(-105.476f), "-105.476");
}

TEST(FaceLook, SurvivesTheWireAndTheDeviceWithAbsentColoursAndPlacesStillAbsent) {
    FaceLook look = randomLook(7);
    // -99.125 has an exact binary form, so the trip through text can be compared with ==.
    look[Eye].x = -99.125f;
    look[Nose].y.reset();
    look.takeOff(FHair);
    // Makes sure that the sample holds both a colour of 0 and a missing colour. The round trips
    // must keep these two apart.
    ASSERT_EQ(look[Face].co, 0);
    ASSERT_EQ(look[Eye].co, std::nullopt);

    EXPECT_EQ(fromWire(toWire(look)), look);
    EXPECT_EQ(lookFromJson(lookToJson(look)), look);
    // An empty array in place of a slot is accepted and does not spoil the eye beside it, whereas
    // the texts in the loop below are refused as a whole.
    EXPECT_EQ(lookFromJson(R"({"Eye": {"n": "Eye_1", "x": -3.5}, "Hat": []})").value()[Eye].x, -3.5f);
    EXPECT_EQ(toWire(look).Nose.y, "");
    for (const char* text : {"", "{\"Eye\":", "[1]", "7", "{}", R"({"Eye": {"n": 4}})"}) {
        EXPECT_EQ(lookFromJson(text), std::nullopt) << text;
    }
}

TEST(FaceLook, IsLayeredBottomFirstWithOneSidedPartsMirrored) {
    const FaceLook look = defaultLook(FaceSex::Male);
    // Sorted by falling part value, so the parts with the greatest values are drawn first and lie
    // at the bottom.
    EXPECT_TRUE(std::ranges::is_sorted(layersOf(look), std::greater{}, &FaceLayer::part));

    // One stored eye yields two layers at opposite x, of which the second is mirrored.
    const auto eyes = layersOfPart(look, Eye);
    ASSERT_EQ(eyes.size(), 2u);
    EXPECT_EQ(eyes[1].x, -eyes[0].x);
    EXPECT_TRUE(eyes[1].mirrored && !eyes[0].mirrored);
}

TEST(FaceLook, TintsOnlyWithTheFlagAndAColour) {
    const auto tintOf = [](std::optional<int> co, bool cc) {
        FaceLook look;
        look[Bg] = {"Bg_1", 0, 0, co, cc};
        return layersOf(look).at(0).tint;
    };
    // Red sits in the lowest byte: 255 + 204 * 256 = 52479. A stored 0 means no tint even with the
    // flag set, which is why black needs a number of its own.
    EXPECT_EQ(tintOf(52479, true), (Rgb{255, 204, 0}));
    EXPECT_EQ(tintOf(52479, false), Rgb{});
    EXPECT_EQ(tintOf(0, true), Rgb{});
    EXPECT_EQ(tintOf(std::nullopt, true), Rgb{});
    EXPECT_EQ(tintOf(kStoredBlack, true), (Rgb{0, 0, 0}));
}

TEST(FaceLook, ExpressionsAndPresetsCoverTheOwnParts) {
    FaceLook look = defaultLook(FaceSex::Female);
    look.wear(Expression, "Expression_1");
    for (const FacePart part : kFacialFeatures) {
        EXPECT_THAT(layersOfPart(look, part), IsEmpty()) << partKey(part);
    }

    // A preset that is not in the tables covers nothing, so the expression stays in view.
    // Character_1 is known and hides it.
    look[Character].n = "Character_404";
    EXPECT_EQ(layersOfPart(look, Expression).size(), 1u);

    look[Character].n = "Character_1";
    EXPECT_THAT(layersOfPart(look, Expression), IsEmpty());
    EXPECT_THAT(layersOfPart(look, Clothes),
                ElementsAre(::testing::Field(&FaceLayer::file, "res/face/diy/Clothes/Clothes_532.png")));
    // The preset brings its own hair colour, while the skin parts fall back to the first skin.
    EXPECT_EQ(layersOfPart(look, BHair).at(0).tint, (Rgb{51, 51, 51}));
    EXPECT_EQ(layersOfPart(look, Pose).at(0).tint, kFirstSkin);
}

TEST(FaceLook, APictureOutsideTheTablesGetsItsPartsFallbacks) {
    // The numbers in a name need not be known: an unlisted picture gets a place and flags by its
    // part, so front hair can be dyed and clothes cannot.
    const FaceRes hair = findRes(FHair, "F.Hair_900");
    EXPECT_EQ(std::tuple(hair.x, hair.y, hair.cm), std::tuple(1.f, -10.f, true));
    EXPECT_FALSE(findRes(Clothes, "Clothes_900").cc);
    EXPECT_EQ(findRes(FOrnament, "F.Ornament_900").rh, 320);
    EXPECT_TRUE(findRes(Body, "Body_900").cc);
}

}  // namespace
}  // namespace moonharbor
