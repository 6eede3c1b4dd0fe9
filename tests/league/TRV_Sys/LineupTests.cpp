/*
 * Checks who plays, where and in which order, first through games composed from the default
 * association and then through the builders on small invented teams. The association tests set
 * hands, rest, freshness or workload on chosen players, compose a game and read its lineup back.
 * Most of these edits are made to loaded players in memory; the look at coming opponents also
 * needs edits in the player file. The invented teams use few and widely spaced ratings, so that
 * the expected choice can be worked out by hand.
 */
#include "league/TRV_Sys/DefaultLeague.h"
#include "league/TRV_Sys/League/ComposeGame.h"
#include "league/TRV_Sys/League/lineups/AutoLineup.h"
#include "league/TRV_Sys/League/lineups/BuildLineup.h"

#include <functional>
#include <set>

namespace {

using namespace league;
using enum FieldPosition;
using testing::ElementsAre;

// Edits a copy of the player's data and assigns it back to the player on the roster. The player
// file is not written, so releasing and reloading the players undoes the edit. The id must belong
// to a loaded player, since the result of the lookup is dereferenced.
void change(Team& team, PlayerId id, const std::function<void(PlayerRecordData&)>& how)
{
    PlayerRecordData data = team.playerById(id)->data();
    how(data);
    team.roster().playerById(id)->assign(data);
}

void expectLegal(const GameRecord& game, int side, const Team& team)
{
    std::set<FieldPosition> positions;
    for (std::size_t slot = 0; slot < 9; ++slot) {
        const auto [id, position] = game.batterAt(side, slot);
        ASSERT_EQ(team.roster().playerStatus(id), SlotStatus::Active);
        ASSERT_NE(position, Bench);
        positions.insert(position);
        EXPECT_EQ(team.playerById(id)->isPitcher(), position == Pitcher);
        // The designated hitter has to be tested first, because the eligible positions run just
        // from pitcher to right fielder and have no entry for him.
        EXPECT_TRUE(position == DesignatedHitter || team.playerById(id)->eligiblePositions()[position]);
    }
    // Nine different positions in nine slots mean that none is filled twice. Together with the
    // next two checks, either the pitcher or the designated hitter bats, and not both.
    EXPECT_EQ(positions.size(), 9U);
    EXPECT_EQ(positions.contains(DesignatedHitter), game.usesDesignatedHitter(side));
    EXPECT_NE(positions.contains(Pitcher), game.usesDesignatedHitter(side));
}

TEST_F(DefaultLeague, GivesEveryTeamALegalLineupAgainstBothHandsUnderBothRules)
{
    for (const Team* team : association.teamList()) {
        // The opponent is the next team by number, and 24 % 24 + 1 brings the last team round to
        // team 1.
        Team& opponent = *association.teamAt(team->number() % 24 + 1);
        for (const Hand hand : {Hand::Left, Hand::Right}) {
            change(opponent, opponent.rotationStarter(0), [&](auto& starter) { starter.throws = hand; });
            for (const bool designatedHitter : {false, true}) {
                for (const SeasonPhase phase : {SeasonPhase::Exhibition, SeasonPhase::Arcade}) {
                    SCOPED_TRACE(team->teamName());
                    const GameRecord game = ComposeGame(association, {.visitors = team->number(),
                                                                      .home = opponent.number(),
                                                                      .phase = phase,
                                                                      .designatedHitter = designatedHitter})
                                                .value();
                    expectLegal(game, VisitingSide, *team);
                    // The saved alignment can be used as it is only under the rule it was saved
                    // for. Under the other rule somebody has to be added or dropped, so there the
                    // lineup is merely checked for legality.
                    if (designatedHitter == team->savedAlignmentHasDH()) {
                        EXPECT_EQ(game.getFielders(VisitingSide), team->lineups().fieldersVs(hand));
                    }
                }
            }
        }
    }
}

TEST_F(DefaultLeague, FindsAStarterWhoeverIsTired)
{
    Team& team = *association.teamAt(1);
    const PitchingStaff staff = team.roster().record().staff;
    const auto [ace, second, third, fourth, fifth] = staff.rotation;
    const auto [longMan, otherLongMan] = staff.longRelievers;
    const PlayerId closer = staff.closers[0];

    struct Condition {
        PlayerId id;
        std::uint8_t restDays;
        std::uint8_t freshness = 0;
        std::uint8_t injury = 0;
    };
    // In this postseason game the fifth starter's turn goes to the ace, unless restDays is above 0
    // for him; then the fifth man starts after all. If the second starter and the fifth are both
    // held back, a long reliever can step in, and 76 is preferred to 75. With one at 74 and the
    // fresher one injured, neither is taken, and the second starter pitches despite his restDays.
    const struct {
        std::size_t turn;
        std::vector<Condition> conditions;
        PlayerId starts;
    } cases[] = {
        {1, {}, second},
        {1, {{second, 0, 0, 100}}, fifth},
        {4, {}, ace},
        {4, {{ace, 1}}, fifth},
        {1, {{second, 1}, {fifth, 2}, {longMan, 0, 75}, {otherLongMan, 0, 76}}, otherLongMan},
        {1, {{second, 1}, {fifth, 2}, {longMan, 0, 74}, {otherLongMan, 0, 99, 100}}, second},
        {1, {{second, 2}, {fifth, 2}, {closer, 0, 60}, {third, 0, 99, 100}}, closer},
    };
    for (const auto& [turn, conditions, starts] : cases) {
        // The edits of the previous case are still on the loaded players, so they are dropped and
        // read anew before the next one.
        team.releasePlayers();
        association.loadTeamPlayers(team);
        // Everybody begins with a low freshness, so that only the men named in a case can qualify
        // through theirs. A condition that gives no freshness lowers it further to 0.
        for (const RosterSlot& slot : std::span(team.roster().record().slots).first(RosterRecord::ActiveEnd))
            change(team, slot.id, [](auto& player) { player.freshness = 10; });
        for (const Condition& condition : conditions)
            change(team, condition.id, [&](auto& player) {
                player.restDays = condition.restDays;
                player.freshness = condition.freshness;
                player.injury.severity = condition.injury;
            });
        const GameRecord game =
            ComposeGame(association, {.phase = SeasonPhase::Postseason, .rotationTurn = turn}).value();
        EXPECT_EQ(game.getStarter(VisitingSide), starts);
        EXPECT_EQ(game.getBattingOrder(VisitingSide).back(), starts);
    }
}

class RestDay : public DefaultLeague {
protected:
    /// Boston fields the same eight against either hand, and faces a right-hander today.
    void SetUp() override
    {
        // The association is opened here, so this must come before any team is fetched.
        DefaultLeague::SetUp();
        team = association.teamAt(1);
        SavedLineups& lineups = team->roster().edit().lineups;
        // With equal alignments and orders for both hands, an absence cannot be blamed on a
        // platoon, and fieldersVsRight() names the regulars whoever pitches.
        lineups.fieldersVsLeft = lineups.fieldersVsRight;
        lineups.orderVsLeft = lineups.orderVsRight;
        Team& host = *association.teamAt(2);
        change(host, host.rotationStarter(0), [](auto& starter) { starter.throws = Hand::Right; });
    }

