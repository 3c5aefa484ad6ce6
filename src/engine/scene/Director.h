// Runs the current scene: advances it frame by frame, hands it the player's input and relates design units
// to the pixels of the frame. It knows neither window nor graphics context.
#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Service.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneNode.h"

namespace moonharbor::engine {

class EditBoxNode;

class Director : public Service<Director> {
public:
    explicit Director(Size frameSize);
    ~Director();

    /// Takes effect at once and is safe inside any callback; the old scene exits and is cleaned up.
    void runScene(std::shared_ptr<SceneNode> scene);
    const std::shared_ptr<SceneNode>& getRunningScene() const { return scene_; }

    /// In pixels.
    Size getFrameSize() const { return frameSize_; }
    void setFrameSize(Size pixels);

    /// The window is always this many design units high (1920 at first); its width follows the frame's shape.
    void setDesignHeight(float height);
    Size getWinSize() const;
    float getPixelsPerUnit() const { return frameSize_.height / designHeight_; }

    /// Called after the frame's size has changed.
    std::function<void()> onResize;

    bool isDisplayStats() const { return displayStats_; }
    void setDisplayStats(bool display);

    /// Advances timers, then actions, then updates by `delay` seconds.
    void step(double delay);

    /// For how many seconds steps would change nothing, and nothing would need drawing, unless input came.
    double secondsUntilBusy() const;

    /// The scene hears only touch 0; further fingers reach the touch nodes that ask for them. Phases that
    /// belong to no touch are dropped.
    void handleTouch(Touch::Phase phase, Vec2 designPoint, int id = 0);
    void cancelTouches();
    void handleKey(Key key);
    void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }

    /// The edit box that typing goes to, if any.
    std::shared_ptr<EditBoxNode> getFocus() const { return focus_.lock(); }
    void setFocus(const std::shared_ptr<EditBoxNode>& box);

    /// Typed or pasted text, the input method's unfinished text, and an editing key.
    void handleText(const std::string& text);
    void handleComposition(const std::string& text);
    void handleEditKey(EditKey key);

    /// Without a handler, errors go to the log.
    void setErrorHandler(std::function<void(const std::string&)> handler);

    /// Runs `work` and hands an exception to the error handler. Every callback of the engine goes through it,
    /// the actions of every frame too, so it takes the callable as it is.
    template <std::invocable Work>
    void guard(Work&& work) {
        try {
            std::forward<Work>(work)();
        } catch (const std::exception& error) {
            report(error.what());
        } catch (...) {
            report("unknown error");
        }
    }

    /// Asks the program to quit.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    /// Whether the picture differs from the one last drawn.
    bool needsRedraw() const;

    /// Asks for the whole frame, whatever has changed.
    void requestRedraw() { drawnRevision_.reset(); }
    bool isRedrawRequested() const { return !drawnRevision_; }
    void draw(Canvas& canvas);

private:
    struct FrameWork;

    static void collect(const NodePtr& node, FrameWork& work);
    static double secondsUntilWork(const Node& node);
    void touchScene(const Touch& touch);
    void report(const std::string& error);

    std::shared_ptr<SceneNode> scene_;
    std::unique_ptr<FrameWork> lastWork_;  // the last frame's, unless a step is under way
    std::weak_ptr<EditBoxNode> focus_;
    std::function<void(const std::string&)> errorHandler_;
    std::map<int, Vec2> touches_;  // where each was last reported
    std::optional<std::uint64_t> drawnRevision_;
    Size frameSize_;
    float designHeight_ = 1920;
    bool displayStats_ = false;
    bool inputEnabled_ = true;
    bool ended_ = false;
};

}  // namespace moonharbor::engine
