/*
 * Plays whole games against a Room with no network, by sending packets for a seat and then
 * checking the server's table and the mail that each seat received. The usual course is to open a
 * room, run to a phase, send picks, run on and read the results. runTo stops only on a fresh entry
 * into a phase and clears the mail before each tick, so whatever a check needs must be read before
 * the next run. next() moves the clock too, but lets the mail pile up. Nobody acts unless the test
 * sends for him, except in the last two tests, which seat bots.
 */
#include <functional>

#include "RoomRig.h"
#include "modules/match/Protocol.h"

namespace moonharbor::devserver {
namespace {

using enum CARD_TYPE;
using enum Phase;
using namespace PacketID;
using testing::ElementsAre;
using testing::IsEmpty;

// The fixture is itself the room's Outbox, so test bodies call open, send and runTo directly. Each
// test gets a new object, with the clock at 0 and no diamonds; a second open within a test
// replaces the room but lets the clock run on.
struct RulesTest : testing::Test, RoomRig {
    const Deck kSix{Wolf, Wolf, Seer, Hunter, Human, Human};

    // Seats:        1     2     3     4      5       6      7
    const Deck kAll{Wolf, Wolf, Seer, Witch, Hunter, Guard, Idiot, Human, Human, Human, Human, Wolf};

    // Seat 1 must hold a Wolf, as it does in each deck used with this. Called during ACTION, it
    // goes on to the next night's, and it returns with the phase still open for more picks.
    void bite(int target) {
        runTo(ACTION);
        pick<CGRoomActionWolfKill>(1, target);
    }

    // Fits kAll only, where seat 4 is the Witch. The ten-card decks have her in seat 9.
    void poison(int target) {
        runTo(WITCH_USE_POISON);
        pick<CGRoomActionWitchPoison>(4, target);
    }

    // The bitten player comes first and the poisoned one second; either is empty if there is none.
    std::pair<PlayerId, PlayerId> dawn() {
        runTo(NIGHT_RESULT);
        const GCRoomNightResult result = at(1).take<GCRoomNightResult>().value();
        return {result.id1, result.id2};
    }

    // One vote is enough, since nobody else casts any: the target votes for himself. Returns at
    // the start of VOTING_RESULT, with the mail of that moment still unread.
    void voteOut(int target) {
        runTo(VOTING);
        pick<CGRoomVoting>(target, target);
        runTo(VOTING_RESULT);
    }

    // Reads the table as it is filtered for this viewer, in seat order, with Hidden for a card he
    // may not know.
    std::vector<CARD_TYPE> cardsSeenBy(int seat) {
        std::vector<CARD_TYPE> cards;
        for (const auto& record : room->table().listFor(player(seat)))
            cards.push_back(record.card.value());
        return cards;
    }

    // Moves on by one phase, so call it while the deciding phase is running. 0 is a win for the
    // wolves and 1 a win for their opponents; a phase other than GAME_END gives nullopt.
    std::optional<int> winner() {
        return next() == GAME_END ? at(1).take<GCRoomEndInfo>().value().win : std::nullopt;
    }

