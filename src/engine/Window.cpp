/*
 * Runs the desktop side of the main loop: it paces frames, passes SDL's events to the director and
 * presents what the renderer draws. A turn goes in a fixed order: sleep, take events, step the
 * director, follow the text focus, then draw if something changed. The drawable's size, the frame
 * within its bars and the pixels per point are shared state, which event handling and drawing
 * refresh and which touches and the text input area are converted with.
 */
#include "engine/Window.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <vector>

#include <SDL.h>

#include "engine/FrameWait.h"
#include "engine/input/EditBoxNode.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace moonharbor::engine {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A sixtieth of a second, rounded to whole microseconds.
constexpr auto kFramePeriod = 16667us;

// These go to the director when the key is released, whether or not an edit box has the focus.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {{SDLK_ESCAPE, Key::Escape},
                                                 {SDLK_AC_BACK, Key::Escape},
                                                 {SDLK_r, Key::R},
                                                 {SDLK_t, Key::T},
                                                 {SDLK_k, Key::K}};

// These act on key presses, so SDL's repeats of a held key reach the edit box too.
constexpr std::pair<SDL_Keycode, EditKey> kEditKeys[] = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},  {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},      {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Return},       {SDLK_KP_ENTER, EditKey::Return}};

Vec2 pointOf(const auto& mouseEvent) {
    return {static_cast<float>(mouseEvent.x), static_cast<float>(mouseEvent.y)};
}

// Ctrl+V or the GUI key with V, and Shift+Insert.
bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

// Takes over a string that SDL allocated: the copy is made before `owner` frees the original. Null
// gives an empty string.
std::string takeSdlText(char* text) {
    const std::unique_ptr<char, decltype(&SDL_free)> owner(text, SDL_free);
    return text ? text : "";
}

}  // namespace

class Window::Impl {
public:
    Impl(Window& window, const WindowSetup& setup)
        : window_(window),
          narrowest_(setup.narrowest),
          widest_(setup.widest),
          context_(setup.title, setup.size, setup.videoStarted) {
        // The click that brings the window to the front also counts as a touch.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Long compositions then arrive as SDL_TEXTEDITING_EXT, whose text has to be freed by its
        // receiver.
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        // Fingers are handled by their own events; without this a finger would also arrive as a
        // mouse, and so as a second touch.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetWindowMinimumSize(context_.window(), 135, 240);
        SDL_GL_SetSwapInterval(1);
        // SDL may begin with text input on, which would make runFrame fetch events in every frame.
        // followFocus turns it on when an edit box needs it.
        SDL_StopTextInput();
        measure();
    }

    Size frameSize() const { return frame_.size(); }
    void finishDrawing() { context_.finish(); }

    void runFrame(Director& director) {
        // After a slow frame the rhythm starts afresh instead of hurrying to catch up.
        frameDue_ = std::max(frameDue_ + kFramePeriod, Clock::now());
        // Collected anew for each frame, since what the game waits on may change between frames.
        Scheduler::getInstance().collectDescriptors(descriptors_);
        const auto [frame, fetchDisplay] = wait_.sleep(
            frameDue_, frameDue_ + kFramePeriod * idleFrames(director), kFramePeriod, descriptors_);
        // The wait may have slept through several periods, so the next frame is counted from the
        // one it woke for.
        frameDue_ = frame;
        // An input method may deliver its text by other ways than the display's connection.
        const bool fetch = fetchDisplay || SDL_IsTextInputActive();
        bool talked = false;
        // Handling one event already counts as traffic, because the loop's last part runs after
        // each one.
        for (SDL_Event event; nextEvent(fetch, event); talked = true)
            handle(event, director);
        // Events may have changed the frame's size, and the step should see the new one.
        director.setFrameSize(frame_.size());

        const Clock::time_point now = Clock::now();
        // The first frame steps by 0 seconds, having no earlier one to measure from. Later ones
        // get the real time passed, including whatever was slept through.
        director.step(std::chrono::duration<double>(now - steppedAt_.value_or(now)).count());
        steppedAt_ = now;
        followFocus(director);
        // The director goes on stepping while the window is minimised; just the drawing is left
        // out.
        if (minimised_) return;
        // Only a frame that will be drawn asks the window system for its size, so a still one costs nothing.
        if (director.needsRedraw()) fit(context_.prepareBuffer(), director);
        // The back buffer's age goes along because an older buffer lacks the changes of the frames
        // since. The answer is empty when there is nothing to present.
        if (const auto repaint = renderer_.render(director, {frame_.origin(), context_.backBufferAge()})) {
            const Rect window{0, 0, drawable_.width, drawable_.height};
            // A whole repaint is presented as one rectangle over the entire drawable, bars
            // included. If presenting fails, the redraw request makes a later frame draw again.
            if (!context_.present(repaint->whole ? std::span(&window, 1)
                                                 : std::span<const Rect>(repaint->areas)))
                director.requestRedraw();
            talked = true;
        }
        if (talked) wait_.noteTraffic();
    }

private:
    /// Frames after the next one that would change nothing, one less for a timer that the frames' uneven
    /// lengths make due a little early.
    static int idleFrames(const Director& director) {
        constexpr double kFramesAtMost = 60;  // the wait sleeps less anyway; this keeps infinity countable
        // With 0.1 seconds to go this is 5.99, which gives 5 whole frames and, less one, 4 to
        // sleep through. A busy director gives -1, clamped to 0.
        const double frames =
            director.secondsUntilBusy() / std::chrono::duration<double>(kFramePeriod).count();
        return static_cast<int>(std::clamp(std::floor(frames) - 1, 0., kFramesAtMost));
    }

