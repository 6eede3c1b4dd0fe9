/*
 * Fits a team's saved lineup to one game and, in the regular season, finds tired or injured
 * regulars to leave out of it. ApplySavedLineup writes the fielders and the batting order into the
 * GameRecord and AutoLineup reads them back from there, so the starters must be named and the
 * lineup applied before AutoLineup runs. Both fall back on rebuild, which makes a whole new lineup
 * from the roster without the men to leave out. The schedule is read once into the Matchup and
 * shared by later calls with it.
 */
#include "league/TRV_Sys/League/lineups/AutoLineup.h"

#include "engine/Utility/random/AdditiveRandom.h"
#include "league/TRV_Sys/League/lineups/BuildLineup.h"

namespace league {
namespace {

using enum FieldPosition;
using engine::DayNumber;

/// A regular is rested only at the start of so many days in a row with a game.
constexpr std::size_t LongStretch = 5;
constexpr int TiredWorkload = 7;
constexpr std::size_t TiredEnoughToRestTwo = 7;

/// Men who back each other up do not rest on the same day.
constexpr std::array<FieldPosition, 4> RestPairGroups[] = {
    {FirstBase, ThirdBase, LeftField, RightField},
    {LeftField, CenterField, RightField, Catcher},
    {CenterField, Shortstop, SecondBase, Catcher},
    {FirstBase, SecondBase, ThirdBase, Shortstop},
};

struct RestCandidate {
    PlayerId id;
    FieldPosition position;
};

bool contains(const auto& list, const auto& value)
{
    return std::ranges::find(list, value) != list.end();
}

// The starters must be set first, for the hand is that of the other side's starter as the game
// names him. One who is not on his team counts as right-handed.
Hand opposingHand(const GameRecord& game, int side, const Matchup& matchup)
{
    const int other = side == HomeSide ? VisitingSide : HomeSide;
    const PlayerRecord* starter = matchup.teams.at(other)->playerById(game.getStarter(other));
    return starter ? starter->throws() : Hand::Right;
}

// The side's own starter is left out too, so that he is not also put in the field or made the
// designated hitter.
std::vector<PlayerId> rosterWithout(const GameRecord& game, int side, std::span<const PlayerId> leftOut)
{
    std::vector<PlayerId> ids;
    std::ranges::copy_if(game.getRoster(side), std::back_inserter(ids),
                         [&](PlayerId id) { return id != game.getStarter(side) && !contains(leftOut, id); });
    return ids;
}

// The resting men are dropped before BuildAlignment sees the roster, so they cannot come back as
// designated hitter. The batting order is made from the new fielders and must follow them.
void rebuild(GameRecord& game, int side, const Matchup& matchup, std::span<const PlayerId> resting)
{
    const Team& team = *matchup.teams.at(side);
    const Hand hand = opposingHand(game, side, matchup);
    const bool designatedHitter = game.usesDesignatedHitter(side);
    const Alignment fielders = BuildAlignment(team, hand, rosterWithout(game, side, resting), designatedHitter);
    game.setFielders(side, fielders);
    game.setBattingOrder(side, BuildBattingOrder(team, hand, fielders, game.getStarter(side), designatedHitter));
}

/// A man who has left the team since the lineups were saved leaves a gap, or a name that the game does not know.
bool fillsItsPlaces(const GameRecord& game, int side)
{
    const auto isOnRoster = [&](PlayerId id) { return isPlayer(id) && contains(game.getRoster(side), id); };
    const Alignment& fielders = game.getFielders(side);
    const bool hasHitter = game.usesDesignatedHitter(side);
    return std::ranges::all_of(game.getBattingOrder(side), isOnRoster) &&
           std::ranges::all_of(std::span(fielders).first(FieldPositionCount - (hasHitter ? 0 : 1)), isOnRoster);
}

/// The days from a game's on, as the schedule has them.
class DaysAhead {
public:
    DaysAhead(const TeamSchedules& schedules, DayNumber today) : schedules_(schedules), today_(today) {}

    /// One for each day, today first, until a day off or the second game of a doubleheader.
    std::vector<int> opponentsOf(int team) const
    {
        std::vector<int> opponents;
        for (const ScheduleRecord& game : gamesOf(team)) {
            if (daysUntil(game) < 0)
                continue;
            // The length of the list is the day expected next, which relies on games in date
            // order. Games 0, 1, 2 and 4 days off give three entries, because the last finds 4
            // where 3 was due. The second game of a doubleheader repeats a day and stops the list
            // in the same way.
            if (daysUntil(game) != std::ssize(opponents) || opponents.size() == LongStretch)
                break;
            opponents.push_back(game.home.team == team ? game.visitors.team : game.home.team);
        }
        return opponents;
    }

    /// How far the team's rotation will have turned by that day.
    std::size_t gamesBefore(int team, std::ptrdiff_t day) const
    {
        // Both games of a doubleheader count: with games 0, 1, 1 and 3 days off, day 3 has three
        // before it.
        const auto isBefore = [&](const ScheduleRecord& game) { return daysUntil(game) >= 0 && daysUntil(game) < day; };
        return static_cast<std::size_t>(std::ranges::count_if(gamesOf(team), isBefore));
    }

private:
    std::span<const ScheduleRecord> gamesOf(int team) const
    {
        // Team numbers start at 1. Any other gets an empty schedule, and so no stretch and no
        // rest.
        if (team < 1 || team > std::ssize(schedules_))
            return {};
        return schedules_[static_cast<std::size_t>(team - 1)];
    }

    std::ptrdiff_t daysUntil(const ScheduleRecord& game) const
    {
        return std::ptrdiff_t{DayNumber(year_, game.month, game.day).value()} - today_.value();
    }