    /// Plays on until seat 1 hears a packet of that number, and then to the end: the seconds in between.
    double secondsFromNewsToEnd(int news) {
        // Drops what has already arrived, so that only a packet sent from now on counts as the
        // news.
        at(1).clear();
        while (std::ranges::count(at(1).numbers(), news) == 0)
            tick();
        const double heard = now;
        while (!room->game().isOver())
            tick();
        // A tick is 0.25, which a double holds exactly, so the difference can be compared with a
        // whole number without a tolerance.
        return now - heard;
    }
};

using Deaths = std::pair<PlayerId, PlayerId>;

TEST_F(RulesTest, OpensWithLooksAndShowsEachViewerOnlyTheirShare) {
    open(kSix);
    EXPECT_THAT(at(3).numbers(), ElementsAre(GC_FACE_GET_PLAYER_INFO_LIST, GC_MATCH_ROOM_ENTER,
                                             GC_ROOM_PLAYER_LIST_INFO, GC_ROOM_GAME_STATE));
    // Before SHOW_CARD a player does not see even his own card.
    EXPECT_THAT(cardsSeenBy(1), testing::Each(Hidden));

    runTo(SHOW_CARD);
    EXPECT_THAT(at(1).numbers(), ElementsAre(GC_ROOM_GAME_STATE, GC_ROOM_CARD, GC_ROOM_PLAYER_INFO));
    EXPECT_EQ(at(1).take<GCRoomPlayerInfo>()->info.show, 0);
    // The line above has taken seat 1's copy, so only the other wolf still holds one.
    EXPECT_THAT(whoGot<GCRoomPlayerInfo>(), ElementsAre(2));
    EXPECT_THAT(cardsSeenBy(2), ElementsAre(Wolf, Wolf, Hidden, Hidden, Hidden, Hidden));

    bite(5);
    runTo(NIGHT_RESULT);
    // In a game of six the bitten player's card is turned up at dawn. With twelve, below, no such
    // packet goes out.
    EXPECT_EQ(at(3).take<GCRoomShowCard>().value().card, Human);
    EXPECT_THAT(cardsSeenBy(3), ElementsAre(Hidden, Hidden, Seer, Hidden, Human, Hidden));

    open(kAll);
    bite(8);
    runTo(NIGHT_RESULT);
    EXPECT_THAT(whoGot<GCRoomShowCard>(), IsEmpty());
}

TEST_F(RulesTest, AGrabIsChargedOnceAndKeepsTheMix) {
    const Deck deck{Human, Human, Human, Human, Wolf, Seer};
    open(deck);
    diamonds = {{"1", 100}, {"2", 100}, {"3", 9}};
    runTo(SELECT_CARD);
    // Only the first grab counts: seat 1 pays 15 once, going from 100 to 85, and the later Wolf
    // does not replace the Seer. Seat 2 asks for a card that is taken and for one that is not in
    // this deck, and seat 3 is refused with 9 diamonds; neither of them pays.
    for (const CARD_TYPE card : {Seer, Seer, Wolf})
        send(1, CGRoomSelectCard{card});
    send(2, CGRoomSelectCard{Seer});
    send(2, CGRoomSelectCard{Witch});
    send(3, CGRoomSelectCard{Wolf});

    EXPECT_EQ(diamonds, (std::map<PlayerId, int>{{"1", 85}, {"2", 100}, {"3", 9}}));
    EXPECT_EQ(at(1).take<GCRoomSelectCard>().value().ret, 0);
    EXPECT_EQ(at(2).take<GCRoomSelectCard>().value().ret, 1);
    EXPECT_EQ(at(3).take<GCRoomSelectCard>().value().ret, 1);
    EXPECT_EQ(at(6).take<GCRoomSelectCardRet>().value().cnt, 1);
    runTo(SHOW_CARD);
    EXPECT_EQ(player(1).card, Seer);
    // Seat 6 was dealt the Seer and has a Human in exchange, so the game still holds four Humans,
    // one Wolf and one Seer.
    EXPECT_EQ(player(6).card, Human);
}

TEST_F(RulesTest, TheWolvesLatestPicksDecideAndOnlyWolvesHearOfThem) {
    open(kAll);
    bite(8);
    pick<CGRoomActionWolfKill>(1, 9);
    // An op of 0 withdraws a pick, but only the one that stands. Seat 1 has already moved from 8
    // to 9, so 9 stays. Seat 2 then does withdraw its standing pick of 10, which leaves 9 as the
    // only victim named.
    pick<CGRoomActionWolfKill>(1, 8, 0);
    pick<CGRoomActionWolfKill>(2, 10);
    pick<CGRoomActionWolfKill>(2, 10, 0);
    // Seats 3 and 8 are not wolves, and there is no seat 99, so none of these picks may reach the
    // tally.
    for (const int pretender : {3, 8})
        pick<CGRoomActionWolfKill>(pretender, 11);
    pick<CGRoomActionWolfKill>(1, 99);
    send(2, CGRoomSpeechBegin{});
    send(8, CGRoomSpeechBegin{});
    EXPECT_THAT(whoGot<GCRoomActionWolfKill>(), ElementsAre(1, 2, 12));
    EXPECT_THAT(whoGot<GCRoomSpeechBegin>(), ElementsAre(1, 2, 12));

    // next() keeps the mail, so what is sent as ACTION ends can still be checked seat by seat.
    next();
    EXPECT_THAT(whoGot<GCRoomSpeechOver>(), ElementsAre(1, 2, 12));
    EXPECT_THAT(whoGot<GCRoomActionWolfKillRet>(), ElementsAre(1, 2, 12));
    EXPECT_EQ(dawn(), Deaths("9", ""));
}

TEST_F(RulesTest, TheSeerLooksOnceANight) {
    open(kAll);
    runTo(ACTION);
    pick<CGRoomActionSeer>(8, 1);
    // Seat 8 is no Seer, and a look at himself does not use up seat 3's turn. The look at 2 is the
    // one that counts, which makes the later one at 4 void.
    for (const int target : {3, 2, 4})
        pick<CGRoomActionSeer>(3, target);
    next();
    const auto verdicts = at(3).takeAll<GCRoomActionSeerRet>();
    ASSERT_EQ(verdicts.size(), 1u);
    EXPECT_EQ(verdicts[0].card, Wolf);
    EXPECT_THAT(whoGot<GCRoomActionSeerRet>(), IsEmpty());

    // Seat 3 has sent no further pick, and the answer that then comes carries ret 2.
    runTo(WITCH_USE_ANTIDOTE);
    EXPECT_EQ(at(3).take<GCRoomActionSeerRet>().value().ret, 2);
}

TEST_F(RulesTest, TheGuardSavesButNotTheSamePlayerTwiceRunning) {
    open(kAll);
    bite(8);
    pick<CGRoomActionGuard>(6, 8);
    EXPECT_EQ(dawn(), Deaths("", ""));

    bite(9);
    // Guarding 8 on the very next night is refused at once, and the answer at the end of the phase
    // names nobody. That night breaks the run, so on the third night 8 can be guarded again.
    pick<CGRoomActionGuard>(6, 8);
    EXPECT_NE(at(6).take<GCRoomActionGuardRet>().value().ret, 0);
    next();
    EXPECT_EQ(at(6).take<GCRoomActionGuardRet>().value().id, "");

    bite(8);
    pick<CGRoomActionGuard>(6, 8);
    EXPECT_EQ(dawn(), Deaths("", ""));
}

TEST_F(RulesTest, ARejoiningGuardLearnsWhatBecameOfTheNightsHeMissed) {
    using Answers = std::vector<std::pair<bool, PlayerId>>;
    // Joins just long enough to collect the replay. Dropping him again keeps the guard offline
    // when the next night is settled, so its outcome has to come from a later replay.
    const auto rejoinAndDrop = [this] {
        send(6, CGRoomOnlineJoin{});
        room->drop("6");
        Answers answers;
        for (const GCRoomActionGuardRet& answer : at(6).takeAll<GCRoomActionGuardRet>())
            answers.emplace_back(answer.ret == 0, answer.id);
        return answers;
    };

    open(kAll);
    runTo(ACTION);
    pick<CGRoomActionGuard>(6, 8);
    room->drop("6");
    runTo(SPEECH);
    EXPECT_EQ(rejoinAndDrop(), (Answers{{true, "8"}}));
    runTo(ACTION);
    EXPECT_EQ(rejoinAndDrop(), Answers{}) << "it would pass for tonight's protection";
    // On the nights after the first he picks nobody. Such an empty answer is replayed by day and
    // also during the following night, unlike a successful one.
    for (const Phase later : {SPEECH, ACTION}) {
        runTo(later);
        EXPECT_EQ(rejoinAndDrop(), (Answers{{false, ""}}));
    }
}

TEST_F(RulesTest, EachPotionWorksOnceAndAPoisonedHunterCannotShoot) {
    open(kAll);
    bite(8);
    runTo(WITCH_USE_ANTIDOTE);
    EXPECT_EQ(at(4).take<GCRoomActionWitchAntidote>().value().id, "8");
    EXPECT_THAT(whoGot<GCRoomActionWitchAntidote>(), IsEmpty());
    send(4, CGRoomActionWitchAntidote{1});
    // Both potions are used in one night: the antidote saves 8 and the poison kills 5.
    poison(5);
    EXPECT_EQ(dawn(), Deaths("", "5"));
    // Seat 5 is the Hunter, yet HUNTER_BE_KILL is passed over.
    EXPECT_EQ(next(), LAST_WORDS_BE_KILL);

    bite(8);
    runTo(WITCH_USE_ANTIDOTE);
    EXPECT_EQ(at(4).take<GCRoomActionWitchAntidote>().value().antidote, 0);
    // Both potions are spent, so these attempts change nothing: 8 dies of the bite and seat 1
    // lives. The day then goes straight to SPEECH, without the last words that followed the first
    // night.
    send(4, CGRoomActionWitchAntidote{1});
    poison(1);
    EXPECT_EQ(at(4).take<GCRoomActionWitchPoison>().value().poison, 0);
    EXPECT_EQ(dawn(), Deaths("8", ""));
    EXPECT_EQ(next(), SPEECH);
}

TEST_F(RulesTest, TheHunterShootsHisLastPickWhenBittenOrVotedOut) {
    open(kAll);
    bite(5);
    runTo(HUNTER_BE_KILL);
    // The shot is settled when the phase ends, so 2 replaces 8. The pick from seat 9, who is not
    // the Hunter, is ignored.
    pick<CGRoomActionHunterShoot>(5, 8);
    pick<CGRoomActionHunterShoot>(5, 2);
    pick<CGRoomActionHunterShoot>(9, 1);
    EXPECT_EQ(next(), LAST_WORDS_BE_KILL);
    const auto shots = at(1).takeAll<GCRoomActionHunterShootRet>();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].id, "2");
    EXPECT_EQ(player(2).dead, DEAD_TYPE::HunterShot);

