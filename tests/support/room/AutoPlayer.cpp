/*
 * Plays by looking at the screen again and again. playUntil() is the loop behind every longer
 * move: it tests the condition, calls onFrame, lets act() answer what is on show and steps one
 * frame. The public moves differ in their first taps and in the condition they wait for. Pop-ups
 * are answered once, while a turn is taken whenever the pass button shows.
 */
#include "support/room/AutoPlayer.h"

#include <algorithm>

#include <fmt/core.h>

#include "modules/room/RoomCommon.h"

namespace moonharbor::test {
namespace {

constexpr double kPatienceSeconds = 3600;
constexpr double kTalkSeconds = 1;

}  // namespace

void AutoPlayer::match(RoomModel model) {
    if (UiRig::shown("MainTip")) rig_.tap("MainTip.close");
    rig_.tap(model == RoomModel::RoomModel6 ? "noviceModel" : "happyModel");
    playUntil([] { return UiRig::stage().isScene("room"); });
}

void AutoPlayer::playUntil(const std::function<bool()>& condition) {
    // Counts on the rig's clock, not in real time: at 0.25 s a frame, the hour is over after at
    // most 14,400 rounds.
    const double deadline = rig_.wallTime() + kPatienceSeconds;
    while (!condition()) {
        require(rig_.wallTime() < deadline, "played for an hour in vain");
        onFrame();
        act();
        rig_.stepFrame(frameDelay);
    }
}

void AutoPlayer::playToResult() {
    playUntil([] { return UiRig::shown("GameResult") != nullptr; });
}

void AutoPlayer::rematch() {
    rig_.tap("GameResult.btnOk");
    // This condition also acts. It runs before every frame, so whichever button shows is tapped
    // again until the game starts.
    playUntil([this] {
        for (const char* button : {"Operation.ready", "Operation.match"}) {
            if (UiRig::shown(button)) rig_.tap(button);
        }
        return UiRig::shown("topView.gameStart") != nullptr;
    });
}

void AutoPlayer::act() {
    if (isNew("Vote")) pickSeat();
    if (isNew("PoliceWitchSave.btnOk")) rig_.tap("PoliceWitchSave.btnOk");
    if (UiRig::shown("Operation.pass")) takeTurn();
}

bool AutoPlayer::isNew(std::string_view popUp) {
    DisplayObject* object = UiRig::shown(popUp);
    if (!object || answered_.is(object)) return false;
    // Remembers the object and not its name, so a later pop-up of the same name counts as new.
    // Only the latest one is kept.
    answered_ = object;
    return true;
}

// From the last seat down, so that he picks himself last of all, as people sit first.
void AutoPlayer::pickSeat() {
    const auto& titles = UiRig::find("Vote.title").getChildren();
    // Relies on one title picture being visible; its name tells which question the pick answered.
    const std::string title = (*std::ranges::find_if(titles, &DisplayObject::isVisible))->name;
    for (int pos = RoomCommon::ROOM_SEAT_LEN; pos > 0; --pos) {
        // Holds on to the seat during the tap, which may make the screen drop it, because its mark
        // is read afterwards.
        const auto seat = Weak<Control>(UiRig::shown<Control>(fmt::format("Vote.Seat{}", pos))).lock();
        if (!seat) continue;
        rig_.tap(*seat);
        // No mark means that the seat did not accept the tap, so the next lower one is tried and
        // nothing is recorded.
        if (!seat->child("selectedIcons").isVisible()) continue;
        picks_.push_back({title, pos});
        return;
    }
}

void AutoPlayer::takeTurn() {
    rig_.press(UiRig::centerOf(UiRig::find("Operation.speak")));
    // One frame of a whole second passes with the button held, so onFrame gets a look at him while
    // he is speaking.
    rig_.stepFrame(kTalkSeconds);
    onFrame();
    rig_.release();
    // The turn may have ended during the talk, so the button is looked up afresh.
    if (UiRig::shown("Operation.pass")) rig_.tap("Operation.pass");
}

}  // namespace moonharbor::test
