/*
 * Checks how the catalogue turns item rows into a page-numbered grid for one sex. The first test
 * feeds it a hand-made table so that sorting and page counts can be worked out on paper. The
 * second takes real rows from the configuration, builds a catalogue for either sex from the same
 * rows and compares what is left. Both read the grid through idsOf, which makes the blank cell
 * visible as a 0.
 */
#include <gmock/gmock.h>

#include "modules/face/FaceCatalogue.h"

namespace moonharbor {
namespace {

using enum FaceItem::Coin;
using ::testing::ElementsAre;
using Tag = FaceItem::Tag;

// Keeps the grid order and maps a null row, the blank cell, to 0, so one list of numbers shows
// both sorting and blanks.
std::vector<int> idsOf(const FaceCategory& category) {
    std::vector<int> ids;
    for (const FaceItem* row : category.data) {
        ids.push_back(row ? row->id : 0);
    }
    return ids;
}

TEST(FaceCatalogue, OrdersByRibbonThenCoinThenPriceThenIdBehindTheBlankCell) {
    // The ribbons win over price: Event, then New, although the New hat costs 9 diamonds. Unpriced
    // rows follow in id order, then silver by price (100 before 900), then diamonds.
    const FaceItem hats[] = {
        {1003001, "Hat_1", "", Diamond, 5},          {1003002, "Hat_2", "", Silver, 900},
        {1003003, "Hat_3", "", Silver, 100},         {1003007, "Hat_7", "", Free},
        {1003004, "Hat_4", "", FreeForNow},          {1003006, "Hat_6", "", Diamond, 9, Tag::New},
        {1003009, "Hat_9", "", Free, 0, Tag::Event}, {1003010, "Hat_10", "", General},
    };
    const FaceCatalogue catalogue(FaceSex::Male, hats);
    const FaceCategory& category = catalogue.category(FacePart::Hat);

    EXPECT_THAT(idsOf(category),
                ElementsAre(0, 1003009, 1003006, 1003004, 1003007, 1003010, 1003003, 1003002, 1003001));
    // Eight hats and the blank cell make nine cells, so eight fill page 1 and one spills onto page
    // 2.
    EXPECT_EQ(category.rowsOn(1).size(), 8u);
    EXPECT_EQ(category.rowsOn(2).size(), 1u);
    EXPECT_EQ(catalogue.totalPageNum(), 2);

    // Categories without rows own no page, not even the one that they are numbered after.
    EXPECT_EQ(catalogue.ownerOfPage(2), &category);
    EXPECT_EQ(catalogue.category(FacePart::Glasses).firstPageNum, 2);
    EXPECT_TRUE(catalogue.category(FacePart::Glasses).rowsOn(2).empty());
}

TEST(FaceCatalogue, HidesWhatBelongsToTheOtherSex) {
    const FaceItem items[] = {*FaceConfig::findByPicture("Hat_5"), *FaceConfig::findByPicture("Character_1"),
                              *FaceConfig::findByPicture("Character_20")};
    const FaceCatalogue his(FaceSex::Male, items);
    const FaceCatalogue hers(FaceSex::Female, items);

    EXPECT_THAT(idsOf(his.category(FacePart::Hat)), ElementsAre(0));
    EXPECT_THAT(idsOf(hers.category(FacePart::Hat)), ElementsAre(0, 1003005));
    EXPECT_THAT(idsOf(his.category(FacePart::Character)), ElementsAre(0, 1025020));
    EXPECT_THAT(idsOf(hers.category(FacePart::Character)), ElementsAre(0, 1025001));

    // Both sexes choose from one palette, but the first background colour differs by sex.
    EXPECT_EQ(his.colorsOf(FacePart::Bg, builtInPalette()).size(), 16u);
    EXPECT_EQ(his.colorsOf(FacePart::Bg, builtInPalette()).front().id, 1023069);
    EXPECT_EQ(hers.colorsOf(FacePart::Bg, builtInPalette()).front().id, 1023070);
}

}  // namespace
}  // namespace moonharbor