    /// `fetch` asks the window system too; otherwise only what is queued already, such as pushed events.
    static bool nextEvent(bool fetch, SDL_Event& event) {
        // SDL_PollEvent pumps the window system first, while SDL_PeepEvents just removes the next
        // event from SDL's own queue.
        return fetch ? SDL_PollEvent(&event) == 1
                     : SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;
    }

    /// From what SDL's events last told.
    void measure() {
        int width = 0;
        int height = 0;
        int pointsWide = 0;
        SDL_GL_GetDrawableSize(context_.window(), &width, &height);
        SDL_GetWindowSize(context_.window(), &pointsWide, nullptr);
        // A window 1440 points wide with 2880 pixels gives 2. The lower bound of 1 keeps a window
        // without a size from dividing by zero.
        pixelsPerPoint_ =
            static_cast<float>(std::max(width, 1)) / static_cast<float>(std::max(pointsWide, 1));
        measure({static_cast<float>(width), static_cast<float>(height)});
    }

    /// The frame drawn next is drawn for the back buffer's size, which may be newer than SDL's.
    void fit(Size buffer, Director& director) {
        // The ratio of pixels to points stays as last measured, since the buffer tells nothing
        // about points.
        if (buffer == drawable_) return;
        measure(buffer);
        director.setFrameSize(frame_.size());
    }

    // Fits the frame between the narrowest and widest shapes. A drawable of 1920 by 1080 with a
    // widest shape of 0.75 leaves 810 pixels for the frame and bars of 555 on the left and right;
    // one of 1080 by 2400 with a narrowest of 0.5625 gets bars of 240 above and below. Rounding
    // down keeps the frame on whole pixels.
    void measure(Size pixels) {
        drawable_ = {std::max(pixels.width, 1.f), std::max(pixels.height, 1.f)};

        // Bars are equally wide on both sides, so the frame's origin tells whether there are any.
        const Vec2 bar{std::floor(std::max(drawable_.width - drawable_.height * widest_, 0.f) / 2),
                       std::floor(std::max(drawable_.height - drawable_.width / narrowest_, 0.f) / 2)};
        frame_ = {bar.x, bar.y, drawable_.width - 2 * bar.x, drawable_.height - 2 * bar.y};
    }

    /// From the window's points, which count from the top, to design units.
    Transform pointsToDesign(const Director& director) const {
        const float unit = 1 / director.getPixelsPerUnit();
        // The right-hand transform is applied first: it scales points to pixels, turns the
        // vertical axis round and takes off the bars.
        return Transform::scaling(unit, unit) *
               Transform{pixelsPerPoint_, 0, 0, -pixelsPerPoint_, -frame_.x, drawable_.height - frame_.y};
    }

    // A touch cannot begin on a bar, but moves and ends there are passed on, so that a drag
    // leaving the frame still finishes.
    void touch(Touch::Phase phase, Vec2 points, int id, Director& director) const {
        const Vec2 location = pointsToDesign(director).apply(points);
        const Size area = director.getWinSize();
        const bool onBar = !Rect{0, 0, area.width, area.height}.contains(location);
        if (phase != Touch::Phase::Began || !onBar) director.handleTouch(phase, location, id);
    }

    /// Fingers are numbered in the order they come down, from 0 whenever all have been lifted.
    void handle(Touch::Phase phase, const SDL_TouchFingerEvent& event, Director& director) {
        if (phase == Touch::Phase::Began) {
            // Two fingers get 0 and 1; if the first is lifted and another comes down while the
            // second stays, that one gets 2.
            if (fingers_.empty()) fingersNumbered_ = 0;
            fingers_[event.fingerId] = fingersNumbered_++;
        }
        const auto finger = fingers_.find(event.fingerId);
        // A finger forgotten by cancelTouches may still move or lift; those events are dropped.
        if (finger == fingers_.end()) return;
        // SDL gives finger positions as shares of the window, from 0 to 1, whereas touch() expects
        // points.
        const Vec2 pixels{event.x * drawable_.width, event.y * drawable_.height};
        touch(phase, pixels * (1 / pixelsPerPoint_), finger->second, director);
        // Erased last, because the touch above still reads the finger's number.
        if (phase == Touch::Phase::Ended) fingers_.erase(finger);
    }

    // Forgetting the fingers as well keeps their later events from reaching the director after the
    // cancel.
    void cancelTouches(Director& director) {
        fingers_.clear();
        director.cancelTouches();
    }

