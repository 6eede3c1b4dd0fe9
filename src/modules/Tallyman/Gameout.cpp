/*
 * Replays a game's event stream into its box score and into the statistics of each man and team.
 * Each event first settles the runs of the play before it and carries out announced substitutions,
 * and only then is counted, so that it falls to the men who are really in the game. Pitches set
 * the situation by which later counts are split, and putouts drive the count of outs. When the
 * stream is done, team figures that are not sums of the players' are filled in. A separate step
 * adds the season's figures to the game's for the pitchers' records in the box score.
 */
#include "modules/Tallyman/Gameout.h"

#include "league/Rowbase/Ctree/StatSuperFile.h"
#include "modules/Tallyman/Lineups.h"
#include "modules/Tallyman/UpdateFailure.h"

#include <utility>

namespace tallyman {

using namespace league;

namespace {

/// Batters and pitchers have the same codes for these, in this order. The splits count only the first kind.
constexpr Counter HittingCounts::*HittingCounters[] = {
    &HittingCounts::atBats,   &HittingCounts::singles,      &HittingCounts::doubles, &HittingCounts::triples,
    &HittingCounts::homeRuns, &HittingCounts::runsBattedIn, &HittingCounts::walks,   &HittingCounts::strikeouts};
// A code from 0 to 7 picks from the list above and one from 8 on picks from this: code 10 is the
// third here, sacrificeHits. Reordering either list would send counts to the wrong field.
constexpr Counter TotalCounts::*TotalCounters[] = {
    &TotalCounts::hitByPitch, &TotalCounts::intentionalWalks, &TotalCounts::sacrificeHits, &TotalCounts::sacrificeFlies,
    &TotalCounts::runs,       &TotalCounts::stolenBases,      &TotalCounts::caughtStealing};

/// By FieldingCode.
constexpr Counter FieldingLine::*FieldingCounters[] = {&FieldingLine::putouts, &FieldingLine::assists,
                                                       &FieldingLine::errors, &FieldingLine::doublePlays,
                                                       &FieldingLine::passedBalls};

/// The team's fielding is not kept by position, but all in this one's place.
constexpr FieldPosition WholeTeam = FieldPosition::Pitcher;

/// Where the teams' numbers mean nothing, their totals are kept under this and the next.
constexpr int VisitorsTotalsId = 10;

constexpr std::uint8_t RainKindWithoutDelays = 6;

// The roster keeps its order, because a man's place in it also finds his statistics. The starter
// must be entered here, as the scoring of pitchers begins with the first of the list. In the
// regular season and the postseason the totals go under the team's own number, otherwise under 10
// for the visitors and 11 for the home side.
TeamGameBlock teamBlockOf(const GameRecordData& start, int side)
{
    const TeamBlock& team = start.teams[side];
    const bool isNumbered = start.phase == SeasonPhase::RegularSeason || start.phase == SeasonPhase::Postseason;
    TeamGameBlock block{.teamNumber = team.number,
                        .totalsId = static_cast<std::uint8_t>(isNumbered ? team.number : VisitorsTotalsId + side),
                        .association = team.association,
                        .name = team.name,
                        .nickname = team.nickname,
                        .shortName = team.shortName,
                        .pitchers = {team.starter}};
    for (std::size_t i = 0; i < team.roster.size(); ++i)
        block.roster[i].id = team.roster[i];
    return block;
}

void dropDelaysAfter(int outs, Weather& weather)
{
    if (weather.rainKind == Weather::NoRain || weather.rainKind == RainKindWithoutDelays)
        return;
    // The times are taken to be in ascending order. With delays at 20, 40 and 54 outs in a game
    // that ended after 54, the count falls to 2; the times themselves stay in the array but are no
    // longer counted.
    const auto times = std::span(weather.delayTimes).first(weather.delayCount);
    const auto firstMissed = std::ranges::find_if(times, [&](int time) { return time >= outs; });
    weather.delayCount = static_cast<std::uint8_t>(firstMissed - times.begin());
}

/// The game writes these for each run, one run after the other, and then goes on to the rest of the play.
template <class Event>
bool isPartOfARun(const Event& event)
{
    // A code that belongs here but is left out would settle the runs halfway through a play, and
    // the batter's run would then be taken before the lead runner's.
    if constexpr (std::is_same_v<Event, PitchingEvent>) {
        using enum PitchingCode;
        return event.code == Run || event.code == EarnedRun || event.code == InheritedRunnerScored;
    } else if constexpr (std::is_same_v<Event, BattingEvent>) {
        return event.code == BattingCode::Run;
    } else if constexpr (std::is_same_v<Event, TeamEvent>) {
        return event.code == TeamCode::Run || event.code == TeamCode::EarnedRun;
    }
    return false;
}

/// Keeps score of one game, event by event.
class Scorekeeper {
public:
    Scorekeeper(GameContext& game, const GameRecordData& start)
        : game_(game), pitchers_(game), lineups_(game, start, pitchers_)
    {
    }

