/*
 * Builds complete looks, either a fixed one for each sex or one drawn from a seed. Both put
 * pictures on through FaceLook::wear, which brings companions along, and finish with paint, which
 * lays one scheme over the whole figure. Every random choice comes from a single Dice, so the
 * order of the rolls is part of the result: adding, dropping or moving one changes what existing
 * seeds produce from there on.
 */
#include "config/FaceLooks.h"

#include <algorithm>
#include <initializer_list>
#include <random>
#include <vector>

#include "config/FaceCharacterConfig.h"
#include "config/FaceItemConfig.h"

namespace moonharbor {
namespace {

using enum FacePart;

constexpr std::string_view kTopKnot = "B.Hair_7";  // sticks out of any hat

constexpr Rgb kDarkBrown{77, 25, 1};
constexpr Rgb kChestnut{178, 112, 64};

/// Colours of the palette that go well together.
struct Scheme {
    Rgb hair;
    Rgb clothes;
    Rgb background;
};

constexpr Scheme kSchemes[] = {
    {{51, 51, 51}, {255, 101, 0}, {132, 202, 204}},      {{51, 51, 51}, {82, 231, 219}, {255, 202, 146}},
    {kDarkBrown, {2, 168, 254}, {255, 255, 205}},        {kDarkBrown, {255, 255, 255}, {186, 215, 167}},
    {kChestnut, {153, 204, 3}, {255, 202, 146}},         {kChestnut, {255, 146, 190}, {111, 223, 234}},
    {kChestnut, {255, 255, 255}, {252, 193, 1}},         {{255, 136, 181}, {189, 125, 255}, {255, 255, 205}},
    {{255, 136, 181}, {255, 255, 255}, {111, 223, 234}}, {{240, 136, 255}, {82, 231, 219}, {103, 102, 204}},
    {{129, 62, 252}, {255, 202, 146}, {255, 153, 154}},  {{236, 59, 59}, {45, 54, 110}, {233, 217, 170}},
    {{57, 184, 250}, {255, 255, 255}, {255, 202, 146}},  {{57, 184, 250}, {254, 245, 2}, {255, 255, 205}},
    {{255, 244, 125}, {2, 168, 254}, {255, 153, 154}},   {{233, 217, 170}, {255, 101, 0}, {62, 125, 155}},
    {{232, 232, 232}, {189, 125, 255}, {131, 102, 204}}, {{255, 162, 0}, {82, 231, 219}, {186, 215, 167}},
};

// Dyeing the face also colours the skin parts, and dyeing the front hair also colours the back
// hair. Eyebrows follow no other part, so they need their own call to match the hair.
void paint(FaceLook& look, Rgb skin, const Scheme& scheme) {
    look.dye(Face, skin);
    look.dye(FHair, scheme.hair);
    look.dye(EBrow, scheme.hair);
    look.dye(Clothes, scheme.clothes);
    look.dye(Bg, scheme.background);
}

/// Draws straight from the generator: the standard distributions differ between libraries.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : generator_(seed) {}

    // True for remainders below `percent`: 25 accepts 0 to 24, 0 never succeeds and 100 always
    // does.
    bool chance(unsigned percent) { return generator_() % 100 < percent; }

    /// The earliest of `draws` picks, so more draws favour the start of the list.
    const auto& pick(const auto& items, int draws = 1) {
        // Starts one past the end so that the first draw always replaces it; the list must not be
        // empty and `draws` must be at least 1. With ten items, two draws return the first one 19%
        // of the time instead of 10%.
        std::size_t index = std::size(items);
        while (draws-- > 0) {
            index = std::min<std::size_t>(index, generator_() % std::size(items));
        }
        return items[index];
    }

private:
    std::mt19937_64 generator_;
};

}  // namespace

FaceLook defaultLook(FaceSex sex) {
    FaceLook look;
    const auto wear = [&look](std::initializer_list<std::string_view> pictures) {
        for (const std::string_view picture : pictures) {
            look.wear(partOfPicture(picture).value(), picture);
        }
    };
    wear({"Bg_1", "Body_1", "Face_1", "Ear_1", "Nose_1"});
    // `FaceSex::Any` takes the second branch and gets the same look as `Female`.
    if (sex == FaceSex::Male) {
        wear({"F.Hair_1", "E.Brow_1", "Eye_1", "Mouth_2", "Clothes_2", "Pose_11"});
        paint(look, kFirstSkin, {kChestnut, {2, 168, 254}, {111, 223, 234}});
    } else {
        wear({"F.Hair_3", "B.Hair_1", "E.Brow_8", "Eye_3", "Mouth_1", "Clothes_11", "Pose_9"});
        paint(look, kFirstSkin, {kChestnut, {255, 146, 190}, {255, 153, 154}});
    }
    return look;
}

FaceLook randomLook(std::uint64_t seed, FaceSex sex) {
    Dice dice(seed);
    // This roll is spent only for `Any`, so a seed used with `Any` and the same seed used with a
    // given sex continue from different draws.
    if (sex == FaceSex::Any) sex = dice.chance(50) ? FaceSex::Male : FaceSex::Female;
    const bool male = sex == FaceSex::Male;

    FaceLook look;
    const auto wearAny = [&](FacePart part, int draws = 1) {
        std::vector<std::string_view> pictures;
        for (const FaceVariant& variant : FaceItemConfig::findPart(part)->b) {
            if (variant.sx == FaceSex::Any || variant.sx == sex) pictures.push_back(variant.n);
        }
        look.wear(part, dice.pick(pictures, draws));
    };
    for (const FacePart part : {Bg, FHair, Clothes}) {
        wearAny(part);
    }
    // The tables list plain features first, and a face is likeable with no more than one or two odd ones.
    for (const FacePart part : {Eye, Mouth, EBrow}) {
        wearAny(part, 2);
    }
    for (const FacePart part : {Body, Face, Ear, Nose}) {
        wearAny(part, 3);
    }
    if (dice.chance(male ? 10 : 95)) wearAny(BHair);
    // Needs the back hair to be settled first. With none worn the name is empty, so a hat stays
    // possible; the 25% roll is made in either case.
    if (dice.chance(25) && look[BHair].n != kTopKnot) wearAny(Hat);
    if (dice.chance(20)) wearAny(Pose);
    if (dice.chance(12)) wearAny(BOrnament);

    // A face carries one extra at most; more would crowd it at the size of a seat.
    if (dice.chance(40))
        wearAny(dice.pick(std::array{Glasses, FOrnament, Nevus, Expression, male ? Beard : Nevus}));

    const Rgb skin = dice.chance(15) ? Rgb{228, 187, 130} : kFirstSkin;
    paint(look, skin, dice.pick(kSchemes));
    return look;
}

}  // namespace moonharbor
