/*
 * Drives real SDL windows and checks what reaches the director, the scene and the screen. One
 * fixture uses the offscreen driver and pushes made-up events into SDL's queue, then runs one
 * frame to have them handled. The other opens a window in a private X server, resizes it from
 * outside and reads back its pixels. In both, the video driver hint must be set before the window
 * is made, and a frame must run before the director knows the window's size.
 */
#include <cstdio>

#include <SDL.h>

#include "engine/SceneFixture.h"
#include "engine/Window.h"
#include "engine/XServer.h"
#include "engine/input/EditBoxNode.h"
#include "engine/render/GlxSurface.h"

namespace moonharbor::test {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using enum Touch::Phase;

/// A real window without a display, fed through SDL's own event queue.
class WindowTest : public SceneFixture {
protected:
    WindowTest() {
        // The override priority beats a driver named in the environment. The window is built in
        // the body, not as a plain member, so that the hint comes first.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        window.emplace(WindowSetup{.size = Size{500, 400}});
        scene().onTouch = [this](const Touch& touch) { touches.emplace_back(touch.phase, touch.location); };
        window->runFrame(director());
    }

    void send(std::initializer_list<SDL_Event> events) {
        // The list's elements are const and SDL wants a mutable pointer, hence the copy. All the
        // events are handled in order within one frame.
        for (SDL_Event event : events)
            SDL_PushEvent(&event);
        window->runFrame(director());
    }

    static SDL_Event mouse(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        return {.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                           .button = button,
                           .state = down,
                           .x = x,
                           .y = y}};
    }

    static SDL_Event finger(Uint32 type, SDL_FingerID id, float y) {
        return {.tfinger = {.type = type, .fingerId = id, .x = 0.5f, .y = y}};
    }

    static SDL_Event key(bool down, SDL_Keycode code, Uint16 modifiers = 0) {
        return {.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP,
                        .state = down,
                        .keysym = {.sym = code, .mod = modifiers}}};
    }

    static SDL_Event windowEvent(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

    static auto touchAt(Touch::Phase phase, Vec2 point) {
        using namespace ::testing;
        return Pair(phase, FieldsAre(FloatNear(point.x, 0.01f), FloatNear(point.y, 0.01f)));
    }

    std::optional<Window> window;
    std::vector<std::pair<Touch::Phase, Vec2>> touches;
};

TEST_F(WindowTest, TheMouseTouchesInsideTheBarsAndLosingFocusCancels) {
    EXPECT_EQ(director().getFrameSize(), (Size{300, 400}));
    // The picture is 300 wide in a window of 500, with bars of 100 at the sides, and one pixel is
    // 1920 / 400 = 4.8 units. So x 50 is in a bar and ignored, while (150, 100) becomes (50 x 4.8,
    // 300 x 4.8) = (240, 1440).
    send({mouse(true, 50, 100), mouse(false, 150, 100), mouse(true, 150, 100, SDL_BUTTON_RIGHT),
          mouse(true, 150, 100), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), mouse(false, 150, 100)});
    EXPECT_THAT(touches, ElementsAre(touchAt(Began, {240, 1440}), touchAt(Cancelled, {240, 1440})));
}

TEST_F(WindowTest, ATallWindowKeepsTheWholeDesignWidth) {
    window.emplace(WindowSetup{.size = Size{270, 600}});
    window->runFrame(director());
    // Here a pixel is 4 units and the picture 480 high, with bars of 60 above and below. The press
    // at y 30 is in a bar; the one at 70 lies 470 above the picture's foot, which gives 1880.
    send({mouse(true, 10, 30), mouse(false, 10, 30), mouse(true, 10, 70)});
    EXPECT_EQ(director().getWinSize(), (Size{1080, 1920}));
    EXPECT_THAT(touches, ElementsAre(touchAt(Began, {40, 1880})));
}

TEST_F(WindowTest, OnlyTheFirstFingerReachesTheScene) {
    // Finger 8 is ignored from press to release because 7 was down first; 9 counts since 7 has
    // lifted by then.
    send({finger(SDL_FINGERDOWN, 7, 0.5f), finger(SDL_FINGERDOWN, 8, 0.1f), finger(SDL_FINGERUP, 7, 0.75f),
          finger(SDL_FINGERUP, 8, 0.1f), finger(SDL_FINGERDOWN, 9, 0.25f)});
    EXPECT_THAT(touches, ElementsAre(touchAt(Began, {720, 960}), touchAt(Ended, {720, 480}),
                                     touchAt(Began, {720, 1440})));
}

