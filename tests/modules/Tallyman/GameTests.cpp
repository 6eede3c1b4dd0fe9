/// One game, from its events to its daily file.

#include "modules/Tallyman/Condition.h"
#include "modules/Tallyman/DailyFile.h"
#include "modules/Tallyman/DatedFiles.h"
#include "modules/Tallyman/Gameai.h"
#include "modules/Tallyman/Gameout.h"
#include "modules/Tallyman/Injuries.h"
#include "modules/Tallyman/ScriptedGame.h"
#include "modules/Tallyman/UpdateFailure.h"
#include "support/Damage.h"

#include <gmock/gmock.h>

#include <set>

namespace tallyman {
namespace {

using namespace league;
using testing::ElementsAre;
using testing::FieldsAre;

// The script and the replay have to start from the same record. A test that alters sandlotGame()
// must therefore pass its own record here too, or the events would be replayed under other
// settings than they were written for.
GameContext replay(const ScriptedGame& script, const GameRecordData& start = sandlotGame())
{
    return ReplayGame(start, script.events());
}

/// What each of a side's pitchers is credited with, in the order in which they came in.
std::string creditsOf(GameContext& game, int side)
{
    // Each credit brings its own leading space, and a bar goes in before a pitcher once there is
    // text. Two men may thus give " GS W | SVO SV GF", of which substr(1) drops the first space. A
    // count above one still prints its name once. If nobody had a credit the text would be empty
    // and substr(1) would throw.
    std::string text;
    for (const PlayerId id : game.box.teams[side].pitchers) {
        const PitchingTotals his = game.linesOf(side, id)->pitching.counts();
        text += text.empty() ? "" : " |";
        for (const auto& [name, count] : {std::pair("GS", his.gamesStarted),
                                          {"QS", his.qualityStarts},
                                          {"CG", his.completeGames},
                                          {"SHO", his.shutouts},
                                          {"W", his.wins},
                                          {"L", his.losses},
                                          {"SVO", his.saveOpportunities},
                                          {"HLD", his.holds},
                                          {"SV", his.saves},
                                          {"GF", his.gamesFinished}})
            text += count == 0 ? "" : std::string(" ") + name;
    }
    return text.substr(1);
}

TEST(PitcherDecisions, AreThoseOfTheOfficialScorer)
{
    // A number in a script counts the outs of both sides together, six to an inning, with the home
    // side in the field for the first three. In "3 hr 27 rp 21" the reliever comes in after 30
    // outs, 15 of them the home starter's. With 23 in place of 27 he comes in after 26, of which
    // the starter got 14. A home side that leads is done at 51 outs, as it need not bat in the
    // ninth.
    const struct {
        const char* story;
        const char* script;
        const char* visitors;
        const char* home;
    } cases[] = {
        {"a duel", "3 hr 48", "GS QS CG L", "GS QS CG SHO W"},
        {"five innings make a win", "3 hr 27 rp 21", "GS QS CG L", "GS W | SVO SV GF"},
        {"fourteen outs do not", "3 hr 23 rp 25", "GS QS CG L", "GS | W SVO GF"},
        {"but twelve do when rain ends it early", "3 hr 21 rp 3", "GS CG L", "GS W | SVO SV GF"},
        {"the best of the relievers, not the first", "3 hr hr 3 rp bb bb 12 rp 30 rp 3", "GS QS CG L",
         "GS | SVO HLD | W SVO | SVO SV GF"},
        {"a lead lost and regained by the other men", "3 hr 33 rp hr 3 hr 3 rp 6 rp 3", "GS QS CG L",
         "GS QS | W SVO | SVO HLD | SVO SV GF"},
        {"no hold for him who let them tie", "3 hr 33 rp hr rp 3 hr 12", "GS QS CG L", "GS QS | SVO | W GF"},
        {"the loser is he who put the run on base", "42 bb rp1 ir 12", "GS QS CG SHO W", "GS QS L | GF"},
        {"the go-ahead run is the first across the plate, not the first in the books", "hr 3 hr 45 bb rp1 hr ir 6",
         "GS QS CG W", "GS QS L | GF"},
        {"no save with a lead of four", "3 hr hr hr hr 45 rp 3", "GS CG L", "GS QS W | GF"},
        {"a hold in a losing cause", "3 hr 33 rp 6 rp hr hr 12", "GS QS CG W", "GS QS | SVO HLD | L SVO GF"},
        {"the lead is lost by the man on the mound, not by him who put the tying run on",
         "3 hr 39 rp 1 bb rp1 ir 2 hr 6", "GS QS CG L", "GS QS | SVO HLD | W SVO GF"},
        {"the visitors' closer", "hr 51 rp 3", "GS QS W | SVO SV GF", "GS QS CG L"},
        {"no hold for an inning or two of a big lead, but a save for the last three innings of it",
         "3 hr hr hr hr hr hr 27 rp 3 3 rp 15", "GS CG L", "GS W | SVO | SVO SV GF"},
        {"but one for three innings of it", "3 hr hr hr hr hr hr 27 rp 3 3 3 3 3 3 rp 3", "GS CG L",
         "GS W | SVO HLD | GF"},
    };
    for (const auto& [story, script, visitors, home] : cases) {
        // Without end() the stream would lack its ExitGameEvent, and the replay would come to no
        // decisions.
        GameContext game = replay(ScriptedGame(sandlotGame()).play(script).end());
        EXPECT_EQ(creditsOf(game, VisitingSide), visitors) << story;
        EXPECT_EQ(creditsOf(game, HomeSide), home) << story;
    }
}

TEST(PitcherDecisions, NobodyWinsWithoutAPitch)
{
    // Announced in a tie as the top of the ninth ends; the first batter of the bottom half ends the game.
    ScriptedGame script(sandlotGame());
    // After 51 outs the visitors are in the field, so the word "rp" would change their pitcher.
    // The home side's man has to be added by hand.
    script.play("51").add(SubstitutionEvent{eventOf(HomeSide, 210), SubstitutionKind::ReliefPitcher, -1, 1});
    const GameContext game = replay(script.play("hr").end());
    // 210 has been announced but has thrown nothing when the run scores, so 200 must still be the
    // home side's man in the decisions. The ninth inning counts although its bottom half had no
    // out: 51 outs are eight full innings and three more.
    EXPECT_THAT(game.decisions->sides, ElementsAre(FieldsAre(0, 100, NoPlayer), FieldsAre(1, 200, NoPlayer)));
    EXPECT_EQ(game.decisions->innings, 9);
}

TEST(PitcherDecisions, AreNoneForAManWhoNeverPitched)
{
    // A double switch, as the game wrote it: the new fielder passes through the mound, and with runners on it booked
    // them to him.
    ScriptedGame script(sandlotGame());
    // After 36 outs the home side is in the field. An event added by hand does not move the
    // script's own count of relievers, so the "rp" further down still brings in 210. Slot 8 is the
    // place in the batting order where sandlotGame() puts the pitcher.
    script.play("3 hr 33").add(SubstitutionEvent{eventOf(HomeSide, 220), SubstitutionKind::ReliefPitcher, 8, 1});
    script.add(PitchingEvent{eventOf(HomeSide, 220), PitchingCode::InheritedRunner});
    script.play("rp").add(SubstitutionEvent{eventOf(HomeSide, 220), SubstitutionKind::Defensive, 8, 7});
    GameContext game = replay(script.play("15").end());
    // 220 stood on the mound between two substitutions without a pitch. He must therefore be
    // missing from the list of pitchers and have no pitching line, inherited runner or not, and
    // the save must go to 210.
    EXPECT_THAT(game.box.teams[HomeSide].pitchers, ElementsAre(200, 210));
    EXPECT_EQ(creditsOf(game, HomeSide), "GS QS W | SVO SV GF");
    EXPECT_FALSE(game.linesOf(HomeSide, 220)->pitching);
}

TEST(PitcherDecisions, KnowASaveOpportunity)
{
    // The outs are those of both sides. The home side takes the field for its seventh at 36 and
    // the visitors for theirs at 39, so one out more closes the long save. In the rows with
    // runners, the lead may be at most two more than the men on base: 5 passes with three on, 6
    // does not. At 45 outs the home side has left the field, and two runners no longer help a lead
    // of four. A lead of three with nobody on needs the whole last inning, which the home side
    // starts at 48 and the visitors at 51.
    const struct {
        int side, lead, outs, runners;
        bool is;
    } cases[] = {
        // Up to the start of his side's seventh in the field, he may pitch three innings.
        {HomeSide, 9, 36, 0, true},
        {HomeSide, 9, 37, 0, false},
        {VisitingSide, 9, 39, 0, true},
        {VisitingSide, 9, 40, 0, false},
        {HomeSide, 0, 10, 0, false},
        {HomeSide, 5, 50, 3, true},
        {HomeSide, 6, 50, 3, false},
        {HomeSide, 4, 44, 2, true},
        {HomeSide, 4, 44, 1, false},
        {HomeSide, 4, 45, 2, false},
        {HomeSide, 3, 48, 0, true},
        {HomeSide, 3, 49, 0, false},
        {HomeSide, 3, 49, 1, true},
        {VisitingSide, 3, 51, 0, true},
        {VisitingSide, 3, 52, 0, false},
        {VisitingSide, 2, 53, 0, true},
        // An extra inning may be the last, and he has all of it to pitch only if it has not begun.
        {VisitingSide, 3, 57, 0, true},
        {VisitingSide, 3, 58, 0, false},
        {VisitingSide, 3, 55, 0, true},
        {VisitingSide, 3, 69, 0, true},
        {VisitingSide, 4, 57, 0, false},
    };
    for (const auto& [side, lead, outs, runners, is] : cases)
        EXPECT_EQ(IsSaveOpportunity(side, lead, outs, runners), is) << side << ' ' << lead << ' ' << outs;
}

TEST(GameOutput, CountsForTheManHisTeamAndTheSplitsOfTheLastPitch)
{
    ScriptedGame script(sandlotGame());
    // The situation goes out with each PitchThrown event, so it must be set before play() and
    // holds until it is changed. The home run falls under this one, and the rest of the game under
    // the next.
    script.situation = {.scoringPosition = true, .pitcherLeft = true};
    script.play("hr");
    script.situation = {.closeAndLate = true, .batterLeft = true};
    script.play("9 bb rp1").add(PitchingEvent{eventOf(VisitingSide, 110), PitchingCode::InheritedRunner});
    script.add(PitchingEvent{eventOf(VisitingSide, 104), PitchingCode::InheritedRunner});
    script.add(FieldingEvent{eventOf(VisitingSide, 105), FieldingCode::Error, 6});
    script.add(TeamEvent{VisitingSide, TeamCode::DoublePlay});
    // Neither 999 nor NoPlayer is on the home side's roster. Such events must be passed over
    // without ending the replay and without reaching the team's total.
    script.add(BattingEvent{eventOf(HomeSide, 999), BattingCode::HomeRun});
    script.add(BattingEvent{eventOf(HomeSide, NoPlayer), BattingCode::HomeRun});
    GameContext game = replay(script.play("3").end());

    const GameLines& leadoff = *game.linesOf(VisitingSide, 101);
    EXPECT_EQ(leadoff.batting->runs, 1);
    EXPECT_EQ(leadoff.battingSplits.vsLeft->homeRuns, 1);
    EXPECT_EQ(leadoff.battingSplits.scoringPosition->runsBattedIn, 1);
    EXPECT_FALSE(leadoff.battingSplits.closeAndLate);
    const GameLines& starter = *game.linesOf(HomeSide, 200);
    // The first situation did not have a left-handed batter and the second did. The starter's
    // split against left-handers therefore holds the six outs that came later but not the home
    // run, whose earned run shows in the line for everything. His seven pitches are one for each
    // plate appearance, the home run and six strikeouts.
    EXPECT_EQ(starter.pitchingSplits.vsLeft->homeRuns, 0);
    EXPECT_EQ(starter.pitchingSplits.vsLeft->outs, 6);
    EXPECT_EQ(starter.pitchingSplits.all->earnedRuns, 1);
    EXPECT_EQ(game.box.teams[HomeSide].roster[0].pitches, 7);

    // The visitors are in the field for the second half of two innings, which makes the 6 in front
    // of both this line and the team's. The team's line also takes in the six putouts that the
    // strikeouts give the catcher, and the double play that was booked to the team alone.
    EXPECT_THAT(game.linesOf(VisitingSide, 105)->fielding->positions[FieldPosition::Shortstop],
                FieldsAre(6, 1, 0, 0, 1, 0, 0));
    const GameLines& visitors = game.lines[VisitingSide].total;
    EXPECT_THAT(visitors.fielding->positions[0], FieldsAre(6, 1, 6, 0, 1, 1, 0));
    EXPECT_EQ(visitors.batting->atBats, 7);
    EXPECT_EQ(visitors.pitching->shutouts, 1) << "shared by two men";
    EXPECT_EQ(visitors.pitching->inheritedRunners, 1) << "the third baseman inherits nobody";
    EXPECT_EQ(game.lines[HomeSide].total.batting->homeRuns, 0) << "strangers do not count";
}

TEST(GameOutput, FollowsTheSubstitutions)
{
    GameRecordData start = sandlotGame();
    start.teams[HomeSide].options.designatedHitter = true; // And none is named.
    start.weather = {.rainKind = 2, .delayCount = 2, .delayTimes = {8, 9}};
    const auto change = [](PlayerId id, SubstitutionKind kind, std::int16_t slot, std::uint16_t position) {
        return SubstitutionEvent{eventOf(HomeSide, id), kind, slot, position};
    };
    ScriptedGame script(start);
    script.play("hr 3").add(change(220, SubstitutionKind::PinchHitter, 3, 5)).play("3");
    // Two men are sent to the same position with no play in between, so the second replaces the
    // first before he has taken part in anything.
    script.add(change(221, SubstitutionKind::Defensive, -1, 7)).add(change(222, SubstitutionKind::Defensive, -1, 7));
    script.add(change(220, SubstitutionKind::Defensive, 3, 5));
    // The game gives no position to one who takes the DH's place.
    script.play("rp bb bb rp2 3").add(change(223, SubstitutionKind::Defensive, 2, 0));
    const GameContext game = replay(script.end(), start);

    const TeamGameBlock& home = game.box.teams[HomeSide];
    // The nine who started fill the first entries, and the substitutes follow with their slots in
    // the batting order. 222 came in with slot -1 and still has to be found at 5, where the left
    // fielder 206 batted. The relievers likewise take over slot 8.
    EXPECT_THAT(
        std::vector(home.batters.begin() + 9, home.batters.end()),
        ElementsAre(FieldsAre(220, 3), FieldsAre(222, 5), FieldsAre(210, 8), FieldsAre(211, 8), FieldsAre(223, 2)));
    EXPECT_TRUE(home.find(221)->played.isEmpty()) << "the manager thought again";
    // Roles add up as bits. This man has two of them, one for pinch hitting and one for third
    // base, while his current role is the later of the two.
    EXPECT_EQ(home.find(220)->played.bits, 0x410);
    EXPECT_EQ(home.find(220)->role, roleAt(FieldPosition::ThirdBase));
    EXPECT_EQ(home.find(223)->role, Role::DesignatedHitter);
    EXPECT_EQ(home.find(223)->played.bits, 0x200);
    // 210 walks two men and gives way to 211 before anybody is out. His stint therefore leaves no
    // trace in the outs and has to be kept separately.
    EXPECT_THAT(home.noOutStints, ElementsAre(FieldsAre(210, 6, 2, 0)));
    // The script stops after nine outs, so of the two delays, at 8 and 9, one is left.
    EXPECT_EQ(game.box.info.weather.delayCount, 1);
}

TEST(GameOutput, TakesAStreamThatIsCutButNotOneThatIsWrong)
{
    const Bytes whole = ScriptedGame(sandlotGame()).play("hr 6 rp 1").end().events();
    // A cut stream has lost its end, so it must replay without an exception and yet yield no
    // decisions.
    for (const Bytes& cut : support::cutCopies(whole))
        ASSERT_FALSE(ReplayGame(sandlotGame(), cut).decisions) << cut.size();
    for (const Bytes& corrupted : support::corruptedCopies(whole)) {
        // A corrupted copy may be refused, or it may replay to a game that still makes a readable
        // daily file. Any exception other than UpdateFailure ends the test as a failure.
        try {
            EXPECT_TRUE(DecodeDailyFile(EncodeDailyFile(ReplayGame(sandlotGame(), corrupted))));
        } catch (const UpdateFailure&) {
        }
    }

    // Each of these contradicts the state of a game that has just begun with the visitors at bat:
    // an end with play after it, the visitor 100 in the home side's field, the home side's 205 as
    // a runner, a batting code of 17, and a defensive change at position 1.
    const EventRecord impossible[] = {ExitGameEvent{}, PlateAppearanceEvent{.fielders = {100}},
                                      PlateAppearanceEvent{.runners = {0, 205}},
                                      BattingEvent{eventOf(HomeSide, 201), BattingCode{17}},
                                      SubstitutionEvent{eventOf(HomeSide, 220), SubstitutionKind::Defensive, 0, 1}};
    // The script has no end(), which by itself is no reason to throw, so the failure must come
    // from the event.
    for (const EventRecord& event : impossible)
        EXPECT_THROW(replay(ScriptedGame(sandlotGame()).add(event).play("1")), UpdateFailure) << nameOf(event);
}

TEST(DailyFile, HoldsTheBoxScoreAndTheTablesThatTheGameBelongsTo)
{
    GameRecordData start = sandlotGame();
    start.teams[HomeSide].nickname = "Lamplighters";
    // There are no splits for March or October in these expectations: month 3 is booked under
    // April and month 10 under September, while July stands for itself.
    for (const auto& [month, split] : {std::pair(3, Split::April), {7, Split::July}, {10, Split::September}}) {
        start.month = static_cast<std::uint8_t>(month);
        const GameContext game = replay(ScriptedGame(start).play("hr 6 rp bb").end(), start);
        const Bytes bytes = EncodeDailyFile(game);
        // The last two bytes of this header are 0x0A8A with the low byte first, which is 2698, the
        // length of the box score. The next header therefore starts at 8 + 2698.
        EXPECT_THAT(Bytes(bytes.begin(), bytes.begin() + 8), ElementsAre(2, 0x65, 0xFF, 0xFF, 1, 0, 0x8A, 0x0A));
        EXPECT_THAT(Bytes(&bytes[8 + 2698], &bytes[8 + 2698 + 8]), ElementsAre(2, 0x65, 0, 0, 21, 0, 40, 0));

        const DailyFile file = DecodeDailyFile(bytes).value();
        EXPECT_EQ(encode(file.box), encode(game.box));
        EXPECT_EQ(file.box.teams[HomeSide].nickname, "Lamplighters");
        EXPECT_THAT(file.box.teams[HomeSide].pitchers, ElementsAre(200, 210));
        // The set drops repeated tables and sorts them, so the expectations below name them in the
        // order of StatType. Batting tables come before Pitching. The home team's id 7 has the
        // split for home games, and the visitor 101 does not.
        const auto tablesOf = [&](int id) {
            std::set<StatType> tables;
            for (const DailyRecord& record : file.records)
                if (record.id == id && record.table < StatType::Pitching)
                    tables.insert(record.table);
            return tables;
        };
        const StatType ofMonth = splitOf(StatType::Batting, split);
        EXPECT_THAT(tablesOf(101), ElementsAre(StatType::Batting, ofMonth));
        EXPECT_THAT(tablesOf(7), ElementsAre(StatType::Batting, splitOf(StatType::Batting, Split::AtHome), ofMonth));
    }

    engine::MemBuf buffer;
    buffer.allocate(4000);
    buffer.put(GameStatsRecord{});
    // The sum is 2696, the distance an empty record must move the position. The 4000 bytes
    // allocated leave room for it.
    EXPECT_EQ(buffer.position(), 2 * 1331 + 34);
}

TEST(DailyFile, IsRefusedWhenCut)
{
    const Bytes whole = EncodeDailyFile(replay(ScriptedGame(sandlotGame()).play("hr 1").end()));
    // Length 0 is among the cuts, and the full length is never reached. Decoding must return
    // nothing rather than throw.
    for (std::size_t length = 0; length < whole.size(); length += 7)
        ASSERT_FALSE(DecodeDailyFile(ByteView(whole).first(length))) << length;
}

TEST(DailyFile, IsKnownByItsName)
{
    // The extension holds the month as a letter, then the day less one and the number of the game,
    // both as a digit or, from ten on, a letter. April is H and December P. Day 11 less one is 10,
    // written A, and day 31 gives U. V would mean a 32nd day, so HV0 is refused. Letters count in
    // either case.
    EXPECT_EQ(DailyFilePath("MAJOR", {1998, 4, 11}, 10), "stats\\MAJOR.HAA");
    EXPECT_EQ(DayInFileName("major.haa"), (DayOfSeason{4, 11}));
    EXPECT_EQ(DayInFileName("MAJOR.PUZ"), (DayOfSeason{12, 31}));
    for (const char* other : {"MAJOR.DAT", "major.dat", "MAJOR.HV0", "MAJOR.H0?", "MAJOR.H0", "H00"})
        EXPECT_FALSE(DayInFileName(other)) << other;
}

TEST(Condition, FollowsTheDaysWork)
{
    using enum FieldPosition;
    const auto started = [](FieldPosition position, std::uint16_t pitches = 0) {
        RosterLine line{.pitches = pitches};
        line.played.add(roleAt(position));
        line.started = line.played;
        return line;
    };
    const RosterLine offTheBench{.played = {RoleSet::bitOf(Role::PinchHitter)}};
    struct State {
        int workload, restDays, freshness;
    };
    // A start takes its pitches off the freshness: 105 less 100 leaves 5, while 40 thrown from 30
    // stop at 0. Rows two to four follow one pitcher through three days off, each starting where
    // the last ended. Every catcher's start adds two to a workload that was positive, so a
    // doubleheader takes 3 to 7. The rows with 127 and -127 hold the workload inside a signed
    // byte.
    const struct {
        FieldPosition position;
        State before;
        std::vector<RosterLine> games;
        State after;
    } cases[] = {
        {Pitcher, {-4, 0, 105}, {started(Pitcher, 100)}, {1, 3, 5}},
        {Pitcher, {1, 3, 20}, {}, {-1, 2, 31}},
        {Pitcher, {-1, 2, 31}, {}, {-2, 1, 58}},
        {Pitcher, {-2, 1, 58}, {}, {-3, 0, 96}},
        {Pitcher, {-127, 0, 70}, {}, {-127, 0, 103}},
        {Pitcher, {2, 0, 30}, {RosterLine{.played = {1}, .pitches = 40}}, {3, 0, 0}},
        {Catcher, {3, 0, 110}, {started(Catcher), started(Catcher)}, {7, 0, 110}},
        {Catcher, {-9, 0, 110}, {started(Catcher)}, {2, 0, 110}},
        {Shortstop, {127, 0, 110}, {started(DesignatedHitter)}, {127, 0, 110}},
        {Shortstop, {5, 0, 50}, {offTheBench}, {0, 0, 72}},
        {Shortstop, {-5, 0, 110}, {offTheBench}, {-5, 0, 110}},
        {Shortstop, {-127, 0, 110}, {}, {-128, 0, 110}},
        {Shortstop, {0, 0, 110}, {started(Pitcher, 30)}, {2, 3, 72}},
    };
    for (const auto& [position, before, games, after] : cases) {
        PlayerRecordData player{.primaryPosition = position,
                                .current = {.endurance = 59},
                                .workload = static_cast<std::int8_t>(before.workload),
                                .restDays = static_cast<std::uint8_t>(before.restDays),
                                .freshness = static_cast<std::uint8_t>(before.freshness)};
        // With false as the last argument the workload must stay put. This result is dropped, so
        // the call below still starts from the state before the day.
        EXPECT_EQ(AfterDay(player, games, false).workload, before.workload);
        player = AfterDay(player, games, true);
        EXPECT_THAT(after, FieldsAre(player.workload, player.restDays, player.freshness)) << before.workload;
    }

    PlayerRecordData player;
    // NeverCounted is a marker and not a number of games, so a start at that position must leave
    // it as it is. The start at first base is counted as usual, and both games go into
    // gamesPlayed.
    player.gamesAt[Catcher] = PlayerRecordData::NeverCounted;
    player = AfterDay(player, std::array{started(Catcher), started(FirstBase)}, true);
    EXPECT_THAT(player.gamesAt, ElementsAre(0, PlayerRecordData::NeverCounted, 1, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(player.gamesPlayed, 2);
}

TEST(Injuries, EndACareerOnlyWhereCareersAreKept)
{
    // Fifteen becomes 61, four for each one and one more. A length of 2500 already ends a career
    // in the postseason. Where that is ruled out even 9999 is held to 960, and in other league
    // play to 480.
    EXPECT_EQ(InjuryLength(15, SeasonPhase::RegularSeason, true), 61);
    EXPECT_EQ(InjuryLength(2500, SeasonPhase::Postseason, true), CareerEnding);
    EXPECT_EQ(InjuryLength(9999, SeasonPhase::RegularSeason, false), 960);
    EXPECT_EQ(InjuryLength(9999, SeasonPhase::OtherLeaguePlay, true), 480);
}

} // namespace
} // namespace tallyman