    open(kAll);
    voteOut(5);
    EXPECT_EQ(next(), HUNTER_BE_VOTE);
    EXPECT_EQ(next(), LAST_WORDS_BE_VOTE);
    // The mail has not been cleared since VOTING_RESULT began, so this covers the whole of
    // HUNTER_BE_VOTE, in which no pick was sent.
    EXPECT_THAT(whoGot<GCRoomActionHunterShootRet>(), IsEmpty());
}

TEST_F(RulesTest, TheLivingSpeakInTurnAndOnlyTheSpeakerCanPass) {
    open(kSix);
    bite(5);
    runTo(SPEECH);
    const GCRoomSpeech first = at(1).take<GCRoomSpeech>().value();
    // Speaking starts with the seat after the dead one and wraps round: with 5 dead, 6 opens and 1
    // to 4 follow.
    EXPECT_EQ(first.id, "6");
    EXPECT_EQ(first.dt, 45);
    EXPECT_THAT(first.list, ElementsAre(1, 2, 3, 4));

    at(1).clear();
    send(1, CGRoomSpeechEnd{});
    EXPECT_FALSE(at(1).take<GCRoomSpeechEnd>());
    room->leave("2");
    room->drop("3");
    for (const int seat : {6, 1})
        send(seat, CGRoomSpeechEnd{});
    // Once 6 and 1 have passed, 2 is skipped because he has left, and the turn is 3's. He is only
    // cut off: isOnline is 1 for an absent player and 0 for one who is present, and his turn gets
    // 3 seconds instead of 45.
    const GCRoomSpeech absent = at(1).takeAll<GCRoomSpeech>().back();
    EXPECT_EQ(std::tuple(absent.id, absent.isOnline, absent.dt), std::tuple("3", 1, 3));
}

