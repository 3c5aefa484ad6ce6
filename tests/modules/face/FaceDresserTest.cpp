/*
 * Drives the dresser, which turns taps, dyes and drags into changes of a look and a cart, without
 * any scene or server. The fixture owns the look, cart and palette and hands them to the dresser;
 * tests act through the dresser and then read the fixture's own objects. A checkout is imitated in
 * two steps: keepOnly drops the unticked entries, then payAndSave confirms the cart and makes the
 * current look the saved one. The last test runs these steps at random and checks that nothing in
 * view is left to be paid for.
 */
#include <random>

#include <gmock/gmock.h>

#include "config/FaceLooks.h"
#include "modules/face/FaceCatalogue.h"
#include "modules/face/FaceDefine.h"
#include "modules/face/FaceDresser.h"

namespace moonharbor {
namespace {

using enum FacePart;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using Axis = FaceDresser::Axis;

constexpr int kPinkHair = 1023013;
constexpr int kPinkBrows = 1023033;

// Members are built in declaration order, so saved must come before look, which copies it, and the
// dresser must come last because it is constructed from the others.
class FaceDresserTest : public ::testing::Test {
protected:
    // Takes the part from the row itself, so a test names the picture alone. ASSERT_NE returns
    // from this helper, not from the test, which keeps the null row from being dereferenced.
    void tap(std::string_view picture) {
        const FaceItem* row = FaceConfig::findByPicture(picture);
        ASSERT_NE(row, nullptr) << picture;
        dresser.tap(row->part(), row);
    }

    // The id must be in the current palette, since the result of the search is dereferenced at
    // once. The colour's category decides which part is dyed.
    void dye(int id) {
        const PaletteColor colour = *std::ranges::find(palette, id, &PaletteColor::id);
        dresser.changeColorX(static_cast<FacePart>(colour.categoryID), colour);
    }

    static std::vector<std::string> namesOf(std::span<const CartEntry> entries) {
        std::vector<std::string> names;
        for (const CartEntry& entry : entries) {
            names.emplace_back(entry.item->pic);
        }
        return names;
    }

    std::vector<std::string> inCart() const { return namesOf(cart.entries()); }

    // Filters a copy of the cart, so the entries passed on keep their cart order and the cart
    // itself is changed by the dresser alone.
    void keepOnly(std::initializer_list<std::string_view> pictures) {
        auto ticked = cart.entries();
        std::erase_if(ticked, [&](const CartEntry& entry) { return !isInTable(entry.item->pic, pictures); });
        dresser.keepOnly(ticked, saved);
    }

    // Pays for what is in the cart at this moment. Something covered by a preset is not in the
    // cart, so it can end up in saved without having been paid for.
    void payAndSave() {
        cart.confirm(cart.purchaseOf(cart.entries()));
        saved = look;
    }

    // Asks the preview rather than the look, because a part can be worn and still be hidden from
    // view.
    bool isInPreview(FacePart part) const {
        return std::ranges::count(dresser.previewLayers(), part, &FaceLayer::part) > 0;
    }

