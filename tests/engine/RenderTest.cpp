/*
 * Builds small scenes, renders them, and judges the result by its pixels, by counts of draw calls
 * and triangles, by the areas a frame reports as repainted, and by the textures and memory that
 * the renderer keeps. Scene coordinates run upward from the bottom left, and a unit is half a
 * pixel unless a test changes the frame size, so a picture of 100 covers 50 pixels. An age of 1
 * tells the renderer that the window still holds the frame before, which lets it paint a part;
 * such frames are checked against a whole repaint of the same scene.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>

#include "engine/SceneFixture.h"
#include "engine/action/Actions.h"
#include "engine/base/Rects.h"
#include "engine/scene/CachedNode.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/NineSliceNode.h"
#include "engine/scene/ProgressNode.h"
#include "engine/scene/ScissorNode.h"
#include "engine/scene/SpriteNode.h"
#include "engine/text/DigitsNode.h"

namespace moonharbor::test {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using ::testing::UnorderedElementsAre;

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* s) { SDL_FreeSurface(s); })>;

class RenderTest : public SceneFixture {
protected:
    /// Red, green above blue, white.
    SpriteFrame quarters() {
        // Rows of a picture count from the top while the scene's y runs upward, so row 0, red and
        // green, ends up highest on the screen.
        return picture(
            100, [](int x, int y) { return y < 50 ? (x < 50 ? kRed : kGreen) : (x < 50 ? kBlue : kWhite); });
    }

    /// A picture without alpha, as the art packer writes one that lets nothing through.
    SpriteFrame solidPicture(int side, Color color) {
        // A format of 24 bits has no alpha channel, so the PNG saved from it has none either,
        // which is what lets the texture be taken as opaque.
        const Surface rgb(SDL_CreateRGBSurfaceWithFormat(0, side, side, 24, SDL_PIXELFORMAT_RGB24));
        SDL_FillRect(rgb.get(), nullptr, SDL_MapRGB(rgb->format, color.r, color.g, color.b));
        const std::string file = tempDir().path() + "rgb" + std::to_string(++solidPictures_) + ".png";
        require(IMG_SavePNG(rgb.get(), file.c_str()) == 0, "cannot write " + file);
        return SpriteFrame::whole(TextureCache::getInstance().addImage(file));
    }

    static void expectColors(const Screenshot& shot, std::initializer_list<std::pair<Vec2, Color>> expected) {
        for (const auto& [point, color] : expected) {
            EXPECT_THAT(shot.at(point), Looks(color)) << "at " << point.x << ", " << point.y;
        }
    }

    /// The window's pixels from its bottom-left, up to `size`.
    static Bitmap readWindow(Size size) {
        // The size is in window pixels, not scene units, and the rows come from the bottom up, as
        // OpenGL reads them.
        auto shown = Bitmap::filled(static_cast<int>(size.width), static_cast<int>(size.height), {});
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(0, 0, shown.width, shown.height, GL_RGBA, GL_UNSIGNED_BYTE, shown.pixels.data());
        return shown;
    }

    /// How many of the window's pixels, up to `size`, a whole repaint of the same frame changes by more than
    /// a rounding. The test's window never swaps, so its back buffer always holds the frame before.
    std::ptrdiff_t stalePixels(const WindowBuffer& window, Size size = {540, 960}) {
        // The pixels must be read before the repaint, which writes over them. Afterwards the
        // window holds the whole frame, and a caller that goes on with partial frames builds on
        // that.
        const Bitmap patched = readWindow(size);
        director().requestRedraw();  // as a window does when it changes its shape
        renderer().render(director(), window);
        const Bitmap whole = readWindow(size);
        std::ptrdiff_t stale = 0;
        for (std::size_t i = 0; i < whole.pixels.size(); ++i)
            stale += !isNear(patched.pixels[i], whole.pixels[i]);
        return stale;
    }

    /// What each frame repaints while `ring` counts down from 100% to 98% over 200 frames, each in one area.
    /// Drawn at half size, its end moves about 3 pixels along the top edge.
    std::vector<Rect> countDownTwoHundredths(ProgressNode& ring) {
        ring.setPercentage(100);
        EXPECT_EQ(director().getPixelsPerUnit(), 0.5f);
        EXPECT_TRUE(renderer().render(director()));
        std::vector<Rect> repainted;
        for (int frame = 1; frame <= 200; ++frame) {
            // At 98% the end stands 7.2 degrees short of the top. With 25 pixels from the centre
            // to the edge, that is 25 * tan(7.2°), about 3.2 pixels along the edge, so one frame
            // moves it by some 0.016 pixels. A frame that paints nothing returns no value and adds
            // nothing to the list.
            ring.setPercentage(100 - frame * 0.01f);
            if (const auto repaint = renderer().render(director(), {.age = 1})) {
                EXPECT_EQ(repaint->areas.size(), 1u) << "frame " << frame;
                repainted.push_back(repaint->areas.front());
            }
        }
        return repainted;
    }

private:
    int solidPictures_ = 0;
};

TEST_F(RenderTest, SpritesAreUprightTintedMirroredAndFadedWithTheirParents) {
    put<SpriteNode>(scene(), {0, 0}, quarters());
    put<SpriteNode>(scene(), {200, 0}, quarters())->setFlippedX(true);
    const auto parent = put<SpriteNode>(scene(), {400, 0}, picture(100, kWhite));
    parent->setColor(kGreen);
    parent->setOpacity(128);
    // The child's own alpha and its parent's opacity multiply: 255 * 128/255 * 128/255 is about 64
    // on the black ground. The parent's green is not passed on, or the child would be black.
    put<SpriteNode>(*parent, {200, 0}, picture(100, Color{255, 0, 0, 128}));
    expectColors(capture(), {{{25, 75}, kRed},
                             {{75, 25}, kWhite},
                             {{225, 75}, kGreen},
                             {{450, 50}, {0, 128, 0}},
                             {{650, 50}, {64, 0, 0}}});
}

TEST_F(RenderTest, ATrimmedFrameKeepsItsPlaceAndOutlivesItsSheet) {
    const std::string png = quarters().texture->getPath();
    // The frame is the green quarter, set back into a picture of 200 by 200 at 100 from the left
    // and 20 from the top. With y turned upward it covers x 100 to 150 and y 130 to 180; the three
    // black points lie just outside that, within the sprite's full size.
    const std::string plist = tempDir().write("sheet.plist", R"(<plist><dict><key>frames</key><dict>
        <key>green.png</key><dict>
          <key>frame</key><string>{{50,0},{50,50}}</string>
          <key>sourceColorRect</key><string>{{100,20},{50,50}}</string>
          <key>sourceSize</key><string>{200,200}</string>
        </dict></dict></dict></plist>)");
    auto& frames = SpriteFrameCache::getInstance();
    frames.addSpriteFramesWithFile(plist, png);
    const auto sprite = put<SpriteNode>(scene(), {}, frames.get("green.png"));
    // Both caches drop their entries while the sprite lives on, so the sprite's own frame must
    // keep the texture for the drawing below.
    frames.removeSpriteFramesFromFile(plist);
    TextureCache::getInstance().removeTextureForKey(png);

    EXPECT_EQ(sprite->getContentSize(), (Size{200, 200}));
    expectColors(capture(),
                 {{{125, 155}, kGreen}, {{125, 120}, kBlack}, {{125, 190}, kBlack}, {{90, 155}, kBlack}});
    EXPECT_THAT([&] { frames.get("green.png"); }, ThrowsMessage<ContractError>(HasSubstr("green.png")));
}

TEST_F(RenderTest, BadFilesAreReportedByName) {
    const std::string plist = tempDir().write("cut.plist", "<plist><dict><key>fra");
    EXPECT_THAT([&] { SpriteFrameCache::getInstance().addSpriteFramesWithFile(plist, ""); },
                ThrowsMessage<ContractError>(HasSubstr("cut.plist")));
    EXPECT_EQ(SpriteNode::fromFile(plist), nullptr);
    EXPECT_EQ(SpriteNode::fromFile("res/nothing.png"), nullptr);

    const std::string whole = *Files::getInstance().read(quarters().texture->getPath());
    // Forty bytes hold a PNG's signature and header, 33 bytes together, but no whole picture data.
    // So the size can be read and a sprite made, though its pixels cannot. Two frames are drawn to
    // check that this is reported once, not once a frame.
    scene().addChild(SpriteNode::fromFile(tempDir().write("cut.png", whole.substr(0, 40))));
    capture();
    capture();
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("cut.png")));
}

TEST_F(RenderTest, NineSliceCornersKeepTheirSize) {
    // The middle piece starts 10 from the left and 60 from the bottom, which leaves borders of 10,
    // 60, 60 and 10 at the left, right, bottom and top. Kept at their size in a node of 400, they
    // put the change of colours at x 350 and y 50. Stretched as a whole, it would lie at 200.
    put<NineSliceNode>(scene(), {}, quarters(), Rect{10, 60, 30, 30})->setContentSize({400, 400});
    expectColors(capture(),
                 {{{340, 60}, kRed}, {{360, 60}, kGreen}, {{340, 40}, kBlue}, {{390, 390}, kGreen}});
}

TEST_F(RenderTest, ProgressShowsItsShare) {
    const SpriteFrame white = picture(100, kWhite);
    const auto bar = put<ProgressNode>(scene(), {0, 0}, white, ProgressNode::Type::Bar);
    const auto ring = put<ProgressNode>(scene(), {200, 0}, white, ProgressNode::Type::Radial);
    // A midpoint at the left and a change in x alone let the bar grow rightward, so 30% ends at x
    // 30; reversed, it covers 70 to 100.
    bar->setMidpoint({});
    bar->setBarChangeRate({1, 0});
    EXPECT_EQ(capture().stats.drawCalls, 0);

    bar->setPercentage(30);
    // 37.5% is 135 degrees clockwise from the top, which points at the lower right corner. So
    // (295, 20) is filled, at about 124 degrees, and (280, 5) is not, at about 146.
    ring->setPercentage(37.5);
    expectColors(capture(), {{{25, 95}, kWhite},
                             {{35, 50}, kBlack},
                             {{295, 95}, kWhite},
                             {{295, 20}, kWhite},
                             {{280, 5}, kBlack},
                             {{240, 90}, kBlack}});
    bar->setReverseDirection(true);
    ring->setReverseDirection(true);
    expectColors(capture(),
                 {{{75, 50}, kWhite}, {{65, 50}, kBlack}, {{205, 20}, kWhite}, {{260, 90}, kBlack}});
}

TEST_F(RenderTest, ASlowCountdownRepaintsOnceItsEndHasMovedAPixel) {
    const auto ring =
        put<ProgressNode>(scene(), {100, 100}, picture(100, kWhite), ProgressNode::Type::Radial);
    const std::vector<Rect> repainted = countDownTwoHundredths(*ring);
    // Three repaints fit the 3 pixels that the end moves. An area may run from the centre to the
    // edge, 25 pixels, with one more for rounding.
    ASSERT_EQ(repainted.size(), 3u);
    for (const Rect& area : repainted)
        EXPECT_LE(area.width * area.height, 26 * 26);
    EXPECT_FLOAT_EQ(ring->getPercentage(), 98);

    ring->setPercentage(25);
    expectColors(capture(), {{{190, 190}, kWhite}, {{110, 190}, kBlack}, {{190, 110}, kBlack}});
}

TEST_F(RenderTest, ARingWithAClearMiddleLooksTheSameAndACountdownRepaintsOnlyThePieceItsEndMovedIn) {
    // A square ring 20 pixels wide, whose clear middle the art packer tells with a margin.
    SpriteFrame frame = picture(100, [](int x, int y) {
        const bool ring = x < 20 || x >= 80 || y < 20 || y >= 80;
        return ring ? Color{static_cast<std::uint8_t>(x * 2), 255, static_cast<std::uint8_t>(y * 2)} : kClear;
    });
    SpriteFrame banded = frame;
    // The clear area starts 8 inside the band's inner edge at 20, which leaves pieces 28 units
    // wide, 14 pixels at half size.
    banded.clearArea = {28, 28, 44, 44};
    const auto plain = put<ProgressNode>(scene(), {100, 100}, frame, ProgressNode::Type::Radial);
    const auto ring = put<ProgressNode>(scene(), {300, 100}, banded, ProgressNode::Type::Radial);
    // 12.5% and 62.5% end exactly in a corner of the square, 37% just short of one, 5% and 81%
    // along a side, and 100% closes the ring.
    for (const float share : {5.f, 12.5f, 37.f, 62.5f, 81.f, 100.f}) {
        plain->setPercentage(share);
        ring->setPercentage(share);
        const Screenshot shot = capture();
        int differing = 0;
        for (float y = 100; y < 200; ++y) {
            for (float x = 100; x < 200; ++x)
                differing += !isNear(shot.at({x, y}), shot.at({x + 200, y}), 0);
        }
        EXPECT_EQ(differing, 0) << share << "%";
    }

    // Its end moves within a quarter of the top edge, and the band's 14 pixels beneath it, where a sweep from
    // the centre repaints 25 x 25.
    plain->removeFromParent();
    const std::vector<Rect> repainted = countDownTwoHundredths(*ring);
    ASSERT_EQ(repainted.size(), 3u);
    for (const Rect& area : repainted) {
        EXPECT_LE(area.width, 14);
        EXPECT_LE(area.height, 14);
    }
}

TEST_F(RenderTest, ALoopThatSleepsWhileACountdownIsQuietRepaintsInTheSameFrames) {
    // A 50-pixel ring counting down over 30 seconds moves its end a pixel every few frames. The loop skips
    // the frames that the quiet time covers, less one, as the window's does.
    const auto run = [&](bool sleeps) {
        replaceScene();
        const auto ring =
            put<ProgressNode>(scene(), {100, 100}, picture(100, kWhite), ProgressNode::Type::Radial);
        ring->runAction(actions::progressFromTo(30, 100, 0));
        renderer().render(director());
        std::vector<int> repainted;
        int steps = 0;
        int skip = 0;
        double steppedAt = 0;
        for (int frame = 1; frame <= 200; ++frame) {
            // The skip is lowered after it is tested, so 4 passes over four frames and then steps;
            // -1, for a busy director, passes over none.
            if (sleeps && skip-- > 0) continue;
            const double now = frame * kFrameDelay;
            // The step is the time since the last one, not one frame: after four skipped frames it
            // spans five, so both runs reach the same time at the same frame.
            director().step(now - std::exchange(steppedAt, now));
            ++steps;
            if (renderer().render(director(), {.age = 1})) repainted.push_back(frame);
            // With 5.4 frames of quiet, four are skipped and the fifth is stepped, just before the
            // change is due, so that no repaint comes late.
            skip = static_cast<int>(std::floor(director().secondsUntilBusy() / kFrameDelay)) - 1;
        }
        return std::pair{repainted, steps};
    };
    const auto [everyFrame, allSteps] = run(false);
    const auto [sleeping, fewerSteps] = run(true);
    ASSERT_GE(everyFrame.size(), 10u);
    EXPECT_EQ(sleeping, everyFrame);
    EXPECT_LE(fewerSteps, static_cast<int>(everyFrame.size()) * 3);
    EXPECT_EQ(allSteps, 200);
}

TEST_F(RenderTest, DigitsComeFromTheirStrip) {
    // The strip has two cells in its top row, red for 0 and green for 1. The cell for 7 would
    // start at x 350, past the picture's 100, so that digit takes up its 50 units of width and
    // shows nothing.
    const auto digits = put<DigitsNode>(scene(), {}, quarters().texture, Size{50, 50}, '0');
    digits->setString("170");
    EXPECT_EQ(digits->getContentSize(), (Size{150, 50}));
    expectColors(capture(), {{{25, 25}, kGreen}, {{75, 25}, kBlack}, {{125, 25}, kRed}});
}

TEST_F(RenderTest, ClipsNestAndEndWithTheirNodes) {
    const Rect everywhere{-500, -500, 3000, 3000};
    const auto outer = put<ScissorNode>(scene(), {100, 100});
    outer->setContentSize({300, 300});
    // The two windows overlap from 300 to 400 both ways, and the red box reaches far beyond, so
    // red at (450, 350) or (250, 350) would mean that one of the clips is not applied.
    const auto inner = put<ScissorNode>(*outer, {200, 200});
    inner->setContentSize({300, 300});
    box(*inner, everywhere, kRed);

    const auto stencil = std::make_shared<SpriteNode>(disc(200));
    const auto round = put<ClippingNode>(scene(), {700, 700}, stencil);
    box(*round, everywhere, kGreen);
    // The inverted disc is centred at (800, 700) with a radius of 50. Its hole lets the green
    // through at (780, 700), while the blue, which starts at x 650, is still held to the outer
    // disc: nothing shows at (900, 700).
    const auto holed = put<ClippingNode>(*round, {100, 0}, std::make_shared<SpriteNode>(disc(100)));
    holed->setInverted(true);
    box(*holed, {-150, -2000, 2000, 4000}, kBlue);
    box(*put<ClippingNode>(scene(), {700, 700}, std::make_shared<SpriteNode>(disc(20))), everywhere, kWhite);

    expectColors(capture(), {{{350, 350}, kRed},
                             {{450, 350}, kBlack},
                             {{250, 350}, kBlack},
                             {{620, 700}, kGreen},
                             {{700, 750}, kBlue},
                             {{780, 700}, kGreen},
                             {{790, 790}, kBlack},
                             {{900, 700}, kBlack},
                             {{700, 700}, kWhite}});
}

TEST_F(RenderTest, EveryEffectHasItsOwnLookAndIsCompiledOnce) {
    const SpriteFrame art = picture(100, [](int x, int y) {
        return x < 20 ? kClear : (x / 10 + y / 10) % 2 ? Color{200, 120, 40} : Color{20, 60, 160};
    });
    const auto sprite = put<SpriteNode>(scene(), {}, art);
    const auto twin = put<SpriteNode>(scene(), {200, 0}, art);
    director().setFrameSize({300, 100});
    director().setDesignHeight(100);

    std::set<std::string> looks;
    // Counts the kinds up to Brightness, so a kind added after it would go untested.
    const int kinds = static_cast<int>(Effect::Kind::Brightness) + 1;
    for (int kind = 0; kind < kinds; ++kind) {
        const Effect effect{static_cast<Effect::Kind>(kind), {}, {3, 3}, 0.4f, 0.05f, kRed, 1.5f};
        sprite->setEffect(effect);
        twin->setEffect(effect);
        const std::vector<Color> pixels = capture().bitmap.pixels;
        // The raw bytes of the screen are the key; two kinds that look alike fall together and
        // leave the set smaller than the number of kinds.
        looks.emplace(reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(Color));
    }
    EXPECT_EQ(std::ssize(looks), kinds);

    sprite->setEffect({Effect::Kind::Gray});
    twin->setEffect({});
    // With the usual luma weights of 0.299, 0.587 and 0.114, the colour (200, 120, 40) gives 59.8
    // + 70.4 + 4.6, about 135.
    expectColors(capture(), {{{25, 5}, {135, 135, 135}}, {{225, 5}, {200, 120, 40}}, {{5, 5}, kBlack}});
    EXPECT_EQ(renderer().getCompiledProgramCount(), kinds);
}

TEST_F(RenderTest, APictureShownMuchSmallerIsAveraged) {
    // At a quarter scale and half a pixel to a unit, 640 columns fall on 80 pixels, 8 to a pixel,
    // of which 2 are white: 255 / 4 is about 64. Reading single columns would give white or black
    // instead.
    put<SpriteNode>(scene(), {}, picture(640, [](int x, int) { return x % 4 == 0 ? kWhite : kBlack; }))
        ->setScale(0.25f);
    expectColors(capture(), {{{40, 40}, {64, 64, 64}}, {{82, 90}, {64, 64, 64}}});
}

TEST_F(RenderTest, APictureFirstShownSmallKeepsItsDetailForLater) {
    const SpriteFrame striped =
        picture(1000, [](int x, int y) { return y >= 990 || x % 2 == 0 ? kWhite : kBlack; });
    // The picture's 1000 columns fall on 200 pixels here, and the stripes blend to about 128. The
    // ten white rows at the bottom take 4 units, so (200, 1501) still lies in them.
    put<SpriteNode>(scene(), {0, 1500}, striped)->setScale(0.4f);
    expectColors(capture(), {{{200, 1700}, {128, 128, 128}}, {{200, 1501}, kWhite}});

    // Twice the size at half a pixel to a unit shows the picture pixel for pixel: (401, 1001) is
    // column 200, white, and (403, 1001) is column 201, black. A copy reduced for the first frame
    // would be grey here.
    put<SpriteNode>(scene(), {0, -600}, striped)->setScale(2);
    expectColors(capture(), {{{401, 1001}, kWhite}, {{403, 1001}, kBlack}, {{200, 1700}, {128, 128, 128}}});
}

TEST_F(RenderTest, APictureFirstShownAtTwoSizesAtOnceHasTheDetailOfEach) {
    const SpriteFrame striped =
        picture(1000, [](int x, int y) { return y >= 990 || x % 2 == 0 ? kWhite : kBlack; });
    put<SpriteNode>(scene(), {0, -600}, striped)->setScale(2);
    put<SpriteNode>(scene(), {0, 1500}, striped)->setScale(0.4f);
    expectColors(capture(), {{{401, 1001}, kWhite}, {{403, 1001}, kBlack}, {{200, 1700}, {128, 128, 128}}});
}

TEST_F(RenderTest, APictureCutOffHalfwayIsNotShownInPart) {
    // Random pixels hardly compress, so half of the file holds about half of the rows, and a
    // decoder that kept what it had read would show the top at (300, 590).
    const auto noise = [](int, int) {
        return Color::fromHex(Random::getInstance().between(0x808080, 0xFFFFFF));
    };
    const std::string whole = *Files::getInstance().read(picture(600, noise).texture->getPath());
    const std::string half = tempDir().write("half.png", whole.substr(0, whole.size() / 2));
    put<SpriteNode>(scene(), {}, SpriteFrame::whole(TextureCache::getInstance().addImage(half)));
    expectColors(capture(), {{{300, 590}, kBlack}, {{300, 10}, kBlack}});
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("half.png")));

    // Nor does one that would have let nothing through hide what lies under it.
    replaceScene();
    // This picture has no alpha, and the renderer leaves out what lies under an opaque one. The
    // red box must be drawn all the same, in the first frame and in the one after.
    const std::string solid = *Files::getInstance().read(solidPicture(600, kBlue).texture->getPath());
    const std::string cut = tempDir().write("cut.png", solid.substr(0, solid.size() / 2));
    box(scene(), {100, 100, 400, 400}, kRed);
    put<SpriteNode>(scene(), {}, SpriteFrame::whole(TextureCache::getInstance().addImage(cut)));
    for (int frame = 0; frame < 2; ++frame)
        expectColors(capture(), {{{300, 300}, kRed}, {{300, 590}, kBlack}});
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("cut.png")));
}

TEST_F(RenderTest, BatchingJoinsWhatItCanWithoutChangingTheOrder) {
    const SpriteFrame red = picture(40, kRed);
    const SpriteFrame green = picture(20, kGreen);
    for (int i = 0; i < 20; ++i) {
        // Reds and greens alternate in the tree, but the reds, 40 wide at steps of 50, do not
        // overlap one another, and a green lies on its own red alone. So all reds can go first and
        // all greens second, in two calls.
        put<SpriteNode>(*put<SpriteNode>(scene(), {50.f * static_cast<float>(i), 0}, red), {}, green);
    }
    EXPECT_EQ(capture().stats.drawCalls, 2);

    // This red comes last and must cover the first green, so it cannot join the reds drawn before
    // the greens.
    put<SpriteNode>(scene(), {}, red);
    put<SpriteNode>(scene(), {50, 0}, green)->setLocalZOrder(-1);
    expectColors(capture(), {{{10, 10}, kRed}, {{60, 10}, kGreen}, {{110, 10}, kGreen}, {{130, 30}, kRed}});
}

TEST_F(RenderTest, TwoThousandSpritesOfOneSheetAreOneCall) {
    const SpriteFrame sheet = quarters();
    Random& random = Random::getInstance();
    for (int i = 0; i < 2000; ++i) {
        const Vec2 place{static_cast<float>(random.between(0, 1000)),
                         static_cast<float>(random.between(0, 1800))};
        // Both cells come from one texture, so sprites that overlap can keep their order within a
        // single call.
        put<SpriteNode>(scene(), place,
                        SpriteFrame::part(sheet.texture, {50.f * static_cast<float>(i % 2), 0, 50, 50}))
            ->setScale(static_cast<float>(0.2 + random.unit()));
    }
    const FrameStats stats = capture().stats;
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.triangles, 4000);
}

TEST_F(RenderTest, WhatCannotBeSeenIsNotDrawn) {
    put<SpriteNode>(scene(), {}, quarters());
    const NodePtr cover = box(scene(), {-180, 0, 1440, 1920}, kBlue);
    put<SpriteNode>(scene(), {2000, 0}, quarters());
    // The opaque box hides the first sprite, and the last lies right of the window, so the box's
    // own two triangles are left. At an opacity of 254 the first shows through and adds two more.
    EXPECT_EQ(capture().stats.triangles, 2);
    cover->setOpacity(254);
    EXPECT_EQ(capture().stats.triangles, 4);
}

TEST_F(RenderTest, WhatAnOpaquePictureWhollyCoversIsNotDrawn) {
    const SpriteFrame solid = solidPicture(100, kWhite);
    ASSERT_TRUE(solid.opaque);

    const Rect cover{300, 600, 400, 400}, inside{450, 750, 100, 100};
    const auto round = [&] {
        return put<ClippingNode>(scene(), {500, 800}, std::make_shared<SpriteNode>(disc(400)));
    };
    const auto local = [](const Rect& area) {
        return Rect{area.x - 500, area.y - 800, area.width, area.height};
    };
    // `draw` builds a case with or without the lower box. As that box has two triangles, the
    // difference between the two counts is 0 when it is left out and 2 when it is drawn, whatever
    // the marks of a clip add.
    struct Case {
        const char* name;
        std::function<void(bool under)> draw;
        bool hidden;
        std::vector<std::pair<Vec2, Color>> colors;
    };
    const Case cases[] = {
        {"within",
         [&](bool under) {
             if (under) box(scene(), inside, kRed);
             box(scene(), cover, kBlue);
         },
         true,
         {{{500, 800}, kBlue}}},
        {"across an edge",
         [&](bool under) {
             if (under) box(scene(), {250, 750, 100, 100}, kRed);
             box(scene(), cover, kBlue);
         },
         false,
         {{{260, 800}, kRed}, {{340, 800}, kBlue}}},
        {"under a translucent one",
         [&](bool under) {
             if (under) box(scene(), inside, kRed);
             box(scene(), cover, kBlue)->setOpacity(254);
         },
         false,
         {}},
        {"under an opaque file",
         [&](bool under) {
             if (under) box(scene(), inside, kRed);
             put<SpriteNode>(scene(), cover.origin(), solid)->setScale(4);
         },
         true,
         {{{500, 800}, kWhite}}},
        {"within the same clip",
         [&](bool under) {
             const NodePtr clip = round();
             if (under) box(*clip, local(inside), kRed);
             box(*clip, local(cover), kBlue);
         },
         true,
         {{{500, 800}, kBlue}, {{310, 610}, kBlack}}},
        {"outside the cover's clip",
         [&](bool under) {
             if (under) box(scene(), {310, 610, 380, 380}, kRed);
             box(*round(), local(cover), kBlue);
         },
         false,
         {{{500, 800}, kBlue}, {{315, 615}, kRed}}},
        {"before a clip's mark",
         [&](bool under) {
             // The blue covers this box wholly even through the disc, but it lies in a clip and
             // the box does not, so the box is still drawn. In the case before, the red does show
             // in the corners, 262 from the centre of a disc with a radius of 200.
             if (under) box(scene(), inside, kRed);
             const NodePtr clip = round();
             box(*clip, local(cover), kBlue);
         },
         false,
         {}},
    };
    for (const auto& [name, draw, hidden, colors] : cases) {
        replaceScene();
        draw(false);
        const int alone = capture().stats.triangles;
        replaceScene();
        draw(true);
        const Screenshot shot = capture();
        EXPECT_EQ(shot.stats.triangles - alone, hidden ? 0 : 2) << name;
        for (const auto& [point, color] : colors)
            EXPECT_THAT(shot.at(point), Looks(color)) << name << " at " << point.x << ", " << point.y;
    }
}

TEST_F(RenderTest, WhatLiesUnderAClipThatAPictureFillsShowsOnlyAroundIt) {
    // A red ground, then a round clip around (700, 1000) whose content is opaque. Only the disc's own pixels
    // are painted again, so the ground shows in the corners of its square, wherever the content stops short,
    // and under a later clip.
    const SpriteFrame mark = disc(400);
    const auto round = [&](Vec2 at, bool inverted = false) {
        const auto clip = put<ClippingNode>(scene(), at, std::make_shared<SpriteNode>(mark));
        clip->setInverted(inverted);
        return clip;
    };
    const Rect beyond{480, 780, 440, 440};  // the disc's square, and a little more
    // The corner is 262 from the centre and so outside the radius of 200, yet inside the disc's
    // square; the rim is 190 from it, just inside the disc.
    const Vec2 centre{700, 1000}, corner{515, 815}, rim{890, 1000};
    const auto content = [](Node& clip, Rect area) {
        return box(clip,
                   {area.x - clip.getPosition().x, area.y - clip.getPosition().y, area.width, area.height},
                   kBlue);
    };
    struct Case {
        const char* name;
        std::function<void()> draw;
        std::vector<std::pair<Vec2, Color>> colors;
    };
    const Case cases[] = {
        {"filled", [&] { content(*round(centre), beyond); }, {{centre, kBlue}, {corner, kRed}}},
        {"filled but for a rim",
         [&] {
             content(*round(centre), {480, 780, 400, 440});
         },
         {{centre, kBlue}, {rim, kRed}, {corner, kRed}}},
        {"filled within a narrower clip",
         [&] {
             // The window spans x 500 to 860, so it ends short of the rim at 890, and the ground
             // must show there though the blue box goes on.
             const auto narrow = put<ScissorNode>(*round(centre), {-200, -200});
             narrow->setContentSize({360, 400});
             box(*narrow, {-20, -20, 440, 440}, kBlue);
         },
         {{centre, kBlue}, {rim, kRed}}},
        {"inverted",
         [&] {
             content(*round(centre, true), {0, 0, 1080, 1920});
         },
         {{centre, kRed}, {corner, kBlue}, {{300, 300}, kBlue}}},
        {"before a clip whose content lets the ground through",
         [&] {
             // The second clip blends half of blue with the red ground, 255 - 128 = 127 of red and
             // 128 of blue, so the ground must be painted inside its disc first.
             content(*round(centre), beyond);
             content(*round({300, 400}), {100, 200, 400, 400})->setOpacity(128);
         },
         {{centre, kBlue}, {{300, 400}, Color{127, 0, 128}}, {{115, 215}, kRed}}},
    };
    for (const auto& [name, draw, colors] : cases) {
        replaceScene();
        box(scene(), {0, 0, 1080, 1920}, kRed);
        draw();
        const Screenshot shot = capture();
        for (const auto& [point, color] : colors)
            EXPECT_THAT(shot.at(point), Looks(color)) << name << " at " << point.x << ", " << point.y;
    }
}

TEST_F(RenderTest, APictureUnderAnOpaqueOneStaysLoadedWhileOthersMakeWay) {
    // Each picture is 4 MB, and 12 MB of hidden ones are kept.
    put<SpriteNode>(scene(), {}, picture(1024, kRed));
    capture();
    box(scene(), {0, 0, 1080, 1050}, kBlue);
    EXPECT_EQ(capture().stats.triangles, 2);
    // After the fifth, that one is on show and three earlier ones fill the 12 MB, which makes
    // four. The red one is still in the scene and does not use up that room.
    for (int shown = 0; shown < 5; ++shown) {
        const NodePtr other = put<SpriteNode>(scene(), {0, 1100}, picture(1024, kGreen));
        capture();
        other->removeFromParent();
    }
    // Of the others, the first has made way for the last.
    EXPECT_EQ(renderer().getLoadedTextureCount(), 1 + 4);
}

TEST_F(RenderTest, TheFrameAfterATextureEndsDeletesItsCopy) {
    auto texture = std::make_shared<Texture>(Size{8, 8});
    texture->write({0, 0, Bitmap::filled(8, 8, kRed)});
    NodePtr sprite = put<SpriteNode>(scene(), {}, SpriteFrame::whole(texture));
    capture();
    const int loaded = renderer().getLoadedTextureCount();

    // The scene, the sprite and the test hold the texture between them, so all must let go before
    // it ends. The renderer's copy goes with the next frame, and the frame after finds nothing
    // more to delete.
    sprite->removeFromParent();
    sprite.reset();
    texture.reset();
    capture();
    EXPECT_EQ(renderer().getLoadedTextureCount(), loaded - 1);
    capture();
    EXPECT_EQ(renderer().getLoadedTextureCount(), loaded - 1);
}

TEST_F(RenderTest, OnlyAVisibleChangeDrawsAFrame) {
    const NodePtr parent = box(scene(), {0, 0, 10, 10}, kRed);
    const NodePtr child = box(*parent, {0, 0, 10, 10}, kRed);
    const NodePtr stencil = std::make_shared<ColorNode>(kWhite, Size{10, 10});
    box(*put<ClippingNode>(scene(), {}, stencil), {0, 0, 50, 50}, kGreen);
    // The changes build on one another, so their order counts: the child moves while its parent is
    // hidden, and shows its new place when the parent returns. A true means that a frame is
    // painted.
    const std::pair<std::function<void()>, bool> changes[] = {
        {[] {}, true},
        {[&] { step(1); }, false},
        {[&] { child->setPosition({}); }, false},
        {[&] { child->setColor(kBlue); }, true},
        {[&] { stencil->setScale(2); }, true},
        {[&] { put<Node>(scene(), {}); }, false},
        {[&] { parent->setVisible(false); }, true},
        {[&] {
             child->setPosition({1, 1});
         },
         false},
        {[&] { parent->setVisible(true); }, true},
        {[&] { child->setOpacity(0); }, true},
        {[&] { parent->removeFromParent(); }, true},
        {[] { replaceScene(); }, true},
    };
    for (int index = 0; const auto& [change, draws] : changes) {
        change();
        EXPECT_EQ(renderer().render(director()).has_value(), draws) << "change " << index++;
    }
}

TEST_F(RenderTest, RepaintingOnlyWhatChangedLeavesNothingStale) {
    director().setFrameSize({108, 192});
    Random& random = Random::getInstance();
    const auto somewhere = [&] { return Vec2{5.f * random.between(0, 180), 5.f * random.between(0, 340)}; };
    const auto stencil = std::make_shared<SpriteNode>(disc(900));
    const auto window = put<ScissorNode>(scene(), {100, 100});
    window->setContentSize({700, 900});
    // The boxes go in turn to the scene, a scissor window, a cached tree and a stencilled clip,
    // six to each, so changes reach the screen through all four.
    const NodePtr parents[] = {director().getRunningScene(), window,
                               put<CachedNode>(scene(), {}, Size{1080, 1920}),
                               put<ClippingNode>(scene(), {500, 500}, stencil)};
    std::vector<NodePtr> nodes;
    for (int i = 0; i < 24; ++i)
        nodes.push_back(box(*parents[i % 4], {}, kRed));
    for (const NodePtr& node : nodes)
        node->setContentSize({300, 300});
    const std::function<void(Node&)> changes[] = {
        [&](Node& node) { node.setPosition(somewhere()); },
        [&](Node& node) { node.setColor(Color::fromHex(random.between(0, 0xffffff))); },
        [&](Node& node) { node.setOpacity(random.between(0, 3) * 85); },
        [&](Node& node) { node.setLocalZOrder(random.between(-2, 2)); },
        [&](Node& node) {
            node.setEffect({random.unit() < 0.5 ? Effect::Kind::Gray : Effect::Kind::Normal});
        },
        [&](Node&) {
            window->setContentSize({somewhere().x, 900});
        },
    };

    // Bars lie beside a frame that is not at the window's corner.
    const WindowBuffer windows[] = {{}, {.age = 1}, {.origin = {8, 16}}, {.origin = {8, 16}, .age = 1}};
    for (int round = 0; round < 40; ++round) {
        const WindowBuffer& window = windows[round % std::size(windows)];
        // The rounds change the frame's place in the window, so the pixels left from the last one
        // cannot be built on and the first frame must be whole.
        director().requestRedraw();
        for (int frame = 0; frame < 6; ++frame) {
            random.pick(changes)(*random.pick(nodes));
            renderer().render(director(), window);
        }
        // The frame takes 108 by 192 from (8, 16) at most, so this size also takes in the bars to
        // its right and above it.
        ASSERT_EQ(stalePixels(window, {124, 224}), 0) << "round " << round;
    }
}

TEST_F(RenderTest, APartialRepaintLeavesWhatAWholeOneWouldDraw) {
    // Fine stripes, which a halved copy turns grey.
    const SpriteFrame striped = picture(256, [](int x, int) { return x % 2 ? kWhite : kBlack; });
    std::vector<NodePtr> crowd;
    std::shared_ptr<ProgressNode> ring;
    struct Case {
        const char* name;
        std::function<void()> build;
        std::function<void(int frame)> change;
        int frames;
    };
    // Each lies over the one before, and the smaller are drawn from a halved copy, so that seven are joined
    // and drawn from the whole picture, and six are not.
    const auto crowdAt = [&](float first, float second) {
        return [&, first, second] {
            crowd.clear();
            for (int i = 0; i < 7; ++i) {
                crowd.push_back(put<SpriteNode>(scene(), {60.f * i, 100.f * i}, striped));
                crowd.back()->setScale(i % 2 ? second : first);
            }
        };
    };
    // Odd frames hide the last sprite and even ones show it, so the crowd goes from seven to six
    // and back. That can change the copy from which the other six are drawn, and then their pixels
    // differ outside the last one's area too; repainting that area alone would leave them stale.
    const auto lastComesAndGoes = [&](int frame) { crowd.back()->setVisible(frame % 2 == 0); };
    const Case cases[] = {
        {"one of a crowd of a picture at two sizes comes and goes", crowdAt(0.7f, 1), lastComesAndGoes, 4},
        {"the same, the first of them large", crowdAt(1, 0.7f), lastComesAndGoes, 4},
        {"a countdown whose end moves less than a pixel a frame",
         [&] {
             ring = put<ProgressNode>(scene(), {100, 100}, picture(400, kWhite), ProgressNode::Type::Radial);
             ring->setPercentage(100);
         },
         [&](int frame) { ring->setPercentage(100 - static_cast<float>(frame) * 0.01f); }, 40},
    };
    for (const auto& [name, build, change, frames] : cases) {
        replaceScene();
        build();
        renderer().render(director());
        for (int frame = 1; frame <= frames; ++frame) {
            change(frame);
            renderer().render(director(), {.age = 1});
            // In a frame where the countdown paints nothing, the whole repaint must still put its
            // end where the window already shows it.
            ASSERT_EQ(stalePixels({.age = 1}), 0) << name << ", frame " << frame;
        }
    }
}

TEST_F(RenderTest, APartThatAnOpaquePictureFillsIsPaintedFromThatPictureUp) {
    // A backdrop, a stencilled clip that reaches over the panel's edge, the panel, and a notice on it that
    // fades.
    box(scene(), {0, 0, 1080, 1920}, kBlue);
    box(*put<ClippingNode>(scene(), {500, 800}, std::make_shared<SpriteNode>(disc(600))),
        {-300, -300, 600, 600}, kGreen);
    const NodePtr panel = box(scene(), {100, 400, 800, 800}, kWhite);
    const NodePtr notice = box(scene(), {300, 700, 400, 100}, kRed);
    const NodePtr straddling = box(scene(), {0, 1150, 300, 100}, kRed);
    renderer().render(director(), {.age = 1});

    // Only the first is painted from the panel up; the others show what lies under it.
    const std::pair<const char*, std::function<void(int frame)>> cases[] = {
        {"the notice on the panel", [&](int frame) { notice->setOpacity(255 - frame * 20); }},
        {"a box over the panel's edge", [&](int frame) { straddling->setOpacity(255 - frame * 20); }},
        {"the panel itself", [&](int frame) { panel->setOpacity(255 - frame * 20); }},
    };
    for (const auto& [name, change] : cases) {
        for (int frame = 1; frame <= 3; ++frame) {
            change(frame);
            ASSERT_TRUE(renderer().render(director(), {.age = 1}));
            // Compares the pointers, not the letters, which works because `name` refers to the
            // element of `cases` itself.
            if (name == cases[0].first) {
                EXPECT_EQ(renderer().getStats().drawCalls, 2);
            }
            ASSERT_EQ(stalePixels({.age = 1}), 0) << name << ", frame " << frame;
        }
    }
}

TEST_F(RenderTest, APartWhollyWithinAClipsOpaqueMarkIsPaintedWithoutTheStencil) {
    // A backdrop, a clip whose mark is a disc with a known opaque square in it and whose content fills it,
    // and notices that fade: on the square, and over the disc's edge.
    SpriteFrame mark = disc(600);
    // In the scene the square spans x 300 to 700 and y 600 to 1000. Its corners are 283 from the
    // disc's centre, within the radius of 300, so it claims nothing that is not opaque.
    mark.opaqueArea = {100, 100, 400, 400};
    box(scene(), {0, 0, 1080, 1920}, kBlue);
    box(*put<ClippingNode>(scene(), {500, 800}, std::make_shared<SpriteNode>(mark)), {-300, -300, 600, 600},
        kGreen);
    const NodePtr inside = box(scene(), {400, 750, 200, 100}, kRed);
    const NodePtr straddling = box(scene(), {150, 780, 200, 60}, kRed);
    renderer().render(director(), {.age = 1});

    // On the square, the clip's content and the notice are all there is; elsewhere the marks are drawn.
    const std::pair<const NodePtr&, int> cases[] = {{inside, 2}, {straddling, 4}};
    for (const auto& [notice, drawCalls] : cases) {
        for (int frame = 1; frame <= 3; ++frame) {
            notice->setOpacity(static_cast<std::uint8_t>(255 - frame * 20));
            ASSERT_TRUE(renderer().render(director(), {.age = 1}));
            EXPECT_EQ(renderer().getStats().drawCalls, drawCalls);
            ASSERT_EQ(stalePixels({.age = 1}), 0) << drawCalls << ", frame " << frame;
        }
    }
}

TEST_F(RenderTest, MemoryForAFrameOfManyShapesIsGivenBackOnceFramesNeedFarLess) {
    const SpriteFrame dot = picture(4, kWhite);
    Random& random = Random::getInstance();
    const NodePtr crowd = put<Node>(scene(), {});
    for (int i = 0; i < 30000; ++i) {
        put<SpriteNode>(
            *crowd,
            {static_cast<float>(random.between(0, 1076)), static_cast<float>(random.between(0, 1916))}, dot);
    }
    const NodePtr mover = box(scene(), {0, 0, 10, 10}, kRed);
    // The mover shifts by a unit each time so that a quiet frame too has something to paint;
    // otherwise the renderer would return no value.
    const auto drawFrame = [&](bool crowded) {
        crowd->setVisible(crowded);
        mover->setPosition({mover->getPosition().x + 1, 0});
        ASSERT_TRUE(renderer().render(director(), {.age = 1}));
    };

    // Busy frames with quiet ones between keep what they need, and reallocate nothing.
    drawFrame(true);
    drawFrame(true);
    const std::size_t busy = renderer().getKeptBytes();
    EXPECT_GT(busy, 5u << 20);
    for (int frame = 0; frame < 30; ++frame) {
        drawFrame(frame % 2 == 1);
        ASSERT_EQ(renderer().getKeptBytes(), busy) << "frame " << frame;
    }

    // A few quiet frames in a row keep it too, but not many.
    int quietFrames = 0;
    for (; quietFrames < 3; ++quietFrames)
        drawFrame(false);
    EXPECT_EQ(renderer().getKeptBytes(), busy);
    for (; quietFrames < 30 && renderer().getKeptBytes() > (64u << 10); ++quietFrames)
        drawFrame(false);
    EXPECT_LE(renderer().getKeptBytes(), 64u << 10) << "after " << quietFrames << " quiet frames";

    // A frame shows alike after giving back.
    drawFrame(true);
    EXPECT_EQ(stalePixels({.age = 1}), 0);
}

TEST_F(RenderTest, AFrameReportsWhatItPaintedInTheWindow) {
    const NodePtr corner = box(scene(), {100, 200, 50, 50}, kRed);
    const Vec2 origin{10, 20};
    const WindowBuffer keeping{.origin = origin, .age = 1};
    const auto whole = renderer().render(director(), keeping);
    ASSERT_TRUE(whole);
    EXPECT_TRUE(whole->whole);

    corner->setPosition({110, 200});
    const auto part = renderer().render(director(), keeping);
    ASSERT_TRUE(part);
    EXPECT_FALSE(part->whole);
    const float scale = director().getPixelsPerUnit();
    // The areas are in window pixels, with the origin added and the edges rounded outward. The
    // box's old and new places together span x 100 to 160 and y 200 to 250, at half size 50 to 80
    // and 100 to 125, so the area starts at (60, 120) and is 30 by 25.
    EXPECT_THAT(part->areas,
                ElementsAre(Rect{origin.x + std::floor(100 * scale), origin.y + std::floor(200 * scale),
                                 std::ceil(160 * scale) - std::floor(100 * scale),
                                 std::ceil(250 * scale) - std::floor(200 * scale)}));

    // Changes far apart are painted apart; those that touch, together.
    const NodePtr far = box(scene(), {900, 1700, 50, 50}, kRed);
    const NodePtr near = box(scene(), {160, 200, 50, 50}, kRed);
    renderer().render(director(), keeping);
    corner->setPosition({100, 200});
    far->setPosition({880, 1700});
    EXPECT_EQ(renderer().render(director(), keeping)->areas.size(), 2u);
    // The corner's change spans x 100 to 160 and the near box's 160 to 220; they meet at 160 and
    // become one area.
    corner->setPosition({110, 200});
    near->setPosition({170, 200});
    EXPECT_EQ(renderer().render(director(), keeping)->areas.size(), 1u);

    // So are two crowds of changes far apart, however many shapes they hold.
    std::vector<NodePtr> crowds;
    for (int i = 0; i < 80; ++i)
        crowds.push_back(
            box(scene(), {i < 40 ? 300.f + i : 800.f + i, i < 40 ? 300.f : 1500.f, 20, 20}, kRed));
    renderer().render(director(), keeping);
    for (const NodePtr& node : crowds)
        node->setColor(kGreen);
    EXPECT_EQ(renderer().render(director(), keeping)->areas.size(), 2u);

    corner->setPosition({120, 200});
    // The box moves before either call so that there is something to paint. An age of 0, or none
    // given, does not vouch for the last frame's pixels, so all is painted.
    EXPECT_TRUE(renderer().render(director(), {.origin = origin, .age = 0})->whole);
    corner->setPosition({130, 200});
    EXPECT_TRUE(renderer().render(director(), {.origin = origin})->whole);
}

TEST_F(RenderTest, AShapeThatComesOrGoesBeforeManyRepaintsOnlyWhereItIs) {
    // A row follows a shape that gains a child, which shifts all its shapes in the frame, while the row's
    // last shape changes too.
    const NodePtr early = box(scene(), {0, 0, 10, 10}, kRed);
    std::vector<NodePtr> row;
    // The boxes are 40 wide at steps of 30, so neighbours overlap by 10 units. The last starts at
    // 100 + 30 * 29 = 970, the place used for `last`.
    for (int i = 0; i < 30; ++i)
        row.push_back(box(scene(), {100.f + 30 * i, 1000, 40, 20}, i % 2 ? kGreen : kBlue));
    const WindowBuffer keeping{.age = 1};
    renderer().render(director(), keeping);
    const float scale = director().getPixelsPerUnit();
    const auto pixels = [scale](Rect area) {
        return rectBetween(std::floor(area.x * scale), std::floor(area.y * scale),
                           std::ceil(area.right() * scale), std::ceil(area.top() * scale));
    };
    const Rect added = pixels({40, 40, 20, 20});
    const Rect last = pixels({970, 1000, 40, 20});

    // The child is drawn between the early box and the row, so all thirty shapes move one place on
    // in the drawing order. Matched by that place alone, the whole row would seem changed.
    const NodePtr child = box(*early, {40, 40, 20, 20}, kGreen);
    row.back()->setColor(kRed);
    EXPECT_THAT(renderer().render(director(), keeping)->areas, UnorderedElementsAre(added, last));
    ASSERT_EQ(stalePixels(keeping), 0);
    child->removeFromParent();
    row.back()->setColor(kBlue);
    EXPECT_THAT(renderer().render(director(), keeping)->areas, UnorderedElementsAre(added, last));
    ASSERT_EQ(stalePixels(keeping), 0);

    // Shapes of the row that overlap and trade places are painted again where they meet.
    row[3]->setLocalZOrder(1);
    row.back()->setColor(kRed);
    ASSERT_TRUE(renderer().render(director(), keeping));
    EXPECT_EQ(stalePixels(keeping), 0);
}

TEST_F(RenderTest, ACachedTreeIsOneCallUntilItsContentOrScaleChanges) {
    const auto cached = put<CachedNode>(scene(), {}, Size{200, 200});
    const auto clip = put<ClippingNode>(*cached, {100, 100}, std::make_shared<SpriteNode>(disc(200)));
    for (int layer = 0; layer < 5; ++layer)
        put<SpriteNode>(*clip, {-100, -100}, picture(200, kWhite));
    const auto top = put<SpriteNode>(*clip, {}, quarters());
    EXPECT_GT(capture().stats.drawCalls, 6);

    cached->setPosition({200, 200});
    cached->setOpacity(128);
    const Screenshot moved = capture();
    EXPECT_EQ(moved.stats.drawCalls, 1);
    // (325, 325) is (125, 125) in the cached node and (25, 25) in the quarters, which is blue, at
    // half opacity over black. (390, 390) is 127 from the clip's centre, beyond the radius of 100,
    // so the copy is empty there.
    expectColors(moved, {{{325, 325}, {0, 0, 128}}, {{250, 300}, {128, 128, 128}}, {{390, 390}, kBlack}});

    top->setVisible(false);
    expectColors(capture(), {{{325, 325}, {128, 128, 128}}});
    cached->setScale(2);
    // A copy made for the old scale would be too coarse at twice the size, so the tree is drawn
    // again, as in the first frame.
    EXPECT_GT(capture().stats.drawCalls, 6);
}

}  // namespace
}  // namespace moonharbor::test