TEST_F(RulesTest, ATieIsVotedOnOnceMoreAmongTheTied) {
    // These are seat 2's last vote in the second round and its outcome. Repeating 9 keeps the tie
    // at one vote each, so nobody goes. Switching to 10 gives up the vote for 9 without electing
    // 10, who was not tied, so 8 goes with a single vote.
    for (const auto& [secondVote, exiled] : {std::pair{9, ""}, {10, "8"}}) {
        open(kAll);
        runTo(VOTING);
        pick<CGRoomVoting>(1, 8);
        pick<CGRoomVoting>(2, 9);
        runTo(VOTING_RESULT);
        EXPECT_THAT(at(1).take<GCRoomVotingRet>().value().list,
                    ElementsAre(VoteEntry{"1", "8"}, VoteEntry{"2", "9"}));
        EXPECT_FALSE(at(1).take<GCRoomDayVotingResult>());

        EXPECT_EQ(next(), PK_SPEECH);
        // Passing needs no tick: the second pass opens PK_VOTING at once.
        for (const int seat : {8, 9})
            send(seat, CGRoomPkSpeechEnd{});
        ASSERT_EQ(phase(), PK_VOTING);
        pick<CGRoomPkVoting>(1, 8);
        pick<CGRoomPkVoting>(2, 9);
        pick<CGRoomPkVoting>(2, secondVote);
        next();
        EXPECT_EQ(at(1).take<GCRoomDayVotingResult>().value().id, exiled);
        // An empty string starts with its terminating zero, so *exiled is false exactly when
        // nobody goes.
        EXPECT_EQ(next(), *exiled ? LAST_WORDS_BE_VOTE : NIGHT_BEGIN);
    }
}