    template <class Event>
    void operator()(const Event& event)
    {
        // Before the substitutions, so that a play's runs are charged while the man who was
        // pitching is still on the mound.
        if (!isPartOfARun(event))
            pitchers_.settleRuns();
        // Substitutions only pile up until some other event comes, so that changes announced
        // together are also made together.
        if constexpr (!std::is_same_v<Event, SubstitutionEvent>)
            lineups_.makeAnnouncedChanges();
        if constexpr (std::is_base_of_v<PlayerEvent, Event>) {
            // Events of men who are not on the roster are ignored. The handlers below rely on this
            // when they use a man's line without checking for null.
            if (!isOnRoster(event.team, event.player))
                return;
        }
        enter(event);
    }

    void finishTeamTotals(int side);

private:
    // The two come from events with opposite teams: a run names the side that scored it, an earned
    // run the side that gave it up.
    struct TeamRuns {
        Counter scored = 0;
        Counter earnedAgainst = 0;
    };

    // Nothing to do: the starting data was handed to the constructor.
    void enter(const EnterGameEvent&) {}
    void enter(const ExitGameEvent& event);
    void enter(const PlateAppearanceEvent& event) const;
    void enter(const SubstitutionEvent& event) { lineups_.announce(event); }
    void enter(const TeamEvent& event);
    void enter(const PitchingEvent& event);
    void enter(const BattingEvent& event);
    void enter(const FieldingEvent& event);
    void enter(const InjuryEvent& event) { game_.injuries.push_back(event); }

    void countPitching(GameLines& lines, PitchingCode code) const;
    void enterPitch(const PitchingEvent& event);
    void enterOut(int side);

    static PlayerId idOf(const PlayerEvent& event) { return static_cast<PlayerId>(event.player); }
    bool isOnRoster(int side, int id) const { return game_.box.teams[side].find(static_cast<PlayerId>(id)); }
    RosterLine& rosterLineOf(const PlayerEvent& event) { return *game_.box.teams[event.team].find(idOf(event)); }

    /// Whatever a man does, his team does too.
    void count(int side, PlayerId id, auto change)
    {
        // The change is applied twice, to the man's line and to the team's. One that sets a value,
        // such as games = 1, therefore leaves 1 in the team's total too, however many men played.
        if (GameLines* his = game_.linesOf(side, id)) {
            change(*his);
            change(game_.lines[side].total);
        }
    }

    /// Each of the nine who are in the field, with his line for the position that he plays.
    void countFielders(int side, auto change)
    {
        // A position with nobody on the roster in it is passed over. The team's total is not
        // touched here; its games and outs are set at the end.
        for (const FieldPosition position : AllPositions)
            if (GameLines* his = game_.linesOf(side, lineups_.fielders(side)[position]))
                change(his->fielding.edit().positions[position]);
    }

    /// In the splits that the latest pitch belongs to.
    template <class Line>
    void countInSplits(Splits<Line>& splits, bool facesLeftHander, auto counter) const
    {
        // One event can land in several splits: a hit off a left-hander with a man in scoring
        // position, early in the game, counts in the first three. A split that does not apply is
        // not even created.
        for (const auto& [split, applies] : {std::pair(&splits.all, true),
                                             {&splits.vsLeft, facesLeftHander},
                                             {&splits.scoringPosition, situation_.scoringPosition},
                                             {&splits.closeAndLate, situation_.closeAndLate}}) {
            if (applies)
                ++(split->edit().*counter);
        }
    }

    /// For a code that batters and pitchers share.
    void countShared(std::size_t code, TotalCounts& totals, auto& splits, bool facesLeftHander) const
    {
        if (code < std::size(HittingCounters)) {
            ++(totals.*HittingCounters[code]);
            countInSplits(splits, facesLeftHander, HittingCounters[code]);
        } else {
            ++(totals.*TotalCounters[code - std::size(HittingCounters)]);
        }
    }

