// Compositions that play pictures, count, pulse, or act on a whole tree.
// No screen of this client plays any of these yet; only the tests of some do. They are the ready-made effects
// for the next screens: a strip of frames played from one picture (`a_play`), a game's start counted down in
// digit pictures (`a_countdown`, `play_countdown`), cells that pop in one after another (`a_scale_seq`), a
// balance that counts up to its new value (`a_num_rolling`), a press pulse on a button (`showScaleEffect`),
// and a whole screen shown at an opacity or faded in or out in one call (`setUiOpacity`, `setUIFade`,
// `setUIOpacityAll`).
#pragma once

#include <string>

#include "core/ui/Label.h"
#include "core/utils/ActionUtil.h"
#include "engine/scene/SpriteNode.h"

namespace moonharbor {

/// An animation whose frames lie in a grid in one picture file.
struct FrameGrid {
    std::string res;
    double time = 0;  // seconds a frame
    Size frame;
    int across = 1;  // rows
    int row = 1;     // frames in a row
};

/// Plays the frames that remain after `beginSec`; unless it loops, the sprite then removes itself.
void a_play(engine::SpriteNode& obj, const FrameGrid& config, bool loop, double beginSec = 0,
            double delay = 0, EndCall done = {});

/// Shows the object, swells it and fades it out.
void a_countdown(Actor obj, double delay, float scale = 1, EndCall done = {});

/// Digit pictures named 1.png to `count`.png in the folder `path`, in the order they are shown.
struct CountdownPictures {
    std::string path;
    int count = 0;
    Vec2 position;
    float scale = 1;
};

/// Shows the last `beginSec` pictures, one a second. Does nothing unless 1 < beginSec <= count.
void play_countdown(Actor parent, const CountdownPictures& config, int beginSec, double delay = 0,
                    const EndCall& done = {});

/// Pops the nodes in one after the other.
void a_scale_seq(const std::vector<engine::NodePtr>& nodes, float scale, double t, EndCall done = {});

/// Counts up by one each millisecond.
void a_num_rolling(Label& obj, int target = 0, int from = 0, EndCall after = {});

/// A press pulse with a flash of brightness; nothing while the target runs another action.
void showScaleEffect(Actor target);

/// These two act on the pictures and texts of a tree, and leave its plain containers alone.
void setUiOpacity(Actor obj, std::uint8_t opacity);
/// `fade` is fadeIn, fadeOut or fadeTo; `after` is called once for every node that faded.
void setUIFade(Actor ui, const engine::ActionPtr& fade, const EndCall& after = {});

void setUIOpacityAll(Actor obj, std::uint8_t opacity);

}  // namespace moonharbor