TEST_F(RulesTest, TheIdiotSurvivesTheVoteAndLeavesTheBallot) {
    open(kAll);
    voteOut(7);
    EXPECT_THAT(at(1).numbers(), ElementsAre(GC_ROOM_GAME_STATE, GC_ROOM_VOTING_RET, GC_ROOM_SHOW_CARD,
                                             GC_ROOM_DAY_VOTING_RESULT, GC_ROOM_PLAYER_INFO));
    const auto idiot = at(1).take<GCRoomPlayerInfo>().value().info;
    EXPECT_EQ(std::tuple(idiot.dead, idiot.show, idiot.ext), std::tuple(DEAD_TYPE::ALIVE, 1, 1));
    EXPECT_EQ(next(), IDIOT_BE_VOTE);

    bite(9);
    runTo(VOTING);
    // None of the four may count: 7 has lost his vote and cannot be voted for, and 9 is dead, as
    // voter and as target.
    for (const auto& [voter, target] : {std::pair{7, 1}, {1, 7}, {9, 1}, {1, 9}})
        pick<CGRoomVoting>(voter, target);
    next();
    EXPECT_THAT(at(1).take<GCRoomVotingRet>().value().list, IsEmpty());
}

TEST_F(RulesTest, EachModeHasItsOwnGoal) {
    // With six cards the wolves have to outlive everyone else. The death of the only Human settles
    // nothing, and the game ends once the Seer and the Hunter are gone too.
    open({Wolf, Seer, Human, Hunter, Wolf, Wolf});
    bite(3);
    runTo(NIGHT_RESULT);
    EXPECT_FALSE(winner());
    voteOut(2);
    bite(4);
    runTo(NIGHT_RESULT);
    EXPECT_EQ(winner(), 0);

    // With ten, the death of the only Human is enough, although five other opponents of the wolves
    // still live.
    open({Wolf, Seer, Human, Hunter, Wolf, Wolf, Guard, Idiot, Witch, Wolf});
    bite(3);
    runTo(NIGHT_RESULT);
    EXPECT_EQ(winner(), 0);

    open(kSix);
    voteOut(1);
    // One wolf is voted out and the other walks out, which leaves none and gives the win to their
    // opponents. After the end all cards lie open, even to a Human.
    room->leave("2");
    EXPECT_EQ(at(1).take<GCRoomQuit>().value().playing, PLAYING_TYPE::FLED);
    EXPECT_EQ(winner(), 1);
    EXPECT_EQ(cardsSeenBy(5), kSix);
}