    GameContext& game_;
    // Must be declared before the lineups, which are constructed with a reference to it.
    PitcherDecisions pitchers_;
    Lineups lineups_;
    // Stays as it is until the next pitch, so everything that follows from a pitch is split by the
    // situation in which it was thrown.
    PitchSituation situation_;
    std::array<TeamRuns, 2> runs_;
};

void Scorekeeper::enter(const ExitGameEvent& event)
{
    // Requires that one side leads; a tied score is rejected as inconsistent. Runs and innings are
    // left open by the decisions and filled in here.
    DecisionRecord& decisions = game_.decisions.emplace(pitchers_.decide());
    // Rounded up to whole innings: 51 outs, with no home half of the ninth, give 9, and 55 give
    // 10.
    decisions.innings = (event.outs + OutsInInning - 1) / OutsInInning;
    for (const int side : BothSides) {
        const LineScore& line = event.lines[side];
        TeamGameBlock& team = game_.box.teams[side];
        decisions.sides[side].runs = team.runs = line.runs;
        team.inningRuns = line.inningRuns;
        team.leftOnBase = line.leftOnBase;
    }
    game_.box.info.seconds = event.seconds;
    game_.box.info.outs = event.outs;
    dropDelaysAfter(event.outs, game_.box.info.weather);
}

// Counts nothing, but checks the replay against the game: the men in the field must belong to the
// side that our count of outs puts there, and the batter and runners to the other. An empty place
// is allowed.
void Scorekeeper::enter(const PlateAppearanceEvent& event) const
{
    const int fielding = fieldingSideAfter(pitchers_.outs());
    for (const int fielder : event.fielders)
        RequireConsistent(fielder == NoPlayer || isOnRoster(fielding, fielder));
    for (const int runner : {event.onDeck, event.batter, event.runners[0], event.runners[1], event.runners[2]})
        RequireConsistent(runner == NoPlayer || isOnRoster(opponentOf(fielding), runner));
}

void Scorekeeper::enter(const TeamEvent& event)
{
    switch (event.code) {
    case TeamCode::Run: ++runs_[event.team].scored; break;
    case TeamCode::EarnedRun: ++runs_[event.team].earnedAgainst; break;
    case TeamCode::TriplePlay: ++game_.box.teams[event.team].triplePlays; break;
    case TeamCode::DoublePlay: ++game_.box.teams[event.team].doublePlays; break;
    }
}

void Scorekeeper::enter(const PitchingEvent& event)
{
    // Strikes are kept in the box score only, so they must not create a pitching line.
    if (event.code == PitchingCode::StrikeThrown) {
        ++rosterLineOf(event).strikes;
        return;
    }
    count(event.team, idOf(event), [&](GameLines& lines) { countPitching(lines, event.code); });
    if (event.code == PitchingCode::PitchThrown)
        enterPitch(event);
    else if (event.code == PitchingCode::BatterFaced)
        pitchers_.batterFaced(event.team);
    else if (event.code == PitchingCode::Run)
        pitchers_.runAllowed(event.team, idOf(event));
}

void Scorekeeper::countPitching(GameLines& lines, PitchingCode code) const
{
    PitchingTotals& totals = lines.pitching.edit();
    switch (code) {
    case PitchingCode::BatterFaced: ++totals.battersFaced; break;
    case PitchingCode::EarnedRun:
        ++totals.earnedRuns;
        ++lines.pitchingSplits.all.edit().earnedRuns;
        break;
    case PitchingCode::InheritedRunner: ++totals.inheritedRunners; break;
    case PitchingCode::InheritedRunnerScored: ++totals.inheritedRunnersScored; break;
    // Set anew with each pitch, so a man has one game however many he throws.
    case PitchingCode::PitchThrown: totals.games = lines.pitchingSplits.all.edit().games = 1; break;
    case PitchingCode::StrikeThrown: break;
    case PitchingCode::WildPitch: ++totals.wildPitches; break;
    // Only codes that batters and pitchers share may get this far, since the code becomes an index
    // into the two lists. A new code with a counter of its own needs a case above.
    default: countShared(static_cast<std::size_t>(code), totals, lines.pitchingSplits, situation_.batterLeft);
    }
}

void Scorekeeper::enterPitch(const PitchingEvent& event)
{
    // Set first, so that whatever this pitch leads to is split by its own situation.
    situation_ = event.situation;
    ++rosterLineOf(event).pitches;
    pitchers_.pitchThrown(event.team, idOf(event));
    // Being in the field for a single pitch is enough for a game at that position.
    countFielders(event.team, [](FieldingLine& line) { line.games = 1; });
}

void Scorekeeper::enter(const BattingEvent& event)
{
    // Like a strike, this is kept in the box score only and creates no batting line.
    if (event.code == BattingCode::PickedOff) {
        ++rosterLineOf(event).pickedOff;
        return;
    }
    count(event.team, idOf(event), [&](GameLines& lines) {
        BattingTotals& totals = lines.batting.edit();
        if (event.code == BattingCode::GroundedIntoDoublePlay)
            ++totals.groundedIntoDoublePlays;
        else
            countShared(static_cast<std::size_t>(event.code), totals, lines.battingSplits, situation_.pitcherLeft);
    });
}

void Scorekeeper::enter(const FieldingEvent& event)
{
    const auto counter = FieldingCounters[static_cast<std::size_t>(event.code)];
    const auto position = static_cast<FieldPosition>(event.position);
    ++(game_.linesOf(event.team, idOf(event))->fielding.edit().positions[position].*counter);
    // Added by hand and not through the shared helper, because the team's figures all go to one
    // position and the man's to the one he played.
    ++(game_.lines[event.team].total.fielding.edit().positions[WholeTeam].*counter);
    // Putouts alone move the game's count of outs, and with it the inning and the side in the
    // field. A double play advances it by two through its two putouts.
    if (event.code == FieldingCode::Putout)
        enterOut(event.team);
}

void Scorekeeper::enterOut(int side)
{
    countFielders(side, [](FieldingLine& line) {
        line.games = 1;
        ++line.outsPlayed;
    });
    // The out goes to the man whom the lineup has on the mound, as the event names only the
    // fielder who made it.
    count(side, lineups_.fielders(side)[FieldPosition::Pitcher], [&](GameLines& lines) {
        ++lines.pitching.edit().outs;
        countInSplits(lines.pitchingSplits, situation_.batterLeft, &PitchingSplit::outs);
    });
    pitchers_.outRecorded(side);
}

void Scorekeeper::finishTeamTotals(int side)
{
    const TeamGameBlock& team = game_.box.teams[side];
    GameLines& total = game_.lines[side].total;
    // Replaces the sum of the men's runs, which was built up along the way, by the count from the
    // team's own events.
    total.batting.edit().runs = runs_[side].scored;

    // A team's earned runs are not the sum of its pitchers': a reliever has no benefit of an error before his time.
    PitchingTotals& pitching = total.pitching.edit();
    pitching.runs = runs_[opponentOf(side)].scored;
    pitching.earnedRuns = runs_[side].earnedAgainst;
    // The team has its shutout even when several pitchers shared it, while a pitcher's own
    // requires a complete game.
    pitching.shutouts = team.runs > 0 && game_.box.teams[opponentOf(side)].runs == 0;

    FieldingLine& fielding = total.fielding.edit().positions[WholeTeam];
    fielding.games = 1;
    fielding.outsPlayed = pitching.outs;
    fielding.doublePlays = team.doublePlays;

    // In a double switch the game once booked the runners to the new fielder too. One who never threw a pitch has no
    // pitching line.
    for (std::size_t i = 0; i < team.roster.size(); ++i) {
        if (Counted<PitchingTotals>& his = game_.lines[side].players[i].pitching; his && team.roster[i].pitches == 0) {
            // The runners were added to the team's total along with his, so they are taken out of
            // both. If 2 runners were booked to two men, the total goes from 4 back to 2.
            pitching.inheritedRunners -= std::exchange(his->inheritedRunners, 0);
            pitching.inheritedRunnersScored -= std::exchange(his->inheritedRunnersScored, 0);
            // Without this an all-zero line would still count as a record. One that holds anything
            // else is kept.
            if (*his == PitchingTotals{})
                his.reset();
        }
    }
}

} // namespace

// Events that contain a bad value are refused as a whole, before any is counted. If the stream has
// no end-of-game event, the statistics are still returned, but without decisions.
GameContext ReplayGame(const GameRecordData& start, ByteView events)
{
    GameContext game{.box = {.teams = {teamBlockOf(start, VisitingSide), teamBlockOf(start, HomeSide)},
                             .info = {.phase = start.phase,
                                      .stadium = start.stadium,
                                      .date = start.date.day,
                                      .weather = start.weather}},
                     .month = start.month};
    const EventStream stream = readEvents(events);
    RequireConsistent(!stream.hasBadValue);

    Scorekeeper scorekeeper(game, start);
    for (const EventRecord& event : stream.records)
        std::visit(scorekeeper, event);
    for (const int side : BothSides)
        scorekeeper.finishTeamTotals(side);
    return game;
}

// Call it after the replay, which enters the decisions, and before this game is added to the file,
// or the game would be counted twice. A closer with 4 saves who gets another today is shown with
// 5. Nothing is written to the file here.
void EnterSeasonTotals(GameContext& game, std::string_view statisticsPath)
{
    StatSuperFileHandle statistics;
    statistics.open(statisticsPath);
    statistics.superFile().openMember(StatType::Pitching);
    for (const int side : BothSides) {
        for (RosterLine& line : game.box.teams[side].roster) {
            // Unused places in the roster have no record to look up.
            if (!isPlayer(line.id))
                continue;
            PitchingTotals season;
            statistics.readRecord(season, StatPeriod::Season, line.id, StatType::Pitching);
            // A man who did not pitch adds zeros, so his season's figures are shown unchanged.
            addCounters(season, game.linesOf(side, line.id)->pitching.counts());
            line.holds = season.holds;
            line.saves = season.saves;
            line.wins = season.wins;
            line.losses = season.losses;
        }
    }
}

} // namespace tallyman