    void handle(const SDL_Event& event, Director& director) {
        using enum Touch::Phase;
        switch (event.type) {
            case SDL_QUIT: return director.end();
            case SDL_WINDOWEVENT: return handle(event.window, director);
            // The mouse is touch 0, and its motion is passed on whether or not a button is held.
            case SDL_MOUSEMOTION: return touch(Moved, pointOf(event.motion), 0, director);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return;
                return touch(event.button.state == SDL_PRESSED ? Began : Ended, pointOf(event.button), 0,
                             director);
            case SDL_FINGERDOWN: return handle(Began, event.tfinger, director);
            case SDL_FINGERMOTION: return handle(Moved, event.tfinger, director);
            case SDL_FINGERUP: return handle(Ended, event.tfinger, director);
            case SDL_KEYDOWN:
            case SDL_KEYUP: return handle(event.key, director);
            // This text lies within the event itself, so unlike the extended composition's it is
            // not freed.
            case SDL_TEXTINPUT: return director.handleText(event.text.text);
            case SDL_TEXTEDITING: return director.handleComposition(event.edit.text);
            case SDL_TEXTEDITING_EXT: return director.handleComposition(takeSdlText(event.editExt.text));
            default: return;
        }
    }

    void handle(const SDL_KeyboardEvent& event, Director& director) {
        if (event.state == SDL_RELEASED) {
            for (const auto& [code, key] : kKeys) {
                if (code == event.keysym.sym) director.handleKey(key);
            }
        } else if (director.getFocus()) {
            // Pasted text takes the same way into the edit box as typed text.
            if (isPaste(event.keysym)) director.handleText(takeSdlText(SDL_GetClipboardText()));
            for (const auto& [code, key] : kEditKeys) {
                if (code == event.keysym.sym) director.handleEditKey(key);
            }
        }
    }

    void handle(const SDL_WindowEvent& event, Director& director) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            // The contents may be lost or the size changed, so measuring comes before the redraw.
            case SDL_WINDOWEVENT_EXPOSED: measure(); return director.requestRedraw();
            case SDL_WINDOWEVENT_FOCUS_LOST: return cancelTouches(director);
            case SDL_WINDOWEVENT_MINIMIZED: return setMinimised(true, director);
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: return setMinimised(false, director);
            default: return;
        }
    }

    void setMinimised(bool minimised, Director& director) {
        // Acts on real changes alone: maximising a window that was not minimised, for instance,
        // calls nothing back.
        if (std::exchange(minimised_, minimised) == minimised) return;
        cancelTouches(director);
        director.requestRedraw();
        // The callback is copied, so it may replace the window's own while it runs. An unset one
        // is skipped.
        if (const auto callback = minimised ? window_.onBackground : window_.onForeground)
            director.guard(callback);
    }

    /// The input method runs only while an edit box has the focus, and shows its candidates beside it.
    void followFocus(const Director& director) {
        // Runs after the step, so it sees the focus and the box's position as this frame leaves
        // them.
        const auto box = director.getFocus();
        const bool typing = SDL_IsTextInputActive();
        if (!box && typing) SDL_StopTextInput();
        if (!box) return;

        // From the box's own space to design units, then back through the touch conversion to
        // window points.
        const Rect area = (pointsToDesign(director).inverse() * box->getNodeToWorldTransform())
                              .apply(box->getContentRect());
        if (!typing) SDL_StartTextInput();
        // The exchange stands first so that the new area is stored even when input has just
        // started. SDL is told again only if the box moved or typing began.
        if (std::exchange(inputArea_, area) != area || !typing) {
            const SDL_Rect points{static_cast<int>(area.x), static_cast<int>(area.y),
                                  static_cast<int>(area.width), static_cast<int>(area.height)};
            SDL_SetTextInputRect(&points);
        }
    }

    Window& window_;
    float narrowest_;
    float widest_;
    // Declared before the wait and the renderer, so it is made before them and destroyed after
    // them; the wait needs its window throughout.
    GlContext context_;
    FrameWait wait_{context_.window()};
    std::vector<int> descriptors_;  // that the game's polls wait on, kept for their memory
    Renderer renderer_;

    Size drawable_;  // pixels
    Rect frame_;     // pixels, within the drawable
    float pixelsPerPoint_ = 1;
    std::map<SDL_FingerID, int> fingers_;
    int fingersNumbered_ = 0;
    Rect inputArea_;  // points
    bool minimised_ = false;
    // Starts at the clock's epoch, so the first frame is due at once.
    Clock::time_point frameDue_;
    std::optional<Clock::time_point> steppedAt_;
};

// Impl keeps just a reference to this window, so the callbacks may be set after construction.
Window::Window(const WindowSetup& setup) : impl_(std::make_unique<Impl>(*this, setup)) {}

// Defined here, where Impl is complete, as the unique_ptr needs to delete it.
Window::~Window() = default;

Size Window::getFrameSize() const {
    return impl_->frameSize();
}

void Window::finishDrawing() {
    impl_->finishDrawing();
}

void Window::runFrame(Director& director) {
    impl_->runFrame(director);
}

}  // namespace moonharbor::engine