    void setWorkload(FieldPosition position, std::int8_t workload)
    {
        change(*team, team->fieldersVsRight()[position], [&](auto& player) { player.workload = workload; });
    }

    /// The usual positions of the regulars who do not play. The first day off is April 18.
    std::vector<FieldPosition> restingOn(int dayOfApril)
    {
        const GamePlan plan{.phase = SeasonPhase::RegularSeason, .date = engine::DayNumber(1998, 4, dayOfApril)};
        const GameRecord game = ComposeGame(association, plan).value();
        std::vector<FieldPosition> resting;
        // The span skips the pitcher. A regular counts as resting only if he has a workload and is
        // not in the batting order, so a man left out for another reason at workload 0 is not
        // reported.
        for (const FieldPosition position : std::span(AllPositions).subspan(1))
            if (team->playerById(team->fieldersVsRight()[position])->workload() > 0 &&
                std::ranges::count(game.getBattingOrder(VisitingSide), team->fieldersVsRight()[position]) == 0)
                resting.push_back(position);
        return resting;
    }

    Team* team = nullptr;
};

TEST_F(RestDay, ComesOnlyBeforeFiveGamesInWhichHeWouldPlay)
{
    setWorkload(Catcher, 6);
    EXPECT_THAT(restingOn(13), ElementsAre());
    setWorkload(Catcher, 7);
    EXPECT_THAT(restingOn(13), ElementsAre(Catcher));
    // Five games, from the 13th to the 17th, remain before the day off, but from the 14th there
    // are just four. A workload of 7 earns a rest in the first case only.
    EXPECT_THAT(restingOn(14), ElementsAre());

    // The team that Boston meets on the 15th has played twice by then, so its third starter is due.
    const ScheduleRecord ahead = association.distributeSchedule()[0][12];
    // One of the two numbers is Boston's 1, so the sum less 1 is the other team, whichever of them
    // is at home: 7 + 1 - 1 = 7.
    const Team& opponent = *association.teamAt(ahead.home.team + ahead.visitors.team - 1);
    association.openPlayerFile();
    // This edit goes to the player file, which change() leaves alone.
    const auto setHand = [&](PlayerId id, Hand hand) {
        PlayerRecordData starter = association.playerFile().read(id).value();
        starter.throws = hand;
        association.playerFile().writeRecord(starter);
    };
    // All rotations are made right-handed first, so that the hands set below are the only
    // left-handers ahead.
    for (const Team* anyTeam : association.teamList())
        for (const PlayerId id : anyTeam->roster().record().staff.rotation)
            setHand(id, Hand::Right);
    // With no catcher saved against left-handers, the regular one would sit out such a game.
    team->roster().edit().lineups.fieldersVsLeft[Catcher] = NoPlayer;
    // The second starter is not the one due on the 15th, so his hand makes no difference. When the
    // third becomes a left-hander, the catcher has only four of the five games left, and his rest
    // is no longer given.
    setHand(opponent.rotationStarter(1), Hand::Left);
    EXPECT_THAT(restingOn(13), ElementsAre(Catcher));
    setHand(opponent.rotationStarter(2), Hand::Left);
    EXPECT_THAT(restingOn(13), ElementsAre()) << "he sits against that left-hander anyway";
}

TEST_F(RestDay, IsForTwoWhoDoNotCoverForEachOtherWhenAllAreTired)
{
    for (const FieldPosition position : std::span(AllPositions).subspan(1))
        setWorkload(position, 9);
    // Each pair is written in the order of positions, because restingOn() collects them that way
    // and vectors compare element by element.
    const std::set<std::vector<FieldPosition>> allowed = {
        {Catcher, FirstBase},    {Catcher, ThirdBase},     {FirstBase, CenterField}, {ThirdBase, CenterField},
        {SecondBase, LeftField}, {SecondBase, RightField}, {Shortstop, LeftField},   {Shortstop, RightField}};
    // The pair may differ from draw to draw, so several draws are checked against the set instead
    // of one fixed answer.
    for (int draw = 0; draw < 12; ++draw)
        EXPECT_THAT(allowed, testing::Contains(restingOn(3)));
}

struct Man {
    // The first entry becomes the primary position, so the list must not be empty.
    std::vector<FieldPosition> plays;
    std::uint8_t contact;
    std::uint8_t power = 40;
    std::uint8_t speed = 40;
};

/// A team of these men, with ids from 100.
Team teamOf(const std::vector<Man>& men)
{
    PlayerFile file;
    file.open("men.pyr");
    RosterRecord roster;
    for (std::size_t i = 0; i < men.size(); ++i) {
        PlayerRecordData player{.id = static_cast<PlayerId>(100 + i), .primaryPosition = men[i].plays.front()};
        player.current = {.contact = men[i].contact, .power = men[i].power, .speed = men[i].speed};
        // Ratings in use are capped by the potential ones. Without this line the caps would be 0.
        player.potential = player.current;
        for (const FieldPosition position : men[i].plays)
            player.gamesAt[position] = 1;
        file.writeRecord(player);
        roster.slots[i].id = player.id;
    }
    Team team;
    team.loadFromGame({}, roster);
    team.roster().loadPlayers(file);
    return team;
}

TEST(BuildAlignment, PutsAManWhereHeWouldBeMissedMost)
{
    const Team team = teamOf({{{SecondBase, Shortstop}, 90}, // 100: best at both, with a poor backup at short
                              {{SecondBase}, 80},
                              {{Shortstop}, 30},
                              {{Catcher}, 50},
                              {{FirstBase}, 50},
                              {{LeftField}, 50},
                              {{CenterField}, 50},
                              {{RightField}, 50},
                              {{ThirdBase}, 45},
                              {{Pitcher}, 40}});
    std::vector<PlayerId> ids = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109};
    // Player 100 could play second or short. With him at second the two places get 90 and 30; with
    // him at short they get 80 and 90, so he goes there. The spare shortstop, 102, is the
    // designated hitter although the pitcher has the better contact.
    EXPECT_THAT(BuildAlignment(team, Hand::Right, ids, true), ElementsAre(103, 104, 101, 108, 100, 105, 106, 107, 102));