TEST_F(RulesTest, ADeathThatDecidesTheGameIsInViewForThreeSecondsBeforeTheResult) {
    // Seat 3 is the only Human in kTen and seat 1 the only Wolf in kLoneWolf, so a single death
    // decides each case. Each leadUp stops before the packet that announces it.
    const Deck kTen{Wolf, Seer, Human, Hunter, Wolf, Wolf, Guard, Idiot, Witch, Wolf};
    const Deck kLoneWolf{Wolf, Hunter, Human, Human, Human, Human};
    struct Case {
        const char* death;
        Deck deck;
        std::function<void()> leadUp;
        int news;
    };
    const Case cases[] = {
        {"bitten", kTen, [&] { bite(3); }, GC_ROOM_NIGHT_RESULT},
        {"poisoned", kTen,
         [&] {
             runTo(WITCH_USE_POISON);
             pick<CGRoomActionWitchPoison>(9, 3);
         },
         GC_ROOM_NIGHT_RESULT},
        {"voted out", kLoneWolf,
         [&] {
             runTo(VOTING);
             pick<CGRoomVoting>(1, 1);
         },
         GC_ROOM_DAY_VOTING_RESULT},
        {"shot when bitten", kLoneWolf,
         [&] {
             bite(2);
             runTo(HUNTER_BE_KILL);
             pick<CGRoomActionHunterShoot>(2, 1);
         },
         GC_ROOM_ACTION_HUNTER_SHOOT_RET},
        {"shot when voted out", kLoneWolf,
         [&] {
             runTo(VOTING);
             pick<CGRoomVoting>(2, 2);
             runTo(HUNTER_BE_VOTE);
             pick<CGRoomActionHunterShoot>(2, 1);
         },
         GC_ROOM_ACTION_HUNTER_SHOOT_RET},
    };
    for (const auto& [death, deck, leadUp, news] : cases) {
        open(deck);
        leadUp();
        EXPECT_EQ(secondsFromNewsToEnd(news), 3) << death;
        EXPECT_TRUE(at(1).take<GCRoomEndInfo>()) << death;
    }
}

TEST_F(RulesTest, ARejoinReplaysTheMarksTheLandmarksAndTheRunningTurn) {
    open(kSix);
    bite(5);
    pick<CGRoomActionSeer>(3, 1);
    runTo(SPEECH);
    at(3).clear();
    room->drop("3");
    EXPECT_EQ(at(1).take<GCRoomOnline>().value().isOnline, 1);
    // 40 ticks are 10 of the first speaker's 45 seconds, so the replayed turn must have 35 left.
    for (int i = 0; i < 40; ++i)
        tick();

    send(3, CGRoomOnlineJoin{});
    EXPECT_EQ(at(1).take<GCRoomOnline>().value().isOnline, 0);
    EXPECT_THAT(at(3).numbers(), ElementsAre(GC_FACE_GET_PLAYER_INFO_LIST, GC_ROOM_PLAYER_LIST_INFO,
                                             GC_ROOM_ACTION_SEER_RET, GC_ROOM_GAME_STATE, GC_ROOM_GAME_STATE,
                                             GC_ROOM_GAME_STATE, GC_ROOM_SPEECH, GC_ROOM_ONLINE_JOIN_END));
    EXPECT_EQ(at(3).take<GCRoomSpeech>()->dt, 35);

    runTo(ACTION);
    send(3, CGRoomOnlineJoin{});
    const auto states = at(3).takeAll<GCRoomGameState>();
    ASSERT_EQ(states.size(), 3u);
    // It is the second night by now: night_begin is replayed with an arg2 of 2, followed by the
    // phase that is running.
    EXPECT_EQ(std::tuple(states[1].key, states[1].arg2, states[2].key),
              std::tuple("night_begin", 2, "action"));
}

