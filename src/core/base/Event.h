// The channels that display objects and the session raise, with the records they carry.
#pragma once

#include <string>
#include <vector>

#include "core/base/EventDispatcher.h"
#include "engine/base/Geometry.h"

namespace moonharbor {

class RadioButton;

namespace Event {
enum TouchKind { Touch_began, Touch_moved, Touch_ended, Touch_cancelled, Touch_over, Touch_out };
enum Answer { Confirm_yes, Confirm_no, Confirm_known, Confirm_close };
}  // namespace Event

struct TouchRecord {
    Event::TouchKind etype = Event::Touch_began;
    Vec2 p;      // window coordinates
    Vec2 delta;  // of a move: the way since the previous report
    int id = 0;  // of the finger; only a multi-touch panel sees others than the first
};

struct MultiTouchRecord {
    Event::TouchKind etype = Event::Touch_began;
    std::vector<TouchRecord> touches;
};

struct ClickRecord {
    Vec2 p;
};

struct SelectionRecord {
    RadioButton& target;
};

struct FlipRecord {
    Vec2 p;  // where the pages came to rest
    int currentUnit = 1;
};

struct FrameRecord {
    EventDispatcher& target;
    double delay = 0;  // seconds since the previous frame
};

struct ConfirmRecord {
    Event::Answer etype = Event::Confirm_known;
};

struct PlayRecord {
    int frame = 0;
    double time = 0;
};

struct RoomKeyRecord {
    std::string key;
};

namespace Event {

inline constexpr Channel<TouchRecord> TouchEvent{"touch"};
inline constexpr Channel<MultiTouchRecord> MultiTouchEvent{"multiTouch"};
inline constexpr Channel<ClickRecord> Click{"click"};
inline constexpr Channel<SelectionRecord> Selected{"selected"};
inline constexpr Channel<SelectionRecord> Change{"change"};
inline constexpr Channel<FlipRecord> FlipUnitEvent{"flipUnit"};
inline constexpr Channel<FrameRecord> Frame{"frame"};
inline constexpr Channel<ConfirmRecord> Confirm{"confirm"};
inline constexpr Channel<PlayRecord> PlayFrame{"playFrame"};
inline constexpr Channel<PlayRecord> PlayEnd{"playEnd"};
inline constexpr Channel<RoomKeyRecord> RoomAutoUiFix{"RoomAutoUiFix"};
inline constexpr Channel<> MasterRefresh{"masterRefresh"};
inline constexpr Channel<> LoginSuccess{"LogicSuccess"};
inline constexpr Channel<> EnterScene{"EnterScene"};

/// Follows every "touch" of the kind ended: a release over the object, wherever the touch began.
inline constexpr Channel<TouchRecord> Released{"released"};

// Channels of the earlier hero game.
inline constexpr Channel<> Refresh{"refresh"};
inline constexpr Channel<> Finish{"finish"};
inline constexpr Channel<> InitEnd{"initEnd"};
inline constexpr Channel<> MoveEnded{"moveEnded"};
inline constexpr Channel<> Hero_enterScene{"heroEnterScene"};
inline constexpr Channel<> BattleEnd{"battleEnd"};
inline constexpr Channel<> BattleStart{"battleStart"};
inline constexpr Channel<> BagRefresh{"bagRefresh"};
inline constexpr Channel<> ShopCntRefresh{"shopCntRefresh"};
inline constexpr Channel<> ShopBuyVirtual{"shopBuyVirtual"};
inline constexpr Channel<> FightEnd{"fightEnd"};
inline constexpr Channel<> FightHarm{"fightHarm"};
inline constexpr Channel<> FightDie{"fightDie"};
inline constexpr Channel<> FightReport{"fightReport"};
inline constexpr Channel<> FightStart{"fightStart"};
inline constexpr Channel<> FightPower{"fightPower"};
inline constexpr Channel<> FightHit{"fightHit"};
inline constexpr Channel<> FightCombo{"fightCombo"};
inline constexpr Channel<> FightRound{"fightRound"};
inline constexpr Channel<> ChapterEnd{"chapterEnd"};
inline constexpr Channel<> HeroRecruitRemove{"HeroRecruitRemove"};
inline constexpr Channel<> GameStartEnd{"GameStartEnd"};
inline constexpr Channel<> GuideRemove{"GuideRemove"};
inline constexpr Channel<> LvUpUIEnd{"LvUpUIEnd"};
inline constexpr Channel<> TeamLvUp{"TeamLvUp"};

}  // namespace Event

}  // namespace moonharbor
