/*
 * Runs a game as a chain of timed phases. Once the deadline has passed, update calls advance,
 * which concludes the running turn or phase, looks for a winner, and then starts the next
 * speaker's turn or enters the phase that nextPhase names. Entering a phase prepares it, announces
 * it and briefs the players, while handle routes packets to the part that owns the running phase.
 * The night's deaths and the vote's exile outlast their own phases and steer the ones that follow.
 */
#include "devserver/game/Game.h"

#include <algorithm>
#include <cmath>

#include "config/GameStateConfig.h"

namespace moonharbor::devserver {
namespace {

using enum Phase;

constexpr int kOfflineTurnSeconds = 3;

/// How long the news of a death that decides the game stays in view before the result covers it.
constexpr double kDecidingDeathSeconds = 3;

bool isSeated(const Player* player) {
    return player && player->isSeated();
}

bool isSeatedAs(const Player* player, CARD_TYPE card) {
    return isSeated(player) && player->card == card;
}

}  // namespace

Game::Game(Table& table, Deck deck, Dice& dice, Charge charge, int actionSeconds)
    : table_(table),
      dice_(dice),
      dealer_(table, std::move(deck), dice, std::move(charge)),
      night_(table, dice),
      ballot_(table),
      talkers_(table),
      actionSeconds_(actionSeconds) {}

void Game::start(double now) {
    now_ = now;
    enter(GAME_BEGIN);
}

void Game::update(double now) {
    now_ = now;
    if (!isOver() && now_ >= deadline_) advance();
}

void Game::handle(const Player& player, const wire::Packet& packet) {
    // Talk is offered to its handlers in every phase, and they decide who may be heard. The switch
    // below lets through only what the running phase accepts.
    dispatch<CGRoomSpeechBegin, CGRoomSpeechOver>(packet, *this, player);
    switch (phase_) {
        case SELECT_CARD: return dispatch<CGRoomSelectCard>(packet, dealer_, player);
        case ACTION:
            return dispatch<CGRoomActionWolfKill, CGRoomActionSeer, CGRoomActionGuard>(packet, night_,
                                                                                       player);
        case WITCH_USE_ANTIDOTE: return dispatch<CGRoomActionWitchAntidote>(packet, night_, player);
        case WITCH_USE_POISON: return dispatch<CGRoomActionWitchPoison>(packet, night_, player);
        case HUNTER_BE_KILL:
        case HUNTER_BE_VOTE: return dispatch<CGRoomActionHunterShoot>(packet, *this, player);
        case LAST_WORDS_BE_KILL:
        case LAST_WORDS_BE_VOTE:
        case SPEECH: return dispatch<CGRoomSpeechEnd>(packet, *this, player);
        case PK_SPEECH: return dispatch<CGRoomPkSpeechEnd>(packet, *this, player);
        case VOTING: return dispatch<CGRoomVoting>(packet, ballot_, player);
        case PK_VOTING: return dispatch<CGRoomPkVoting>(packet, ballot_, player);
        default: return;
    }
}

void Game::noteAbsence(const Player& player) {
    talkers_.end(player);
    // A player who has dropped but keeps the seat also keeps the turn until the deadline. Only one
    // who has given up the seat passes it on at once.
    if (!player.isSeated()) pass(player);
}

void Game::replay(const Player& player) const {
    night_.recallInspections(player);
    night_.recallWard(player, phase_ == ACTION);
    // The comparisons here and below rest on the order of the Phase values. A player who returns
    // during the day gets both landmarks with their full times, then the running phase with the
    // time that is left.
    for (const Phase landmark : {NIGHT_BEGIN, DAY_BEGIN}) {
        if (phase_ > landmark) table_.tell(player, stateOf(landmark, secondsOf(landmark)));
    }
    if (phase_ >= PK_SPEECH && phase_ <= PK_VOTING_RESULT) ballot_.announceVotes(player);
    table_.tell(player, stateOf(phase_, secondsLeft()));
    brief(player);

    // The client times every later tie-break speaker by the last phase record.
    if (phase_ == PK_SPEECH && speakers_.size() > 1) table_.tell(player, stateOf(phase_, secondsOf(phase_)));
}

void Game::advance() {
    talkers_.endAll();
    // The deciding death has had its time in view, so nothing more is concluded and no further
    // phase begins.
    if (isDecided_) return enter(GAME_END);

    // The count is taken before conclude, so that a hunter's shot fired there shows up as a new
    // death.
    std::size_t dead = table_.deadCount();
    conclude();
    if (awaitEndAfterDeaths(dead)) return;
    // A winner without a new death leaves no news to keep in view, so the result follows at once.
    if (const std::optional<Camp> winner = table_.winner()) {
        winner_ = *winner;
        enter(GAME_END);
    } else if (speaker()) {
        // More speakers are waiting, so the phase stays as it is. Only the deadline and the
        // briefing are renewed, and the phase is not announced again.
        startStep();
    } else {
        // Counted anew, so that only deaths caused by entering the phase can delay the end, such
        // as those of the night result.
        dead = table_.deadCount();
        enter(nextPhase());
        awaitEndAfterDeaths(dead);
    }
}

/// When the deaths since `deadBefore`, announced this moment, decide the game, it ends a little later.
bool Game::awaitEndAfterDeaths(std::size_t deadBefore) {
    const std::optional<Camp> winner = table_.winner();
    // With no new death this returns false even when there is a winner, and leaves the deadline
    // alone.
    if (!winner || table_.deadCount() == deadBefore) return false;
    winner_ = *winner;
    isDecided_ = true;
    deadline_ = now_ + kDecidingDeathSeconds;
    return true;
}

void Game::conclude() {
    // The end of the turn is announced while the speaker is still at the front. Popping first
    // would name the next speaker, or find none.
    if (speaker()) {
        if (phase_ == PK_SPEECH) {
            table_.tellAll(GCRoomPkSpeechEnd{speaker()->id});
        } else {
            table_.tellAll(GCRoomSpeechEnd{speaker()->id});
        }
        speakers_.pop_front();
        // Players who gave up their seats while waiting lose their turns, so the next front is
        // someone who is seated.
        std::erase_if(speakers_, std::not_fn(isSeated));
    }
    if (phase_ == ACTION) night_.concludeActions();
    if (phase_ == WITCH_USE_POISON) night_.concludePoison();
    if (hunter_) shoot();
}

// Names the phase to follow from the results that conclude and prepare have left behind, and
// changes nothing itself. Where a special phase does not apply, the case falls through to the
// choice that would come after it.
Phase Game::nextPhase() const {
    const Player* exiled = ballot_.exiled();
    switch (phase_) {
        case GAME_BEGIN: return SELECT_CARD;
        case SELECT_CARD: return SHOW_CARD;
        case NIGHT_BEGIN: return ACTION;
        // A dead witch's phases still run, or their absence would give her card away.
        case ACTION: return table_.holds(CARD_TYPE::Witch) ? WITCH_USE_ANTIDOTE : DAY_BEGIN;
        case WITCH_USE_ANTIDOTE: return WITCH_USE_POISON;
        case WITCH_USE_POISON: return DAY_BEGIN;
        case DAY_BEGIN: return NIGHT_RESULT;
        case NIGHT_RESULT:
            // Only a bitten hunter may shoot. One who was poisoned is in deaths_.poisoned and gets
            // no such phase.
            if (isSeatedAs(deaths_.bitten, CARD_TYPE::Hunter)) return HUNTER_BE_KILL;
            [[fallthrough]];
        // Last words after a night belong to the first day, and only if one of the dead is still
        // seated.
        case HUNTER_BE_KILL: return day_ == 1 && nightSpeaker() ? LAST_WORDS_BE_KILL : SPEECH;
        case LAST_WORDS_BE_KILL: return SPEECH;
        case SPEECH: return VOTING;
        case VOTING: return VOTING_RESULT;
        case PK_SPEECH: return PK_VOTING;
        case PK_VOTING: return PK_VOTING_RESULT;
        case VOTING_RESULT:
        case PK_VOTING_RESULT:
            // A tie comes before any exile. Tied players who have left do not count, so a tie
            // without seated players brings no second round of speeches.
            if (std::ranges::any_of(ballot_.tied(), isSeated)) return PK_SPEECH;
            if (isSeatedAs(exiled, CARD_TYPE::Hunter)) return HUNTER_BE_VOTE;
            if (isSeatedAs(exiled, CARD_TYPE::Idiot)) return IDIOT_BE_VOTE;
            [[fallthrough]];
        case HUNTER_BE_VOTE:
        // An exiled hunter or idiot comes through here after the phase of his own, so he has last
        // words like anyone else.
        case IDIOT_BE_VOTE: return isSeated(exiled) ? LAST_WORDS_BE_VOTE : NIGHT_BEGIN;
        // Takes in SHOW_CARD, which leads to the first night, and LAST_WORDS_BE_VOTE, which leads
        // to the next one.
        default: return NIGHT_BEGIN;
    }
}

void Game::enter(Phase phase) {
    phase_ = phase;
    speakers_.clear();
    // Preparing comes before the announcement because the packet carries day_, which a new night
    // raises, and before startStep because the briefing sends the results and speakers set here.
    prepare();
    table_.tellAll(stateOf(phase, secondsOf(phase)));
    startStep();
}

void Game::prepare() {
    switch (phase_) {
        case SHOW_CARD: dealer_.deal(); break;
        case NIGHT_BEGIN:
            // The count starts at 0, so the first night and the day after it are both day 1.
            ++day_;
            night_.fall();
            break;
        case NIGHT_RESULT: deaths_ = night_.dawn(); break;
        case HUNTER_BE_KILL: hunter_ = deaths_.bitten; break;
        // Not null here, since nextPhase picks this phase only when nightSpeaker has found
        // someone.
        case LAST_WORDS_BE_KILL: speakers_.push_back(nightSpeaker()); break;
        case SPEECH: lineUpSpeakers(); break;
        case VOTING: ballot_.open(); break;
        case PK_SPEECH: std::ranges::copy_if(ballot_.tied(), std::back_inserter(speakers_), isSeated); break;
        case PK_VOTING: ballot_.openTieBreak(); break;
        case VOTING_RESULT:
        case PK_VOTING_RESULT: ballot_.count(); break;
        case HUNTER_BE_VOTE: hunter_ = ballot_.exiled(); break;
        case LAST_WORDS_BE_VOTE: speakers_.push_back(ballot_.exiled()); break;
        case GAME_END:
            for (Player& player : table_.players())
                player.revealed = true;
            break;
        default: break;
    }
}

void Game::startStep() {
    // The deadline is set before the briefing, which sends the seconds left. An absent speaker
    // gets only kOfflineTurnSeconds, so the table does not sit through a full silent turn.
    deadline_ = now_ + (speaker() && !speaker()->online ? kOfflineTurnSeconds : secondsOf(phase_));
    for (const Player& player : table_.players())
        brief(player);
}

void Game::brief(const Player& player) const {
    switch (phase_) {
        case SELECT_CARD: return dealer_.offer(player);
        case SHOW_CARD: return dealer_.showCard(player);
        case ACTION: return night_.recallActions(player);
        case WITCH_USE_ANTIDOTE: return night_.offerAntidote(player);
        case WITCH_USE_POISON: return night_.offerPoison(player);
        case NIGHT_RESULT:
            table_.tell(player, GCRoomNightResult{idOf(deaths_.bitten), idOf(deaths_.poisoned)});
            table_.showIfRevealed(player, deaths_.bitten);
            return table_.showIfRevealed(player, deaths_.poisoned);
        case LAST_WORDS_BE_KILL:
        case LAST_WORDS_BE_VOTE:
            return table_.tell(player, GCRoomLastWord{speaker()->id, !speaker()->online, secondsLeft()});
        case SPEECH: {
            GCRoomSpeech turn{speaker()->id, !speaker()->online, secondsLeft()};
            // The list starts at 1 because the front of the queue is the speaker already named in
            // the packet.
            for (std::size_t i = 1; i < speakers_.size(); ++i)
                turn.list.push_back(speakers_[i]->pos);
            return table_.tell(player, turn);
        }
        case VOTING_RESULT: ballot_.announceVotes(player); return ballot_.announceOutcome(player);
        case PK_SPEECH: return table_.tell(player, GCRoomPkSpeech{speaker()->id});
        case PK_VOTING_RESULT: ballot_.announceTieBreak(player); return ballot_.announceOutcome(player);
        case GAME_END:
            return table_.tell(player, GCRoomEndInfo{static_cast<int>(winner_), table_.listFor(player)});
        default: return;
    }
}

/// Round the table from the seat after the wolves' victim, or from a seat drawn by lot.
void Game::lineUpSpeakers() {
    const std::vector<Player>& players = table_.players();
    // Seats count from 1 and indexes from 0, so the victim's seat number is the index of the next
    // seat. With nine players in seat order, victim 3 gives index 3, which is seat 4, and victim 9
    // wraps to index 0, which is seat 1.
    const std::size_t first = deaths_.bitten ? deaths_.bitten->pos : dice_.below(players.size());
    for (std::size_t i = 0; i < players.size(); ++i) {
        const Player& player = players[(first + i) % players.size()];
        if (player.isInPlay()) speakers_.push_back(&player);
    }
}

void Game::pass(const Player& player) {
    // A pass from anyone but the speaker does nothing. Otherwise a late packet from the previous
    // speaker would cut the next turn short.
    if (&player == speaker()) advance();
}

void Game::onCGRoomSpeechBegin(const Player& player, const CGRoomSpeechBegin&) {
    // After the end everyone may talk to everyone. Before it, only the speaker is heard by all,
    // and wolves hear one another during the night's actions.
    if (isOver() || &player == speaker()) {
        talkers_.begin(player, Talkers::Audience::Everyone);
    } else if (phase_ == ACTION && player.playsAs(CARD_TYPE::Wolf)) {
        talkers_.begin(player, Talkers::Audience::Wolves);
    }
}

void Game::onCGRoomActionHunterShoot(const Player& player, const CGRoomActionHunterShoot& pick) {
    Player* target = table_.findInPlay(pick.id);
    // The shot is only noted here and is fired when the phase concludes, so until then the hunter
    // can still change or withdraw it.
    if (&player == hunter_ && target) shot_.apply(player, *target, pick.op);
}

void Game::shoot() {
    for (const auto [hunter, target] : shot_.standing()) {
        // A pick holds its maker as const, so the reveal goes through hunter_. Without a standing
        // shot the loop does not run, and the hunter's card is not revealed here.
        hunter_->revealed = true;
        table_.kill(*target, DEAD_TYPE::HunterShot);
        table_.tellAll(GCRoomActionHunterShootRet{hunter->id, target->id});
        for (const Player& viewer : table_.players()) {
            table_.showIfRevealed(viewer, hunter);
            table_.showIfRevealed(viewer, target);
        }
    }
    // Both are reset even when no shot was fired, so that a later conclude does not fire again and
    // a second hunter starts without an old pick.
    shot_.clear();
    hunter_ = nullptr;
}

/// Only one of the night's dead has last words.
Player* Game::nightSpeaker() const {
    // The bitten player comes first. The poisoned one speaks only if nobody was bitten or the
    // victim has left the seat.
    for (Player* dead : {deaths_.bitten, deaths_.poisoned}) {
        if (isSeated(dead)) return dead;
    }
    return nullptr;
}

int Game::secondsOf(Phase phase) const {
    // Both the announced time and the deadline come from here, so an override reaches clients and
    // server alike.
    if (phase == ACTION && actionSeconds_ > 0) return actionSeconds_;
    return findRow(*getGameStateConfig(table_.rules().modId), phase)->dt;
}

int Game::secondsLeft() const {
    // Never below 1: with 0.3 seconds left the rounding gives 0, and 1 is sent.
    return std::max(1, static_cast<int>(std::lround(deadline_ - now_)));
}

GCRoomGameState Game::stateOf(Phase phase, int seconds) const {
    return {std::string(phaseKey(phase)), seconds, day_, static_cast<int>(phase)};
}

}  // namespace moonharbor::devserver
