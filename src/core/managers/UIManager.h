// Closes pop-ups and plays the buttons' sounds. It also keeps a stack of screens in the current scene, of
// which only the top one exists, and a stack of child screens over that one.
// The live client uses only `removeUI`, `reset` and `playMusic`; the stacks are what the earlier game's
// screens open through (`addUI`, `addChildUI`). `replaceUI2`, `hasChildUI`, `pushChild` and `popChild`,
// `getTopParams` and `setTopParams`, `setUIStatus` and `removeCurUIMask` are the rest of that way of opening
// screens, and no screen calls them: it suits a lobby screen opened by name with effects, covered by others,
// and rebuilt with its saved status when they close.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/base/LayerColor.h"
#include "core/managers/ScreenRequest.h"
#include "core/managers/UIEffect.h"
#include "engine/base/Service.h"

namespace moonharbor {

class UIManager : public Service<UIManager>, public Tracked {
public:
    /// Restores what a screen showed when another was opened over it.
    using Status = std::function<void(Control&)>;

    /// Plays a sound of "res/sound/ui/" once.
    static void playMusic(std::string_view name);
    static std::shared_ptr<LayerColor> newGrayLayer(std::string name = "gray_layer");
    /// Widens a screen's hit box to the window's height, and moves its "back" button to the corner.
    static void setBackBtn(Control& ui);
    /// The child of that name of the current scene's root screen, or null.
    static Control* getUI(std::string_view name);

    /// Closes a screen or pop-up, after its closing effect if it has one.
    void removeUI(Control& ui);
    /// Forgets both stacks; every scene does this when it is cleared.
    void reset();

    /// Opens the screen in place of the current one, which is rebuilt when this one closes.
    Control* addUI(ScreenRequest request);
    /// Opens the screen over the current one. Without one it acts as addUI() and answers null.
    Control* addChildUI(ScreenRequest request);
    /// Opens the screen as the only one on the stack.
    Control* replaceUI(ScreenRequest request);
    /// The same, half a second later.
    void replaceUI2(ScreenRequest request);

    Control* getCurrentUI() const { return current_.lock().get(); }
    bool hasChildUI() const { return !stack_.empty(); }
    Control* topChild() const;
    void pushChild(Control& ui) { children_.emplace_back(&ui); }
    Control* popChild();

    /// What the top screen will be rebuilt from. Setting it fails on an empty stack.
    const ScreenRequest* getTopParams() const;
    bool setTopParams(ScreenRequest request);
    void setUIStatus(Status status = {});

    void removeCurUIMask(std::string_view name = "gray_layer");
    /// The backdrop and the grey mask under the stacked screens; only the main scene has them.
    void setUIBg(bool shown);
    void setUIGray(bool shown);
    /// Shows and raises, or hides, the main scene's chat panel when it has one.
    static void setChatUI(bool shown);

private:
    struct Record {
        ScreenRequest request;
        Status status;
    };

    void show(const ControlPtr& ui);
    void finishClosing(Control& ui);
    void returnToPreviousScreen();
    void returnToPreviousChild();
    void raiseCurrent();

    std::vector<Record> stack_;
    std::vector<Weak<Control>> children_;
    Weak<Control> current_;
    Weak<Control> backdrop_;
    Weak<Control> grayLayer_;
};

}  // namespace moonharbor