    const TeamSchedules& schedules_;
    DayNumber today_;
    // Initialized from today_, so it must stay declared after it.
    int year_ = today_.year();
};

Hand probableHand(Association& association, int opponent, std::size_t gamesAhead)
{
    const Team* team = association.teamAt(opponent);
    const std::optional<PlayerRecord> starter =
        team ? association.loadPlayer(team->rotationStarter(gamesAhead)) : std::nullopt;
    return starter ? starter->throws() : Hand::Right;
}

std::vector<RestCandidate> tiredFielders(const Team& team, const Alignment& fielders)
{
    std::vector<RestCandidate> tired;
    for (const FieldPosition position : std::span(AllPositions).subspan(1)) {
        const PlayerRecord* player = team.playerById(fielders[position]);
        if (player && (player->workload() >= TiredWorkload || player->isInjured()))
            tired.push_back({player->id(), position});
    }
    return tired;
}

/// The tired men who will get no day off in the stretch ahead unless they are given one.
std::vector<RestCandidate> restCandidates(const GameRecord& game, int side, Matchup& matchup)
{
    const Team& team = *matchup.teams.at(side);
    Association& association = *matchup.associations.at(side);
    if (!matchup.schedules)
        matchup.schedules = association.distributeSchedule();
    const DaysAhead days(*matchup.schedules, game.date());
    const std::vector<int> opponents = days.opponentsOf(game.teamNumber(side));
    if (opponents.size() < LongStretch)
        return {};

    std::vector<RestCandidate> candidates = tiredFielders(team, game.getFielders(side));
    // Today's lineup is already in the game, so the check starts with tomorrow. A man who is not
    // in the field in the lineup saved against a probable starter's hand has his day off coming
    // and is dropped; a day as designated hitter counts as one.
    for (std::ptrdiff_t day = 1; day < std::ssize(opponents); ++day) {
        const int opponent = opponents[static_cast<std::size_t>(day)];
        const Hand hand = probableHand(association, opponent, days.gamesBefore(opponent, day));
        const auto inTheField = std::span(team.lineups().fieldersVs(hand)).first(FieldPositionCount - 1);
        std::erase_if(candidates, [&](const RestCandidate& man) { return !contains(inTheField, man.id); });
    }
    return candidates;
}

// The list must not be empty: the range includes both ends, and the upper one would be -1.
RestCandidate drawFrom(const std::vector<RestCandidate>& candidates)
{
    const int drawn = engine::AdditiveRandom::range(0, static_cast<int>(candidates.size()) - 1);
    return candidates[static_cast<std::size_t>(drawn)];
}

std::vector<PlayerId> chooseWhoRests(std::vector<RestCandidate> candidates)
{
    if (candidates.empty())
        return {};
    const RestCandidate first = drawFrom(candidates);
    if (candidates.size() < TiredEnoughToRestTwo)
        return {first.id};

    // If the catcher is drawn first, the second and third groups strike out the whole outfield,
    // catcher, shortstop and second base, so the second man may come from first or third base.
    for (const auto& group : RestPairGroups)
        if (contains(group, first.position))
            std::erase_if(candidates, [&](const RestCandidate& man) { return contains(group, man.position); });
    // The groups rule out six positions at most, so one of the seven is left.
    return {first.id, drawFrom(candidates).id};
}

} // namespace

void ApplySavedLineup(GameRecord& game, int side, const Matchup& matchup)
{
    ApplySavedLineup(game, side, matchup, opposingHand(game, side, matchup));
}

// The hand in savedAgainst picks the lineup, but the hand of the actual opposing starter guides
// the choice of a missing hitter and a rebuild.
void ApplySavedLineup(GameRecord& game, int side, const Matchup& matchup, Hand savedAgainst)
{
    const Team& team = *matchup.teams.at(side);
    const Hand hand = opposingHand(game, side, matchup);
    Alignment fielders = team.lineups().fieldersVs(savedAgainst);
    BattingOrder order = team.lineups().orderVs(savedAgainst);
    PlayerId& hitter = fielders[DesignatedHitter];

    if (game.usesDesignatedHitter(side)) {
        // An open slot marks an order saved without a designated hitter. The search leaves out the
        // men already in the order, and the man found goes into both the order and the fielders.
        if (const auto open = std::ranges::find(order, OpenSlot); open != order.end())
            *open = hitter = BestHitter(team, hand, rosterWithout(game, side, order));
    } else {
        // The hitter's slot, or the open one, is closed up and the starter bats last: if the
        // hitter batted fourth, the fifth man now bats fourth.
        const auto vacated = std::ranges::find(order, isPlayer(hitter) ? hitter : OpenSlot);
        std::shift_left(vacated, order.end(), 1);
        order.back() = game.getStarter(side);
        hitter = NoPlayer;
    }
    game.setFielders(side, fielders);
    game.setBattingOrder(side, order);
    // This comes after both are stored, because the check reads them from the game. One missing
    // man discards the whole saved lineup.
    if (!fillsItsPlaces(game, side))
        rebuild(game, side, matchup, {});
}

void AutoLineup(GameRecord& game, int side, Matchup& matchup)
{
    const SeasonPhase phase = game.seasonPhase();
    if (phase == SeasonPhase::RegularSeason) {
        const std::vector<PlayerId> resting = chooseWhoRests(restCandidates(game, side, matchup));
        if (!resting.empty())
            rebuild(game, side, matchup, resting);
    } else if (phase == SeasonPhase::Exhibition || phase == SeasonPhase::Postseason) {
        if (matchup.teams.at(side)->savedAlignmentHasDH() != game.usesDesignatedHitter(side))
            rebuild(game, side, matchup, {});
    }
}

} // namespace league