TEST_F(RulesTest, AfterTheGameFiveMayTalkAndTheOwnerRestartsOnceAllAreReady) {
    open({Wolf, Human, Human, Human, Human, Human, Human, Human, Seer, Seer});
    voteOut(1);
    runTo(GAME_END);
    // Five may talk at once. The sixth request is answered with can 1, a refusal, and seat 7 hears
    // of five speakers only.
    for (int seat = 1; seat <= 6; ++seat)
        send(seat, CGRoomSpeechBegin{});
    EXPECT_EQ(at(6).takeAll<GCRoomSpeechBegin>().back().can, 1);
    EXPECT_EQ(at(7).takeAll<GCRoomSpeechBegin>().size(), 5u);

    room->drop("1");
    room->leave("10");
    for (int seat = 4; seat <= 9; ++seat)
        send(seat, CGRoomReady{1});
    // With seat 1 cut off, seat 2 is the owner. His first CGRoomGo fails because 3 is not ready,
    // and 3's own fails because he is not the owner. The owner need not declare himself ready.
    send(2, CGRoomGo{});
    send(3, CGRoomReady{1});
    send(3, CGRoomGo{});
    EXPECT_FALSE(room->rematchSince());
    send(2, CGRoomGo{});
    EXPECT_TRUE(room->rematchSince());
    // Neither the player who left nor the one who was cut off is taken along.
    EXPECT_THAT(at(3).take<GCMatchResult>().value().list,
                ElementsAre("2", "3", "4", "5", "6", "7", "8", "9"));
}

TEST_F(RulesTest, BotsFinishEveryGameAndASeedReplaysIt) {
    const auto play = [this](const Deck& deck, RoomModel model, std::size_t seats, std::uint64_t seed) {
        // Starting from 0 gives both runs of a seed the same clock values.
        now = 0;
        open(model, deck, seats, 0, seed);
        std::vector<Phase> phases;
        while (!room->game().isOver() && now < 3600)
            phases.push_back(next());
        return phases;
    };

    std::set<Phase> seen;
    for (const auto& [deck, model, seats, minutes] : {std::tuple{Deck{}, RoomModel::RoomModel6, 6, 8},
                                                      {Deck{}, RoomModel::RoomModel10, 10, 15},
                                                      {Deck{}, RoomModel::RoomModel12, 12, 20},
                                                      {kAll, RoomModel::RoomModel12, 12, 20}}) {
        std::set<Camp> winners;
        for (std::uint64_t seed = 1; seed <= 25; ++seed) {
            const std::vector<Phase> phases = play(deck, model, seats, seed);
            // The largest bound is 20 * 60 = 1200, well below the cap of 3600 in play, so a game
            // stopped by that cap fails here.
            EXPECT_LT(now, minutes * 60) << seats << " seats, seed " << seed;
            winners.insert(room->table().winner().value());
            seen.insert(phases.begin(), phases.end());
        }
        EXPECT_EQ(winners.size(), 2u) << seats << " seats";
        EXPECT_EQ(play(deck, model, seats, 5), play(deck, model, seats, 5));
    }
    EXPECT_EQ(seen.size(), kPhaseCount - 5u) << "all but the first phase and the sheriff's four";
}

TEST_F(RulesTest, NoRunOfPacketsDropsAndDeparturesDerailsAGame) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        // The seed fixes the packets as well as the game, so a failure can be repeated from the
        // number in its message.
        Dice dice(seed);
        open(RoomModel::RoomModel12, kAll, 12, 8, seed);
        // The clock runs on from seed to seed, so the limit counts from the current time. One
        // packet goes out per tick, at most 14400 in a game.
        for (const double limit = now + 3600; !room->game().isOver() && now < limit; tick()) {
            const PlayerId sender = id(1 + static_cast<int>(dice.below(8)));
            const wire::Value op = static_cast<std::int64_t>(dice.below(3));
            // Targets run from 0 to 13, so ids without a seat occur at both ends. The field lists
            // vary in length, so they need not match what the packet number calls for.
            const wire::Array fields =
                dice.pick(std::array<wire::Array, 3>{{{}, {op}, {id(static_cast<int>(dice.below(14))), op}}});
            room->handle(sender, {10100 + static_cast<int>(dice.below(100)), fields});
            if (dice.below(200) == 0) room->drop(sender);
            if (dice.below(400) == 0) room->leave(sender);
        }
        EXPECT_TRUE(room->game().isOver()) << "seed " << seed;
    }
}

}  // namespace
}  // namespace moonharbor::devserver
