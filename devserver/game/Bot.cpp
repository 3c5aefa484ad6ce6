/*
 * Keeps a picture of the table from the packets it hears and answers them after a delay. hear()
 * passes each packet to its handler, which updates `roster_` or queues an answer with plan(), and
 * takeDue() hands the answers out. A new game state drops what is still queued, so no answer
 * outlives its phase. The player list must come before the packets that look a player up, because
 * recordOf() throws for an unknown id.
 */
#include "devserver/game/Bot.h"

namespace moonharbor::devserver {
namespace {

bool isLiving(const Protocol::PlayerData& record) {
    return record.dead == DEAD_TYPE::ALIVE && record.playing == PLAYING_TYPE::IN_ROOM;
}

// For picks that any seat may suffer; living() still leaves out the dead and those who have left.
bool anyone(const Protocol::PlayerData&) {
    return true;
}

bool isOnBallot(const Protocol::PlayerData& record) {
    return record.ext != 1;
}

}  // namespace

template <class Pick>
void Bot::planPick(const PlayerId& target) {
    if (!target.empty()) plan(dice_.between(1, 4), Pick{.id = target, .op = 1});
}

template <class Pass>
void Bot::speakIfMine(const PlayerId& speaker) {
    if (speaker != id_) return;
    // All three delays count from the packet just heard. With 3 seconds, the speech begins at 0.5,
    // is over at 3 and the turn is passed at 3.3, so the packets leave in that order.
    const double seconds = dice_.between(2.5, 4.5);
    plan(0.5, CGRoomSpeechBegin{});
    plan(seconds, CGRoomSpeechOver{});
    plan(seconds + 0.3, Pass{});
}

void Bot::hear(const wire::Packet& packet, double now) {
    // Set before the handlers run, because plan() adds its delays to it.
    now_ = now;
    dispatch<GCRoomGameState, GCRoomPlayerListInfo, GCRoomPlayerInfo, GCRoomCard, GCRoomShowCard, GCRoomQuit,
             GCRoomActionWolfKill, GCRoomActionSeerRet, GCRoomActionGuardRet, GCRoomActionWitchAntidote,
             GCRoomActionWitchPoison, GCRoomActionHunterShootRet, GCRoomNightResult, GCRoomDayVotingResult,
             GCRoomLastWord, GCRoomSpeech, GCRoomPkSpeech, GCRoomEndInfo>(packet, *this);
}

std::optional<wire::Packet> Bot::takeDue(double now) {
    // The map is sorted by due time, so a first entry that is not due means that none is. Each
    // call gives one packet, and a caller repeats it until nothing comes.
    if (plans_.empty() || plans_.begin()->first > now) return {};
    return std::move(plans_.extract(plans_.begin()).mapped());
}

void Bot::onGCRoomGameState(const GCRoomGameState& state) {
    plans_.clear();
    day_ = state.arg2;
    const Record& me = recordOf(id_);
    const bool votes = isLiving(me) && isOnBallot(me);
    switch (phaseFromKey(state.key)) {
        case Phase::ACTION:
            if (isLiving(me)) actAtNight();
            break;
        // Being alive is not asked for here, since the hunter shoots on being killed or voted out.
        case Phase::HUNTER_BE_KILL:
        case Phase::HUNTER_BE_VOTE:
            if (me.card == CARD_TYPE::Hunter) planPick<CGRoomActionHunterShoot>(suspect(anyone));
            break;
        case Phase::VOTING:
            // Emptied at the ordinary vote and filled again by the speeches of a tie-break, which
            // PK_VOTING then reads.
            tied_.clear();
            if (votes) planPick<CGRoomVoting>(suspect(isOnBallot));
            break;
        case Phase::PK_VOTING:
            if (votes)
                planPick<CGRoomPkVoting>(
                    suspect([this](const Record& other) { return tied_.contains(other.id); }));
            break;
        default: break;
    }
}

void Bot::onGCRoomPlayerListInfo(const GCRoomPlayerListInfo& message) {
    for (Record record : message.list) {
        // A list hides the cards that a seer has learnt.
        Record& known = roster_[record.id];
        // A seat known as Wolf and listed as Hidden stays Wolf. A player seen for the first time
        // has no known card, so the listed one stands.
        if (record.card == CARD_TYPE::Hidden && known.card) record.card = known.card;
        known = std::move(record);
    }
}

// A seer asks only about hidden cards, and so not about a seat it has learnt. The witch is not
// here because she answers offers, and other roles do nothing. When nobody fits, the target is
// empty and planPick() sends nothing.
void Bot::actAtNight() {
    const std::optional<CARD_TYPE> card = recordOf(id_).card;
    if (card == CARD_TYPE::Wolf) {
        planPick<CGRoomActionWolfKill>(
            anyLiving([](const Record& other) { return other.card != CARD_TYPE::Wolf; }));
    } else if (card == CARD_TYPE::Seer) {
        planPick<CGRoomActionSeer>(
            anyLiving([](const Record& other) { return other.card == CARD_TYPE::Hidden; }));
    } else if (card == CARD_TYPE::Guard) {
        planPick<CGRoomActionGuard>(
            anyLiving([this](const Record& other) { return other.id != lastGuarded_; }));
    }
}

/// Follows the wolves in earlier seats. People sit first, so the pack goes along with them.
void Bot::onGCRoomActionWolfKill(const GCRoomActionWolfKill& pick) {
    // A wolf in seat 5 follows a pick from seat 3 but ignores one from seat 7, and also its own.
    // With one direction only, two bots cannot keep chasing each other's picks.
    if (pick.selected == 0 || recordOf(pick.wolfId).pos >= recordOf(id_).pos) return;
    // Drops the bot's own pick if it is still waiting, which would otherwise go out later and
    // replace the one it follows.
    plans_.clear();
    plan(dice_.between(0.4, 1), CGRoomActionWolfKill{.id = pick.id, .op = 1});
}

void Bot::onGCRoomActionSeerRet(const GCRoomActionSeerRet& verdict) {
    // Puts a wolf that the seer has found into the roster, where suspect() looks first.
    if (verdict.ret == 0) recordOf(verdict.id).card = verdict.card;
}

void Bot::onGCRoomActionGuardRet(const GCRoomActionGuardRet& answer) {
    lastGuarded_ = answer.id;
}

void Bot::onGCRoomActionWitchAntidote(const GCRoomActionWitchAntidote& offer) {
    if (offer.id.empty() || offer.antidote == 0) return;
    // Saves itself for certain and others half of the time. The answer is sent either way, with
    // `op` false to decline.
    const bool saves = offer.id == id_ || dice_.below(2) == 0;
    plan(dice_.between(1, 4), CGRoomActionWitchAntidote{.op = saves});
}

void Bot::onGCRoomActionWitchPoison(const GCRoomActionWitchPoison& offer) {
    // Holds back on the first day and half of the time afterwards, and then sends nothing at all.
    if (offer.poison != 0 && day_ > 1 && dice_.below(2) == 0)
        planPick<CGRoomActionWitchPoison>(suspect(anyone));
}

void Bot::onGCRoomNightResult(const GCRoomNightResult& result) {
    bury(result.id1, DEAD_TYPE::WolfKill);
    bury(result.id2, DEAD_TYPE::WitchPoison);
}

void Bot::onGCRoomLastWord(const GCRoomLastWord& turn) {
    speakIfMine<CGRoomSpeechEnd>(turn.id);
}

void Bot::onGCRoomSpeech(const GCRoomSpeech& turn) {
    speakIfMine<CGRoomSpeechEnd>(turn.id);
}

void Bot::onGCRoomPkSpeech(const GCRoomPkSpeech& turn) {
    tied_.insert(turn.id);
    speakIfMine<CGRoomPkSpeechEnd>(turn.id);
}

/// A known wolf if the bot is good; otherwise most often the day's rumour, but never a known friend.
PlayerId Bot::suspect(const Filter& eligible) {
    const bool isWolf = recordOf(id_).card == CARD_TYPE::Wolf;
    if (!isWolf) {
        PlayerId wolf =
            anyLiving([&](const Record& other) { return eligible(other) && other.card == CARD_TYPE::Wolf; });
        if (!wolf.empty()) return wolf;
    }

    // The bot's own card is known to it, so it fails the test in either camp: a wolf sees Wolf,
    // and the others see a card that is not Hidden.
    const auto mayBeFoe = [&](const Record& other) {
        return eligible(other) && (isWolf ? other.card != CARD_TYPE::Wolf : other.card == CARD_TYPE::Hidden);
    };
    // Three times in four the bot listens to the rumour.
    if (const std::vector<PlayerId> candidates = living(eligible);
        !candidates.empty() && dice_.below(4) != 0) {
        // A fresh Dice with a shared seed, such as 70 + 2 on day 2, makes bots with the same
        // candidates pick the same player. The candidates are therefore not filtered by what this
        // bot knows, and come in the order of their ids. A pick that it knows to be no foe is
        // dropped for a random one below.
        PlayerId rumoured = Dice(rumour_ + day_).pick(candidates);
        if (mayBeFoe(recordOf(rumoured))) return rumoured;
    }
    return anyLiving(mayBeFoe);
}

std::vector<PlayerId> Bot::living(const Filter& eligible) const {
    std::vector<PlayerId> ids;
    for (const auto& [id, record] : roster_) {
        if (isLiving(record) && eligible(record)) ids.push_back(id);
    }
    return ids;
}

PlayerId Bot::anyLiving(const Filter& eligible) {
    const std::vector<PlayerId> ids = living(eligible);
    // An empty id stands for nobody, which planPick() and suspect() both check for.
    return ids.empty() ? PlayerId{} : dice_.pick(ids);
}

void Bot::bury(const PlayerId& id, DEAD_TYPE cause) {
    // The record stays in the roster, so later packets can still look the player up. An empty id
    // means that nobody died.
    if (!id.empty()) recordOf(id).dead = cause;
}

}  // namespace moonharbor::devserver