    FaceLook saved = defaultLook(FaceSex::Female);
    FaceLook look = saved;
    FaceCart cart;
    std::vector<PaletteColor> palette{builtInPalette().begin(), builtInPalette().end()};
    FaceDresser dresser{look, cart, palette, FaceSex::Female};
};

TEST_F(FaceDresserTest, ASecondTapTakesOffOnlyWhatMayStayEmpty) {
    // The second hat replaces the first in the cart instead of joining it, as a part holds one
    // picture.
    tap("Hat_6");
    tap("Hat_7");
    EXPECT_THAT(inCart(), ElementsAre("Hat_7"));
    tap("Hat_7");
    EXPECT_TRUE(dresser.isTicked(Hat, nullptr));
    EXPECT_THAT(inCart(), IsEmpty());

    // An eye may not be taken off, so the second tap leaves both the look and the cart as they
    // were.
    tap("Eye_8");
    tap("Eye_8");
    EXPECT_EQ(look[Eye].n, "Eye_8");
    EXPECT_THAT(inCart(), ElementsAre("Eye_8"));
}

TEST_F(FaceDresserTest, FreeAndOwnedThingsStayOutOfTheCart) {
    // Hat_7 and the pink dye are left out because they are in the buy list, Glasses_1 and Mouth_11
    // although they are not.
    cart.setBuyList({FaceConfig::findByPicture("Hat_7")->id, kPinkHair});
    tap("Hat_7");
    tap("Glasses_1");
    tap("Mouth_11");
    dye(kPinkHair);
    EXPECT_THAT(inCart(), IsEmpty());
}

TEST_F(FaceDresserTest, CompanionsAndColoursFollowTheirPart) {
    // The skin is dyed before the other taps, so the loop below also proves that a newly chosen
    // Pose_3 or eye shadow takes over the tan already in use.
    dye(1023002);
    const int tan = getColorInt({228, 187, 130});
    tap("F.Hair_7");
    tap("Eye_105");
    tap("Pose_3");
    EXPECT_EQ(look[Shadow].n, "Shadow_7");
    EXPECT_EQ(look[EShadow].n, "E.Shadow_105");
    for (const FacePart part : kSkinParts) {
        EXPECT_EQ(look[part].co, tan) << partKey(part);
    }

    // Changing to Eye_4 clears the shadow's picture and place but keeps the tan, ready for the
    // next eye that brings a shadow.
    tap("Eye_4");
    EXPECT_EQ(look[EShadow], (FaceSlot{"", {}, {}, tan, true}));
    dye(kPinkHair);
    // Removing the front hair takes its shadow along, while the hair colour stays and is still
    // shared with the back hair.
    dresser.tap(FHair, nullptr);
    EXPECT_FALSE(look[Shadow].isWorn());
    EXPECT_EQ(look[FHair].co, getColorInt({255, 136, 181}));
    EXPECT_EQ(look[BHair].co, look[FHair].co);

    // The first skin colour is stored as 0, the value for an untinted picture, not as its own RGB
    // number.
    dye(1023001);
    EXPECT_EQ(look[Face].co, 0);
    EXPECT_EQ(look[Pose].co, 0);
}

TEST_F(FaceDresserTest, ADyeReplacesOnlyItsOwnPartsDyeEvenAcrossPalettes) {
    dye(kPinkHair);
    dye(kPinkBrows);
    EXPECT_THAT(inCart(), ElementsAre("Discolour_13", "Discolour_33"));

    // The pink hair dye is still in the cart but no longer in the palette. The new hair dye must
    // find and replace it all the same, and it joins the cart behind the brow dye.
    std::erase_if(palette, [](const PaletteColor& colour) { return colour.id == kPinkHair; });
    dye(1023014);
    EXPECT_THAT(inCart(), ElementsAre("Discolour_33", "Discolour_14"));
}

TEST_F(FaceDresserTest, ABlackBackgroundIsAColour) {
    dye(1023078);
    // Plain black would be 0, which already means no tint. Black is therefore stored as 16777216,
    // one above the largest 24-bit colour, and comes back as 0, 0, 0 in the preview.
    EXPECT_EQ(look[Bg].co, 16777216);
    EXPECT_EQ(dresser.previewLayers().front().tint, (Rgb{0, 0, 0}));
    EXPECT_THAT(inCart(), ElementsAre("Discolour_78"));
    dye(1023072);
    EXPECT_THAT(inCart(), IsEmpty());
}

TEST_F(FaceDresserTest, MovesStopAtTheRangeAndNeverSnapBack) {
    const FaceSlot eye = look[Eye];
    const FaceSlot shadow = look[EShadow];
    // Of the 30 asked for, 18 are carried out, and the eye shadow moves by the same 18 so that it
    // stays on the eye.
    dresser.moveX(Eye, Axis::X, 30);
    dresser.moveX(Eye, Axis::Y, -5);
    EXPECT_EQ(look[Eye].x, *eye.x + 18);
    EXPECT_EQ(look[EShadow].x, *shadow.x + 18);
    EXPECT_EQ(look[EShadow].y, *shadow.y - 5);

    // The nose moves up and down only, so a sideways move must leave its place as it was.
    const std::optional<float> noseX = look[Nose].x;
    dresser.moveX(Nose, Axis::X, 10);
    EXPECT_EQ(look[Nose].x, noseX);

    // A saved place may lie far out. Moving it by -10 gives 200 - 10 = 190, where clamping to the
    // range would make the picture jump.
    look[Nose].y = 200;
    dresser.moveX(Nose, Axis::Y, -10);
    EXPECT_EQ(look[Nose].y, 190);
}

TEST_F(FaceDresserTest, ToolsFollowThePictureAndVanishWhileItIsCovered) {
    using Tools = FaceDresser::Tools;
    EXPECT_EQ(dresser.toolsFor(EBrow), (Tools{true, true, true}));
    EXPECT_EQ(dresser.toolsFor(Nose), (Tools{false, false, true}));
    EXPECT_EQ(dresser.toolsFor(Hat), Tools{});
    // Whether clothes can be dyed depends on the picture worn: the default ones can, Clothes_13
    // cannot.
    EXPECT_TRUE(dresser.toolsFor(Clothes).changeColor);
    tap("Clothes_13");
    EXPECT_FALSE(dresser.toolsFor(Clothes).changeColor);
    // The expression covers the brows, so tools for them would change something that is not in
    // view.
    tap("Expression_1");
    EXPECT_EQ(dresser.toolsFor(EBrow), Tools{});
}

TEST_F(FaceDresserTest, AHideListActsOnThePreviewOnly) {
    // The bubble is put on directly in the look, so the hat's hide list is the one thing that can
    // remove it from the preview. Hat_1 has no such effect and brings it back.
    look.wear(Bubble, "Bubble_1");
    tap("Hat_220");
    EXPECT_FALSE(isInPreview(Bubble));
    EXPECT_TRUE(look[Bubble].isWorn());
    tap("Hat_1");
    EXPECT_TRUE(isInPreview(Bubble));
}

TEST_F(FaceDresserTest, AnExpressionTakesTheFeaturesOutOfTheCartUntilOneIsTapped) {
    // The eye and the brow dye leave the cart while the expression covers them. Tapping a mouth
    // takes the expression off, which uncovers them and puts both back, in no promised order.
    tap("Eye_8");
    dye(kPinkBrows);
    tap("Expression_2");
    EXPECT_THAT(inCart(), ElementsAre("Expression_2"));
    tap("Mouth_2");
    EXPECT_FALSE(look[Expression].isWorn());
    EXPECT_THAT(inCart(), UnorderedElementsAre("Eye_8", "Discolour_33"));
}

TEST_F(FaceDresserTest, APresetGivesWayToAPartThatItDefinesAndOtherEntriesStay) {
    // The preset pushes out the pink dye and the expression, which it covers, but not the glasses,
    // which it does not define. It also lends the back hair its own colour, 3355443, that is 51,
    // 51, 51.
    dye(kPinkHair);
    tap("Expression_2");
    tap("Character_1");
    tap("Glasses_3");
    EXPECT_THAT(inCart(), ElementsAre("Character_1", "Glasses_3"));
    EXPECT_EQ(look[BHair].co, 3355443);

    // The preset defines a hat, so choosing another one ends it. What it covered returns to the
    // cart, and the back hair takes the front hair's colour again.
    tap("Hat_1");
    EXPECT_FALSE(look[Character].isWorn());
    EXPECT_EQ(look[BHair].co, look[FHair].co);
    EXPECT_THAT(inCart(), UnorderedElementsAre("Glasses_3", "Discolour_13", "Expression_2"));
}

TEST_F(FaceDresserTest, ABlankCellUncoversNothingBeneathAPreset) {
    tap("Eye_8");
    tap("Expression_1");
    tap("Character_1");
    // Taking off a covered expression or nose must not end the preset. The two eye layers are the
    // preset's left and right eye; if Expression_1 showed through, there would be none.
    for (const FacePart part : {Expression, Nose}) {
        dresser.tap(part, nullptr);
        EXPECT_THAT(inCart(), ElementsAre("Character_1"));
        EXPECT_EQ(std::ranges::count(dresser.previewLayers(), Eye, &FaceLayer::part), 2);
    }
}

TEST_F(FaceDresserTest, APresetsPricedPartsComeFreeWithoutEnteringTheCart) {
    // Hat_220 is owned beforehand, so the free list names the preset's other four priced parts and
    // leaves it out.
    cart.setBuyList({FaceConfig::findByPicture("Hat_220")->id});
    tap("Character_1");
    const FacePurchase purchase = cart.purchaseOf(cart.entries());
    EXPECT_THAT(namesOf(purchase.freeList),
                UnorderedElementsAre("Eye_199", "Mouth_183", "F.Hair_40", "Clothes_532"));
    EXPECT_THAT(inCart(), ElementsAre("Character_1"));

    // Confirming makes the free parts owned too, so Eye_199 can be worn alone afterwards without
    // entering the cart.
    cart.confirm(purchase);
    tap("Eye_199");
    EXPECT_THAT(inCart(), IsEmpty());
}

TEST_F(FaceDresserTest, UntickedEntriesGoBackToTheSavedLookHoweverOftenPayIsTapped) {
    tap("Hat_7");
    // Taken while the hat is the one change, so it is what the look must return to once the other
    // entries are dropped.
    const FaceLook expected = look;
    tap("Eye_199");
    tap("F.Hair_40");
    tap("Glasses_3");
    dye(1023004);
    dye(kPinkHair);
    // The second round starts from the result of the first and must change nothing more. The layer
    // count catches a part that is worn but missing from the list of slots compared below.
    for (int pay = 0; pay < 2; ++pay) {
        keepOnly({"Hat_7"});
        EXPECT_EQ(layersOf(look).size(), layersOf(expected).size());
        for (const FacePart part : {Hat, Eye, EShadow, FHair, Shadow, BHair, Face, Pose, Glasses}) {
            EXPECT_EQ(look[part], expected[part]) << partKey(part);
        }
        EXPECT_THAT(inCart(), ElementsAre("Hat_7"));
    }
}

TEST_F(FaceDresserTest, AnEntryTickedAgainAfterARefusalIsWornAgain) {
    tap("Hat_7");
    tap("Glasses_3");
    dye(kPinkHair);
    // The entries are kept from before the first refusal. The second keepOnly thus gets glasses
    // and a dye that are no longer in the cart and has to put them back on.
    const auto everything = cart.entries();
    const FaceLook dressed = look;
    keepOnly({"Hat_7"});
    dresser.keepOnly(everything, saved);
    EXPECT_EQ(look, dressed);
    EXPECT_EQ(cart.entries(), everything);
}

TEST_F(FaceDresserTest, WhatAnUntickedPresetUncoversIsGivenUpToo) {
    // The clothes are covered by the preset and so are not offered at the checkout. Dropping the
    // preset would uncover them unpaid, so they return to the saved ones as well.
    tap("Clothes_13");
    tap("Character_1");
    tap("Glasses_3");
    keepOnly({"Glasses_3"});
    EXPECT_FALSE(look[Character].isWorn());
    EXPECT_EQ(look[Clothes], saved[Clothes]);
    EXPECT_THAT(inCart(), ElementsAre("Glasses_3"));
}

TEST_F(FaceDresserTest, SomethingSavedUnpaidBeneathAPresetIsNeverPutBack) {
    // The payment covers the preset, not the clothes beneath it, yet the saved look holds both.
    tap("Clothes_13");
    tap("Character_1");
    payAndSave();

    // The hat ends the preset and uncovers the unpaid clothes. The saved look has the same
    // clothes, so going back to it would not help, and the default ones are worn instead.
    tap("Hat_7");
    keepOnly({"Hat_7"});
    EXPECT_EQ(look[Clothes].n, defaultLook(FaceSex::Female)[Clothes].n);
}

TEST_F(FaceDresserTest, TheSavedPresetIsNotPutBackOverATickedEntry) {
    tap("Character_1");
    payAndSave();

    // The hat ended the saved Character_1. Restoring that preset in place of the refused
    // Character_6 would cover the hat that is being paid for, so no preset is worn.
    tap("Hat_7");
    tap("Character_6");
    keepOnly({"Hat_7"});
    EXPECT_FALSE(look[Character].isWorn());
    EXPECT_THAT(inCart(), ElementsAre("Hat_7"));
}

TEST_F(FaceDresserTest, NoSequenceOfTapsAndTicksLeavesAnythingUnpaidInView) {
    const FaceCatalogue catalogue(FaceSex::Female);
    // The fixed seed gives the same sequence on each run, so a failure can be repeated from its
    // visit number.
    std::mt19937 random(11);
    const auto pick = [&random](const auto& items) { return items[random() % items.size()]; };

    for (int visit = 0; visit < 500; ++visit) {
        // Five visits build on one another, which lets leftovers of earlier saves pile up. Then
        // the cart and look are assigned anew in place, so the dresser goes on working with the
        // same objects.
        if (visit % 5 == 0) {
            cart = {};
            look = saved = defaultLook(FaceSex::Female);
        }
        for (int step = 0; step < 15; ++step) {
            // Steps 4, 9 and 14 choose a preset, so it often covers earlier choices and is often
            // ended by later ones. The cell picked may be the blank one, which is a null row.
            const FacePart part = step % 5 == 4 ? Character : pick(FaceDefine::categoryX);
            dresser.tap(part, pick(catalogue.category(part).data));
            if (dresser.toolsFor(part).changeColor)
                dresser.changeColorX(part, pick(catalogue.colorsOf(part, palette)));
        }
        auto ticked = cart.entries();
        // About half of the entries are unticked. The cart must then hold exactly the ticked ones,
        // in the same order.
        std::erase_if(ticked, [&random](const CartEntry&) { return random() % 2 == 0; });
        dresser.keepOnly(ticked, saved);
        ASSERT_EQ(inCart(), namesOf(ticked)) << "visit " << visit;
        payAndSave();

        // Looks at what is in view after saving. Layers of a preset are skipped since their parts
        // come with it; for the others neither the picture nor a dye of the same tint may still
        // need payment.
        for (const FaceLayer& layer : layersOf(look)) {
            if (layer.ofPreset) continue;
            const FaceItem* row = FaceConfig::findByPicture(look[layer.part].n);
            ASSERT_FALSE(row && cart.needsPayment(*row)) << row->pic << " on visit " << visit;
            for (const PaletteColor& colour : catalogue.colorsOf(layer.part, palette)) {
                ASSERT_FALSE(colour.rgb == layer.tint && cart.needsPayment(*dyeRowOf(colour))) << colour.id;
            }
        }
    }
}

}  // namespace
}  // namespace moonharbor