TEST_F(WindowTest, KeysGoToTheFocusedBoxAndOtherwiseToTheScene) {
    std::vector<Key> keys;
    scene().onKeyReleased = [&](Key released) { keys.push_back(released); };
    const auto edit = put<EditBoxNode>(scene(), {}, Size{1440, 1920});
    EXPECT_FALSE(SDL_IsTextInputActive());
    send({key(false, SDLK_ESCAPE), mouse(true, 250, 200), mouse(false, 250, 200)});
    EXPECT_TRUE(SDL_IsTextInputActive());

    SDL_SetClipboardText("狼人杀");
    // The paste makes k狼人杀, Backspace takes the last character and Return ends the editing. The
    // release of k must not reach the scene, which has seen only the Escape sent before the box
    // had the focus.
    send({{.text = {.type = SDL_TEXTINPUT, .text = "k"}},
          key(false, SDLK_k),
          key(true, SDLK_v, KMOD_LCTRL),
          key(true, SDLK_BACKSPACE),
          key(true, SDLK_RETURN)});
    EXPECT_EQ(edit->getText(), "k狼人");
    EXPECT_THAT(keys, ElementsAre(Key::Escape));
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(WindowTest, MinimisingRestoringAndClosingAreReportedOnce) {
    std::string changes;
    window->onBackground = [&] { changes += 'b'; };
    window->onForeground = [&] { changes += 'f'; };
    // Restoring a window that was not minimised reports nothing, and neither does maximising, so
    // only one b and one f remain.
    send({windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_TRUE(director().needsRedraw()) << "nothing is drawn while minimised";
    send({windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_MAXIMIZED), {.type = SDL_QUIT}});
    EXPECT_FALSE(director().needsRedraw());
    EXPECT_EQ(changes, "bf");
    EXPECT_TRUE(director().hasEnded());
}

/// A real window in an X server of the test's own, with no window manager to hold its size to any hint, and
/// a scene that is red wherever it is drawn.
class XWindowTest : public SceneFixture {
protected:
    XWindowTest() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
        window.emplace(WindowSetup{.title = "月汐狼人杀", .size = Size{300, 400}});
        id = XServer::currentWindow();
        box(scene(), {-1e4f, -1e4f, 2e4f, 2e4f}, kRed);
        // Red on red, so that every frame repaints a part and the picture stays the same.
        const auto mover = box(scene(), {0, 0, 100, 100}, kRed);
        scene().scheduleUpdate([this, mover](double) {
            mover->setPosition({static_cast<float>(++steps % 2) * 100, 0});
            // The exchange clears the request as it reads it, so the resize happens in one frame
            // only.
            if (const auto size = std::exchange(resizeWhileStepping, std::nullopt))
                server.resize(id, size->first, size->second);
        });
        window->runFrame(director());
    }

    /// The first frame at the new size.
    void resize(int width, int height) {
        server.resize(id, width, height);
        window->runFrame(director());
    }

    /// Of the window as the screen shows it, after a frame at a shape that needs no bars.
    int strayPixels(int width, int height) const {
        // Shapes from 9:16 to 3:4 need no bars, as 270 x 480 and 330 x 440 do not; in other shapes
        // the bars would be counted as stray.
        const auto shown = server.pixels(id, width, height);
        return static_cast<int>(
            std::ranges::count_if(shown, [](unsigned long pixel) { return pixel != 0xff0000; }));
    }

    // Declared ahead of the window so that the server runs before SDL connects and is destroyed
    // after the window.
    XServer server;
    std::optional<Window> window;
    unsigned long id = 0;
    std::optional<std::pair<int, int>> resizeWhileStepping;  // done once, after the frame's events
    int steps = 0;
};

TEST_F(XWindowTest, TheFirstFrameAfterAResizeIsDrawnForTheNewSize) {
    for (const auto& [width, height] :
         {std::pair{330, 440}, {270, 480}, {240, 400}, {450, 600}, {300, 400}}) {
        resize(width, height);
        EXPECT_EQ(strayPixels(width, height), 0) << width << " x " << height;
    }
}

TEST_F(XWindowTest, AnySizeAtAnyPaceIsSurvived) {
    // Each pair is set before a frame, and the second while the frame is under way, after SDL has heard of
    // the first: as dragging an edge makes them, and as small as a window without hints can be.
    const std::pair<int, int> sizes[][2] = {{{600, 800}, {250, 300}}, {{540, 1}, {1, 1}},
                                            {{700, 700}, {100, 1}},   {{300, 400}, {540, 960}},
                                            {{1, 300}, {400, 300}},   {{800, 600}, {240, 320}}};
    for (const auto& [before, during] : sizes) {
        resize(before.first, before.second);
        resizeWhileStepping = during;
        // The first frame is resized from within its own update; the second is the first to start
        // at that size.
        window->runFrame(director());
        window->runFrame(director());
    }
    resize(330, 440);
    EXPECT_EQ(strayPixels(330, 440), 0);
}

TEST_F(XWindowTest, ARefusedPresentCostsAFrameAndNotTheProcess) {
    const auto surface = GlxSurface::ofCurrentContext();
    ASSERT_TRUE(surface);
    // The window is 300 by 400, so this area is refused with false, and the next call must still
    // succeed.
    EXPECT_FALSE(surface->show(std::vector{Rect{0, 0, 5000, 5000}}));
    EXPECT_TRUE(surface->show(std::vector{Rect{0, 0, 300, 400}}));
    resize(330, 440);
    EXPECT_EQ(strayPixels(330, 440), 0);
}

TEST_F(XWindowTest, TheWindowIsFoundByItsChineseName) {
    const std::unique_ptr<FILE, decltype(&pclose)> search(popen("xdotool search --name 月汐", "r"), pclose);
    ASSERT_TRUE(search);
    unsigned long found = 0;
    // If xdotool cannot run or finds no window, there is no number to read and this check fails,
    // not the one on the pipe.
    EXPECT_EQ(std::fscanf(search.get(), "%lu", &found), 1);
    EXPECT_EQ(found, id);
}

}  // namespace
}  // namespace moonharbor::test