    ids = {100, 103, 104, 105, 106, 107, 109};
    // Seven men cannot fill nine places. The pitcher takes third base, which nobody else plays,
    // and shortstop and designated hitter stay at 0.
    EXPECT_THAT(BuildAlignment(team, Hand::Right, ids, true), ElementsAre(103, 104, 100, 109, 0, 105, 106, 107, 0))
        << "a pitcher is the last resort";
}

TEST(BuildBattingOrder, LeadsOffWithSpeedAndSavesPowerForTheCleanup)
{
    // Contact, power and speed; then their contact-speed and contact-power values.
    const Team team = teamOf({{{Catcher}, 40, 35, 20},     // 100: 25, 36
                              {{FirstBase}, 55, 85, 25},   // 101: 32, 73
                              {{SecondBase}, 60, 20, 60},  // 102: 60, 28
                              {{ThirdBase}, 50, 60, 35},   // 103: 39, 56
                              {{Shortstop}, 35, 25, 45},   // 104: 41, 27
                              {{LeftField}, 50, 50, 40},   // 105: 43, 50
                              {{CenterField}, 60, 30, 90}, // 106: 78, 37
                              {{RightField}, 75, 70, 30},  // 107: 40, 71
                              {{FirstBase}, 45, 45, 10}}); // 108: 15, 45
    // The two men with contact-speed values of 60 and 78 fill the first two places, the one with
    // less power ahead. The most powerful men left, with 73, 71 and 56, then bat fourth to sixth.
    // Of the last three, 105 has the best contact-speed value and bats ninth, in front of the top
    // of the order.
    const Alignment fielders = {100, 101, 102, 103, 104, 105, 106, 107, 108};
    // The third slot's threshold is one that everybody reaches, so it goes to the least power that is left.
    EXPECT_THAT(BuildBattingOrder(team, Hand::Right, fielders, 555, true),
                ElementsAre(102, 106, 104, 101, 107, 103, 108, 100, 105));
    // Without a designated hitter, 108 drops out, the pitcher 555 bats ninth, and 105 moves up to
    // seventh.
    EXPECT_THAT(BuildBattingOrder(team, Hand::Right, fielders, 555, false),
                ElementsAre(102, 106, 104, 101, 107, 103, 105, 100, 555));
}

} // namespace
